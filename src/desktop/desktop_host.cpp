/*
 * Turns the numbered requests of the game into what a desktop can do: work on folders and files,
 * log lines, or a painted card over the running scene. Requests without a result go through
 * actionVoid, which tries the table of notices first and then the remaining numbers; requests for
 * a string go through actionRetString. The title and the notice belong to the scene they were
 * added to and are held here by weak references, so both are looked up again before use. Showing
 * either needs a running scene.
 */
#include "desktop/desktop_host.h"

#include "engine/actions/basic_actions.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/nodes/label.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/sprite.h"
#include "framework/utils/gx_utils.h"

#include <cstdlib>
#include <filesystem>
#include <map>

namespace marevo {
namespace {

namespace fs = std::filesystem;

// The numbers are the contract with the caller and must keep their values; the order of the lines
// has no meaning.
enum Action {
    kEMail = 2,
    kMessageYesNo = 3,
    kAlbumFolder = 5,
    kMessage = 7,
    kSharePhoto = 8,
    kQuit = 16,
    kAddToAlbum = 17,
    kFirstSceneUp = 14,
    kVersion = 18,
    kPromptRating = 23,
    kMoreGameDialog = 25,
    kMessage3Button = 27,
    kFolderList = 28,
    kDeviceType = 33,
    kTemporaryFolder = 40,
    kAnalytics = 43,
    kForParentDialog = 63,
    kStoreName = 78,
    kMoreGameEnabled = 79,
};

// What the game sends of its own accord, for a device's buttons and store; a desktop has none of them.
constexpr int kUnasked[] = {19, 20, 21, 22, 89, 115, 116};

// An action listed here ends as a card: actionVoid looks here before its other branches, so a
// number added to this table no longer reaches them.
const std::map<int, NoticeKind> kNotices = {
    {kMessage, NoticeKind::Message},          {kMessageYesNo, NoticeKind::Message},
    {kMessage3Button, NoticeKind::Message},   {kEMail, NoticeKind::EMail},
    {kSharePhoto, NoticeKind::Share},         {kPromptRating, NoticeKind::Rating},
    {kMoreGameDialog, NoticeKind::MoreGames}, {kForParentDialog, NoticeKind::Parents},
};

constexpr const char* kDesktop = "Desktop";
// Both subfolders end in a slash because file names are appended to the resulting paths directly.
constexpr const char* kPicturesSub = "pictures/";
constexpr const char* kAlbumSub = "Marevo/";
constexpr const char* kNoticeKey = "_desktopNotice";
// Above everything that a scene puts on the screen.
constexpr int kNoticeZ = 1 << 30;
constexpr float kNoticeMargin = 24;
constexpr float kNoticeFade = 0.25f;
constexpr float kNoticeGrowFrom = 0.7f;
constexpr float kNoticeFontSize = 30;
constexpr float kNoticeTextWidth = 520;
constexpr float kNoticeTextRoom = 30;  // under the text, inside the card's edge
constexpr Color4 kNoticeInk{0x4a, 0x2f, 0x33, 255};
// Of a box with three buttons, only the title and the text are shown.
constexpr size_t kShownFields3Button = 2;

// An empty folder stays empty; a slash added to it would turn it into the root of the file system.
std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// Unset and empty variables both come back as an empty string, so callers need one test before
// they fall back to a default.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : "";
}

// A folder that exists already is no error. After a failure the path is still returned, and the
// caller's own file work then fails in its turn.
std::string made(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) logError("cannot make the folder {}: {}", folder, error.message());
    return folder;
}

// The lambda copies its values, because the text of the request may be gone by the time the
// scheduler runs it.
void answerOnMainThread(int value, std::string text, int action) {
    Director::instance().getScheduler().performInMainThread([=] { GXUtils::receiveAnswer(value, text, action); });
}

// "folder|suffix": the names of the folder's files that end with the suffix, each followed by a bar.
std::string listFolder(const std::string& request) {
    // The last bar separates the two parts, so the folder's own path may contain bars: "/a|b|.png"
    // gives "/a|b" and ".png". Without a bar the whole request is the folder and the suffix is
    // empty.
    const size_t bar = request.rfind('|');
    const std::string folder = request.substr(0, bar);
    const std::string suffix = bar == std::string::npos ? "" : request.substr(bar + 1);
    std::string names;
    std::error_code error;
    // Opening and advancing report through the error code instead of throwing, so a folder that
    // cannot be opened gives an empty list.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // A bar inside a name would read as two names in the answer, so such files are left out,
        // as are hidden ones.
        if (name.starts_with('.') || name.find('|') != std::string::npos) continue;
        if (!entry->is_regular_file() || !GXUtils::endWith(name, suffix)) continue;
        names += name + '|';
    }
    return names;
}

// What a message box says: its fields, one a line; the buttons of a three-button box are left out.
std::string messageText(int action, const std::string& text) {
    std::vector<std::string> fields;
    GXUtils::split(text, "|", fields);
    // The fields after the second are dropped here: Title, Text, A, B, C leave a card that says
    // Title and Text on two lines.
    if (action == kMessage3Button && fields.size() > kShownFields3Button) fields.resize(kShownFields3Button);
    std::string lines;
    for (const std::string& field : fields) {
        if (field.empty()) continue;
        if (!lines.empty()) lines += '\n';
        lines += field;
    }
    return lines;
}

bool isMessage(int action) { return action == kMessage || action == kMessageYesNo || action == kMessage3Button; }

}  // namespace

DesktopHost::Folders DesktopHost::defaultFolders(const std::string& dataOption) {
    // With the option set, dish pictures go to its "pictures/" and the album to its "Marevo/", so
    // the two stay apart under one folder.
    if (!dataOption.empty()) return {withSlash(dataOption), withSlash(dataOption)};
    const std::string home = environment("HOME");
    std::string data = environment("XDG_DATA_HOME");
    data = data.empty() ? withSlash(home) + ".local/share/marevo/" : withSlash(data) + "marevo/";
    std::string pictures = environment("XDG_PICTURES_DIR");
    if (pictures.empty()) pictures = withSlash(home) + "Pictures/";
    return {data, withSlash(pictures)};
}

// The slashes are added here again because the folders may come from a caller that did not use
// defaultFolders.
DesktopHost::DesktopHost(Folders folders) : _folders{withSlash(folders.data), withSlash(folders.pictures)} {}

std::string DesktopHost::temporaryFolder() const { return made(_folders.data + kPicturesSub); }

std::string DesktopHost::albumFolder() const { return made(_folders.pictures + kAlbumSub); }

void DesktopHost::actionVoid(int action, const std::string& text) {
    if (const auto notice = kNotices.find(action); notice != kNotices.end()) {
        // Other kinds of notice drop their text, which also lets showNotice reuse a cached card
        // for them.
        showNotice(notice->second, isMessage(action) ? messageText(action, text) : std::string());
    } else if (action == kFirstSceneUp) {
        // The title may have gone with its scene already; then there is nothing to remove.
        if (Node* title = _title.get()) title->removeFromParent();
    } else if (action == kQuit) {
        // Quitting is not done here: the request is answered through the main thread's queue,
        // after this call has returned.
        answerOnMainThread(0, "", kQuit);
    } else if (action == kAddToAlbum) {
        addToAlbum(text);
    } else if (action == kAnalytics) {
        logDebug("analytics: {}", text);
    } else if (std::find(std::begin(kUnasked), std::end(kUnasked), action) == std::end(kUnasked)) {
        logDebug("the desktop offers nothing for action {}", action);
    }
}

void DesktopHost::actionVoidCallback(int action, int, const std::string& text) { actionVoid(action, text); }

// An empty optional means that this host has no answer for the action, which differs from an empty
// string, the answer for a folder without matching files.
std::optional<std::string> DesktopHost::actionRetString(int action, const std::string& text) {
    switch (action) {
        case kAlbumFolder: return albumFolder();
        case kVersion: return MAREVO_VERSION;
        case kFolderList: return listFolder(text);
        case kDeviceType:
        case kStoreName: return kDesktop;
        case kTemporaryFolder: return temporaryFolder();
        case kMoreGameEnabled: return DEBUG_APP ? "1" : "0";
        default: return std::nullopt;
    }
}

void DesktopHost::addToAlbum(const std::string& path) const {
    // The album is a folder: a picture saved in it is there already.
    const std::string album = albumFolder();
    // The paths are compared as text, including the slash at the end of the album's path.
    if (GXUtils::getFilePath(path) == album) return;
    std::error_code error;
    // A lookup that fails counts as no picture, since the error code overload returns false
    // instead of throwing.
    if (!fs::is_regular_file(path, error)) {
        logError("cannot add {} to the album: no such picture", path);
        return;
    }
    if (!GXUtils::copyFile(path, album + GXUtils::getFileName(path))) logError("cannot copy {} to the album", path);
}

void DesktopHost::showTitle() {
    Scene* scene = Director::instance().getRunningScene();
    // A pack without the game's title (a test's) starts on the splash's plain screen.
    if (!scene || !Files::instance().exists(kTitleFile)) return;
    Sprite* title = Sprite::create(kTitleFile);
    if (!title) return;
    // Covers the visible area as the design area covers the screen: uniformly, cutting off what overflows.
    const Vec2 origin = Director::instance().getVisibleOrigin();
    const Size visible = Director::instance().getVisibleSize();
    const Size picture = title->getContentSize();
    // The larger ratio leaves no gap: a picture of 1000 by 500 in an area of 800 by 600 has ratios
    // 0.8 and 1.2, is drawn 1200 by 600, and loses 200 on the left and on the right.
    title->setScale(std::max(visible.width / picture.width, visible.height / picture.height));
    title->setPosition(origin + Vec2(visible.width / 2, visible.height / 2));
    // One level below the notices, so a notice that comes during the start still shows.
    scene->addChild(title, kNoticeZ - 1);
    _title = title;
}

void DesktopHost::showNotice(NoticeKind kind, const std::string& text) {
    Scene* scene = Director::instance().getRunningScene();
    if (!scene) return;
    // At most one notice is up: the old card goes at once, in the middle of its fade if need be.
    if (Node* previous = _notice.get()) previous->removeFromParent();
    Label* label = nullptr;
    if (!text.empty()) {
        label = Label::createWithSystemFont(text, "", kNoticeFontSize);
        // The wrapping width must be set before the label is measured, because the card is painted
        // to the measured size.
        label->setMaxLineWidth(kNoticeTextWidth);
        label->setAlignment(TextHAlignment::Center, TextVAlignment::Center);
        label->setTextColor(kNoticeInk);
    }
    // A card with a text is made for it; the plain cards are kept.
    const std::string key = kNoticeKey + std::to_string(static_cast<int>(kind)) + (label ? "text" : "");
    TextureCache& cache = TextureCache::instance();
    // The key of a text card names its kind but not its words, so a lookup would bring back the
    // card sized for an earlier text.
    Texture* texture = label ? nullptr : cache.getTextureForKey(key);
    if (!texture) {
        const Size text = label ? label->getContentSize() : Size();
        const Size below = label ? Size(text.width, text.height + kNoticeTextRoom) : Size();
        texture = cache.addImage(paintNotice(kind, below), key);
    }
    Sprite* notice = Sprite::createWithTexture(texture);
    if (!notice) return;
    // Lets the label fade together with the card; otherwise it would stay opaque while the card
    // comes and goes.
    notice->setCascadeOpacityEnabled(true);
    if (label) {
        const Size card = notice->getContentSize();
        // Centres the text in the added room, less the strip under it. A text 70 high adds 100 to
        // the card; its middle is at 50 + 15 = 65, so it spans 30 to 100 from the bottom edge.
        label->setPosition(card.width / 2, (card.height - kNoticeHeight) / 2 + kNoticeTextRoom / 2);
        label->setAnchorPoint(kAnchorMiddle);
        notice->addChild(label);
    }
    const Vec2 origin = Director::instance().getVisibleOrigin();
    const Size visible = Director::instance().getVisibleSize();
    notice->setPosition(origin +
                        Vec2(visible.width / 2, visible.height - notice->getContentSize().height / 2 - kNoticeMargin));
    // The start values are set before the card joins the scene, so it cannot flash up at full size
    // and opacity.
    notice->setOpacity(0);
    notice->setScale(kNoticeGrowFrom);
    scene->addChild(notice, kNoticeZ);
    notice->runAction(Ease::create(ScaleTo::create(kNoticeFade, 1), Easing::BackOut));
    // Runs beside the growing: 0.25 s in, 3 s on show, 0.25 s out. Removal comes last because it
    // ends the card's actions.
    notice->runAction(Sequence::create({FadeIn::create(kNoticeFade), DelayTime::create(kNoticeSeconds),
                                        FadeOut::create(kNoticeFade), RemoveSelf::create()}));
    _notice = notice;
}

}  // namespace marevo

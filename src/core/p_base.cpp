/*
 * Builds the frame that the game's pages share and answers its buttons. On init it measures the
 * screen, puts up two interface layers and then, by page number, adds the sliding menu, a back
 * button or just the device's back key, besides a camera button that starts hidden. Clicks come
 * back to handlers that go by the node's tag, or by its name in the information dialog, and lead
 * to a platform call, the snapshot panel or a change of page through Loading. A menu's saved
 * position is its place at rest, which the hide and show methods measure their slides from.
 */
#include "core/p_base.h"

#include "core/base_popup.h"
#include "core/common.h"
#include "core/game_application.h"
#include "core/game_save_data.h"
#include "core/interaction.h"
#include "core/loading.h"
#include "core/test_game_menu.h"
#include "data/common_template.h"
#include "engine/actions/basic_actions.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/base/log.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "framework/dialogs/kp_modal_dialog.h"
#include "framework/dialogs/kp_popup_menu.h"
#include "framework/dialogs/kp_snapshot_layer.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_actions.h"
#include "framework/nodes/gx_button.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/utils/gx_utils.h"

namespace marevo {
namespace {

constexpr int kQuitAction = 16;
constexpr int kEMailAction = 2;
constexpr int kVersionAction = 18;
constexpr float kCornerInset = 60;
constexpr float kBackInset = 10;
constexpr int kMenuZ = 100;
constexpr int kClickAniPress = 2;
constexpr float kShareScale = 0.8f;
constexpr float kMailScale = 0.7f;
constexpr float kAppIconInset = 20;
constexpr float kAppIconShift = 60;
constexpr int64_t kCameraClickMs = 2000;
constexpr int64_t kBackClickMs = 100;
constexpr const char* kSilentStore = "Huawei_InTouch";
constexpr const char* kNoRatingStore = "AIYOUXI";
constexpr const char* kMoreGamesLink = "market://search?q=brumo&c=apps";
constexpr const char* kAlbum = "Tessom";
constexpr const char* kSocialAppIdKey = "Google:SOCIAL_APP_ID";
constexpr const char* kRatingMessage = "If you like this game please rate it to keep free updates coming. Thanks!";
constexpr const char* kInfoDialogFile = "infoDialog/infoDialog.json";

std::string storeValue(const char* key) {
    const CommonTemplate* row = ConfigDataTemplate<CommonTemplate>::Tem(key);
    return row ? row->value : std::string();
}

// The menu's buttons are known by these names, as a scripted player's eyes look for them.
const char* menuButtonName(int tag) {
    switch (tag) {
        case PBase::kTagMenu: return "menu";
        case PBase::kTagHome: return "home";
        case PBase::kTagMusic: return "music";
        case PBase::kTagCamera: return "camera";
        case PBase::kTagRate: return "rate";
        case PBase::kTagMoreGames: return "moregame";
        default: return "";
    }
}

bool storeHasRating() {
    const std::string store = GXUtils::getPlatformStoreName();
    return store != kSilentStore && store != kNoRatingStore;
}

}  // namespace

// ---- the page's frame ----

bool PBase::init() {
    if (!GXLayer::init()) return false;
    // A page is known by its name, as a scripted player's eyes look for it: "ISLAND", "P072".
    setName(Common::getGameName(getGameNumber()));
    Director& director = Director::instance();
    // These measures come before anything is built, because the layout, the menus and the buttons
    // are placed by them. With an origin of (0, 40) and a visible height of 560, the visible top
    // lies at 600.
    _winSize = director.getWinSize();
    _visibleSize = director.getVisibleSize();
    _visibleOrigin = director.getVisibleOrigin();
    _visibleRect = Rect(_visibleOrigin.x, _visibleOrigin.y, _visibleSize.width, _visibleSize.height);

    // The layers must exist before the menus are made, since the menu, camera, back and developer
    // buttons are added to the first one.
    _interfaceLayer = GXLayer::create();
    _interfaceLayer->saveCurrentPosition();
    addChild(_interfaceLayer, kInterfaceZ);
    _interfaceLayer2 = GXLayer::create();
    _interfaceLayer2->saveCurrentPosition();
    addChild(_interfaceLayer2, kInterfaceZ);

    GXUtils::randomize();
    const GameNumber number = getGameNumber();
    // Just these two pages get the back key that quits; the others get theirs in initBackButton,
    // where it asks about returning, so no page carries both.
    if (number == kGameNumberIsland || number == kGameNumberOpening) {
        // On the restaurant and the opening the device's back key asks to leave the game.
        addChild(KPToolbar::createBackKey([] { GXUtils::callaction_void(kQuitAction, ""); }));
        if (number == kGameNumberIsland) initSnapshot();
    }
    initPopupMenu();
    if (DEBUG_APP) initDeveloperButtons();
    return true;
}

// The page's clock and music start only when the transition is over. The purge waits kPurgeDelay
// longer and drops the cached data that nothing uses at that moment.
void PBase::onEnterTransitionDidFinish() {
    GXLayer::onEnterTransitionDidFinish();
    _startTime = GXUtils::millisecond();
    playGameBgMusic();
    runAction(Sequence::create({DelayTime::create(kPurgeDelay), CallFunc::create([] { Loading::purgeUnusedData(); })}));
}

// Several pages share a piece: steak, salad and drink all give "BGM:p030". A number without a case
// leaves the switch, and playGameBgMusic then starts nothing.
std::string PBase::getGameBgMusicKey(GameNumber number) {
    switch (number) {
        case kGameNumberSteak:
        case kGameNumberSalad:
        case kGameNumberDrink: return "BGM:p030";
        case kGameNumberRice:
        case kGameNumberPasta:
        case kGameNumberSoup: return "BGM:p014";
        case kGameNumberBbq: return "BGM:p015";
        case kGameNumberIsland: return "BGM:cloth";
        case kGameNumberOpening: return "BGM:p010";
    }
    return "";
}

void PBase::playGameBgMusic() {
    const std::string key = getGameBgMusicKey(getGameNumber());
    if (!key.empty()) Common::sound.playBackgroundMusic(key, -1);
}

void PBase::initSceneJson(const char* file) {
    // The first layout stays: a later call returns at once, whatever file it names. After a
    // failure _sceneJson is still null, so its users have to check it, and another call may try
    // again.
    if (_sceneJson) return;
    _sceneJson = GXLayerJson::create(file ? file : "");
    if (!_sceneJson) {
        logError("the page {} has no layout {}", getGameName(), file ? file : "");
        return;
    }
    _sceneJson->setIgnoreAnchorPointForPosition(false);
    _sceneJson->setAnchorPoint(Vec2(0.5f, 0.5f));
    _sceneJson->setPosition(Vec2(_winSize.width * 0.5f, _winSize.height * 0.5f));
    addChild(_sceneJson, 0);
}

// ---- menus ----

void PBase::initPopupMenu() {
    // The camera button is made before the page number is looked at, so the pages that return
    // early have it too. The opening then gets no menu, the island the full one and the rest a
    // back button.
    initOnlySnapshotMenu();
    const GameNumber number = getGameNumber();
    if (number == kGameNumberOpening) return;
    if (number != kGameNumberIsland) {
        initBackButton();
        return;
    }
    if (_popupMenu) return;
    _popupMenu = KPPopupMenu::create([this](Node* node, GXTouchEvent* event) { onPopupMenuClick(node, event); });
    _popupMenu->setAutoCloseMenu(true);
    const float top = _visibleOrigin.y + _visibleSize.height;
    _popupMenu->setMainButton("button/menu.png", _visibleOrigin.x + kCornerInset, top - kCornerInset, kTagMenu, 1.0f,
                              nullptr, nullptr, kMenuZ, 0);
    _popupMenu->addHorizontalButton("button/home.png", kTagHome, 1.0f, nullptr, nullptr, 0);
    _popupMenu->addVerticalButton("button/music_on.png", kTagMusic, 1.0f, nullptr, nullptr, 0);
    _popupMenu->addVerticalButton("button/camera.png", kTagCamera, 1.0f, nullptr, nullptr, 0);
    if (storeHasRating()) _popupMenu->addVerticalButton("button/rate.png", kTagRate, 1.0f, nullptr, nullptr, 0);
    if (GXUtils::isMoreGameEnabled()) {
        _popupMenu->addFixedVerticalButton("button/moregame.png", kTagMoreGames, 1.0f, nullptr, nullptr, 0);
    }
    // This pass has to follow the add calls, as it reaches only the buttons that are children by
    // now. It names each after its tag and gives them one scale and press animation; children of
    // other kinds are passed over.
    for (Node* child : _popupMenu->getChildren()) {
        if (auto* button = dynamic_cast<GXButton*>(child)) {
            button->setName(menuButtonName(button->getTag()));
            button->setScale(1.0f);
            button->setClickAniType(kClickAniPress);
            button->noClickMoveEffect();
        }
    }
    _popupMenu->setMusicButtonFile("button/music_on.png", "button/music_off.png");
    // Hiding and showing take this as the place at rest, so it has to be saved before the first
    // slide.
    _popupMenu->saveCurrentPosition();
    _interfaceLayer->addChild(_popupMenu, kInterfaceZ);
}

void PBase::initOnlySnapshotMenu() {
    if (_cameraButton) return;
    _cameraButton = GXButton::create("button/camera.png");
    if (!_cameraButton) return;
    _cameraButton->setClickAniType(kClickAniPress);
    _cameraButton->noClickMoveEffect();
    _cameraButton->setPosition(
        Vec2(_visibleOrigin.x + kCornerInset, _visibleOrigin.y + _visibleSize.height - kCornerInset));
    // Saved while the button is still in its corner. The lines below then park it kMenuSlide to
    // the left and hide it; saved after that move, the position would make showPopupMenu2 slide it
    // to the parking place.
    _cameraButton->saveCurrentPosition();
    _cameraButton->setOnClick([this](Node* node, GXTouchEvent* event) { onPopupMenuClick(node, event); });
    _cameraButton->setTag(kTagCamera);
    _cameraButton->setName(menuButtonName(kTagCamera));
    _interfaceLayer->addChild(_cameraButton, kInterfaceZ);
    const Vec2 rest = _cameraButton->getSavedPosition();
    _cameraButton->setPosition(Vec2(rest.x - kMenuSlide, rest.y));
    _cameraButton->setVisible(false);
}

void PBase::initBackButton() {
    if (_backButton) return;
    _backButton = GXSprite::create("button/back.png");
    // Without the picture there is neither a button nor a back key: the key's lambda reads
    // _backButton unchecked, so it is created only after this test.
    if (!_backButton) return;
    _backButton->setScale(TO_SCALE_HEIGHT);
    _backButton->setAnchorPoint(Vec2(0, 1));
    // The anchor is the top left corner. Taking the origin from the window's height gives the
    // visible top when the visible part is centred: a window 640 high with 40 cut off at each end
    // gives 640 - 10 - 40 = 590, which is 10 below the visible top.
    _backButton->setPosition(Vec2(_visibleOrigin.x + kBackInset, _winSize.height - kBackInset - _visibleOrigin.y));
    _backButton->setOnClick([this](Node* node, GXTouchEvent* event) { onBackButtonClick(node, event); });
    _backButton->defaultClickMoveEffect();
    _interfaceLayer->addChild(_backButton, kInterfaceZ);
    addChild(KPToolbar::createBackKey([this] {
        // The device's key obeys the button's lock: while the return question is open the button
        // is disabled and the key does nothing.
        if (_backButton->isEnabled()) onBackButtonClick(nullptr, nullptr);
    }));
}

void PBase::initSnapshot() {
    if (_snapshotLayer) return;
    _snapshotLayer = KPSnapshotLayer::create([this](Node* node, GXTouchEvent* event) { onSnapshotClick(node, event); });
    if (!_snapshotLayer) return;
    const auto named = [](GXButton* button, const char* name) {
        if (button) button->setName(name);
    };
    named(_snapshotLayer->addButton("button/snapshot/close.png", kTagSnapshotClose, 1.0f, 0, 0, nullptr, nullptr, 0),
          "snapshot_close");
    named(_snapshotLayer->addButton("button/snapshot/facebook.png", kTagShare, TO_SCALE_HEIGHT * kShareScale, 0, 0, "_",
                                    "selected", 0),
          "snapshot_share");
    named(_snapshotLayer->addButton("button/snapshot/email.png", kTagEMail, TO_SCALE_HEIGHT * kMailScale, 0, 0, "_",
                                    "selected", 0),
          "snapshot_mail");
    named(_snapshotLayer->addButton("button/snapshot/photos.png", kTagAlbum, TO_SCALE_HEIGHT * kMailScale, 0, 0, "_",
                                    "selected", 0),
          "snapshot_album");
    addChild(_snapshotLayer, kSnapshotZ);
}

void PBase::onPopupMenuClick(Node* node, GXTouchEvent*) {
    if (!node) return;
    switch (node->getTag()) {
        case kTagCamera:
            if (GXUtils::canClick("camera", kCameraClickMs)) showSnapshot(nullptr);
            break;
        case kTagRate: showInfoDialog(); break;
        case kTagMoreGames:
            if (DEBUG_APP) {
                TestGameMenu::show();
            } else {
                GXUtils::showMoreGameDialog(storeValue("Google:THIS_APP_ID"), kMoreGamesLink);
            }
            break;
        case kTagMenu: Common::sound.play("Common:button"); break;
        case kTagInfoClose:
            Common::sound.play("Common:button");
            Loading::gotoScene(kGameNumberIsland, nullptr);
            break;
        case kTagHome: {
            Common::sound.play("Common:button");
            GameSaveData* progress = GameSaveData::getInstance();
            // The progress is put in order before the change is asked for, so that the opening
            // page is built with the temporary data and the guest already cleared and both flags
            // set.
            progress->resetTmpData();
            progress->getGuest().clear();
            progress->setIsShowedHomePage(false);
            progress->setIsP000BackP080(true);
            Loading::gotoScene(kGameNumberOpening, nullptr);
            break;
        }
        default: break;  // the music button switches the music inside the menu
    }
}

// Locks the menu first, so that it takes no clicks on its way out, and runs done after the slide;
// a null done becomes an empty step. On a page without this menu nothing happens and done does not
// run.
void PBase::hidePopupMenu(CallFunc* done) {
    if (!_popupMenu) return;
    _popupMenu->setEnabled(false, true);
    // A show may still be running. Its move would pull against this one, and its last step would
    // enable the menu again after it has been hidden, so both are stopped here.
    _popupMenu->stopAllActions();
    // The goal is counted from the saved position, not the present one, so repeated hides do not
    // push the menu further out: with a rest at x 60 it is 60 - kMenuSlide each time.
    const Vec2 rest = _popupMenu->getSavedPosition();
    _popupMenu->runAction(Sequence::create(
        {Ease::create(MoveTo::create(kMenuSlideSeconds, Vec2(rest.x - kMenuSlide, rest.y)), Easing::QuadOut),
         done ? static_cast<FiniteTimeAction*>(done) : CallFunc::create([] {})}));
}

void PBase::showPopupMenu() {
    if (!_popupMenu) return;
    // A snapshot or setPopupMenuVisible may have switched the menu off, and the slide alone would
    // move it unseen. Clicks come back only with the last step of the sequence, when the menu is
    // at rest.
    _popupMenu->setVisible(true);
    _popupMenu->stopAllActions();
    _popupMenu->runAction(Sequence::create(
        {Ease::create(MoveTo::create(kMenuSlideSeconds, _popupMenu->getSavedPosition()), Easing::QuadOut),
         GXActionSetEnabled::create(true, true)}));
}

void PBase::setPopupMenuEnable(bool enabled) {
    if (_popupMenu) _popupMenu->setEnabled(enabled, true);
}

void PBase::setPopupMenuVisible(bool visible) {
    if (_popupMenu) _popupMenu->setVisible(visible);
}

void PBase::hidePopupMenu2(CallFunc* done) {
    if (!_cameraButton) return;
    _cameraButton->setEnabled(false, true);
    _cameraButton->stopAllActions();
    const Vec2 rest = _cameraButton->getSavedPosition();
    _cameraButton->runAction(Sequence::create(
        {Ease::create(MoveTo::create(kMenuSlideSeconds, Vec2(rest.x - kMenuSlide, rest.y)), Easing::QuadOut),
         done ? static_cast<FiniteTimeAction*>(done) : CallFunc::create([] {})}));
}

void PBase::showPopupMenu2() {
    if (!_cameraButton) return;
    // The camera button begins invisible and out to the left, so a page that never calls this does
    // not bring it into its corner.
    _cameraButton->setVisible(true);
    _cameraButton->stopAllActions();
    _cameraButton->runAction(Sequence::create(
        {Ease::create(MoveTo::create(kMenuSlideSeconds, _cameraButton->getSavedPosition()), Easing::QuadOut),
         GXActionSetEnabled::create(true, true)}));
}

void PBase::setPopupMenu2Enable(bool enabled) {
    if (_cameraButton) _cameraButton->setEnabled(enabled, true);
}

// ---- the snapshot ----

void PBase::showSnapshot(const char* pictureFile) {
    // The hook takes the menus off before anything is captured, as the panel may take its picture
    // from the screen. They come back through onSnapshotClosed, when the panel's close button is
    // clicked.
    onSnapshotBefore();
    Common::sound.play("Common:camera");
    Rect capture(0, 0, 0, 0);
    Sprite* picture = nullptr;
    if (pictureFile && *pictureFile) {
        picture = Sprite::create(pictureFile);
        if (picture && picture->getContentSize().width > 0) {
            // Fills the visible width and lets the height follow: a picture 1920 wide on a visible
            // width of 960 is scaled by 0.5. The width test above keeps this from dividing by
            // zero.
            picture->setScale(_visibleSize.width / picture->getContentSize().width);
            picture->setAnchorPoint(Vec2(0, 0));
            picture->setPosition(_visibleOrigin);
            addChild(picture, kSnapshotZ);
            capture = picture->getBoundingBox();
        } else {
            // A picture that cannot be loaded counts as none: the panel captures the screen, with its flash.
            logError("cannot load the picture {} for the snapshot", pictureFile);
            picture = nullptr;
        }
    }
    // The icon is on the page only while snapShow runs, so that it can be in the captured picture
    // without staying behind. A missing icon does not stop the snapshot.
    Sprite* icon = Sprite::create("appIcon.png");
    if (icon) {
        icon->setScale(TO_SCALE_HEIGHT);
        icon->setAnchorPoint(Vec2(1, 0));
        icon->setPosition(Vec2(_visibleOrigin.x + _visibleSize.width - kAppIconInset - kAppIconShift,
                               _visibleOrigin.y + kAppIconInset));
        addChild(icon, kSnapshotZ);
    }
    if (_snapshotLayer) _snapshotLayer->snapShow(this, capture, picture == nullptr, true);
    if (icon) icon->removeFromParent();
    if (picture) {
        // The texture is fetched before the sprite is removed, since the page may hold the last
        // reference to the sprite. Taking it out of the cache keeps a picture shown for one
        // snapshot from being held there.
        Texture* texture = picture->getTexture();
        picture->removeFromParent();
        if (texture) TextureCache::instance().removeTexture(texture);
    }
    onSnapshotAfter();
}

void PBase::onSnapshotBefore() {
    if (_popupMenu) _popupMenu->setVisible(false);
    if (_cameraButton) _cameraButton->setVisible(false);
}

void PBase::onSnapshotClosed() {
    if (_popupMenu) _popupMenu->setVisible(true);
    if (_cameraButton) _cameraButton->setVisible(true);
}

void PBase::onSnapshotClick(Node* node, GXTouchEvent*) {
    if (!node) return;
    switch (node->getTag()) {
        case kTagEMail: {
            Common::sound.play("Common:button");
            // The mail is the stored text with %s replaced by the long store address, followed
            // directly by what saveLastScreenShot returns; the mail action gets it all as one
            // string.
            std::string text = GXUtils::replaceAll(storeValue("Google:EMAIL_SHARE").c_str(), "%s",
                                                   storeValue("Google:THIS_APP_STORE_URL_LONG"));
            text += GXUtils::saveLastScreenShot(true, false);
            GXUtils::callaction_void(kEMailAction, text);
            break;
        }
        case kTagShare: {
            Common::sound.play("Common:button");
            const std::string path = GXUtils::saveLastScreenShot(true, false);
            const std::string appId = storeValue(kSocialAppIdKey);
            GXUtils::sharePhoto(path, "", appId.c_str());
            break;
        }
        case kTagAlbum:
            if (GXUtils::canClick("photos", kCameraClickMs)) {
                Common::sound.play("Common:button");
                GXUtils::saveLastScreenShotToSystemAlbum(kAlbum, true, false);
            }
            break;
        case kTagSnapshotClose:
            Common::sound.play("Common:close");
            onSnapshotClosed();
            break;
        default: break;
    }
}

void PBase::onClickPhotoButton(Node*, GXTouchEvent*) { showSnapshot(nullptr); }

// ---- the information dialog ----

void PBase::showInfoDialog() {
    Common::sound.play("Common:popup");
    GXLayerJson* info = GXLayerJson::create(kInfoDialogFile);
    if (!info) {
        logError("no information dialog {}", kInfoDialogFile);
        return;
    }
    info->setIgnoreAnchorPointForPosition(false);
    info->setPosition(Vec2(_winSize.width * 0.5f, _winSize.height * 0.5f));
    info->setAnchorPoint(Vec2(0.5f, 0.5f));
    const auto click = [this](Node* node, GXTouchEvent* event) { onInfoDialogClick(node, event); };
    // A part that the layout lacks is logged and skipped, so the remaining buttons still work. One
    // handler serves them all and tells them apart by their names in the layout.
    for (const char* name : {"close", "likeUs", "contactUs", "rateUs"}) {
        GXBase* part = info->getSubBase(name);
        if (!part) {
            logError("{} has no {}", kInfoDialogFile, name);
            continue;
        }
        part->setOnClick(click);
    }
    if (Node* close = info->getSubNode("close")) close->setTag(kTagInfoClose);
    if (Node* like = info->getSubNode("likeUs")) like->setVisible(false);
    KPModalDialog* dialog = KPModalDialog::create(info, true);
    if (!dialog) return;
    // The dialog hangs on the running scene, beside the page, while its clicks call into this
    // page: the page has to live as long as the dialog can be clicked.
    if (Scene* scene = Director::instance().getRunningScene()) scene->addChild(dialog);
    dialog->show(kKPModalDialogPop);
}

void PBase::onInfoDialogClick(Node* node, GXTouchEvent*) {
    // Tries the direct parent first, then climbs from the node itself, so that a button nested
    // deeper in the layout still finds it. A null node, or one outside a layout, ends at the
    // return below.
    auto* info = dynamic_cast<GXLayerJson*>(node ? node->getParent() : nullptr);
    for (Node* up = node; up && !info; up = up->getParent()) info = dynamic_cast<GXLayerJson*>(up);
    if (!info) return;
    const std::string name = info->getSubKeyByNode(node) ? info->getSubKeyByNode(node) : "";
    if (name == "close") {
        Common::sound.play("Common:close");
        if (auto* dialog = dynamic_cast<KPModalDialog*>(info->getParent())) dialog->close(-1);
    } else if (name == "contactUs") {
        Common::sound.play("Common:button");
        GXUtils::callaction_void(kEMailAction,
                                 storeValue("Google:EMAIL_FEEDBACK") + GXUtils::callaction_retstr(kVersionAction, ""));
    } else if (name == "rateUs") {
        Common::sound.play("Common:button");
        GXUtils::promptForRating(nullptr, kRatingMessage, storeValue("Google:THIS_APP_STORE_URL"), false);
    }
}

// ---- the back button of a recipe ----

void PBase::onBackButtonClick(Node*, GXTouchEvent*) {
    // The device's back key calls this with null for both arguments, so neither may be used here.
    if (!GXUtils::canClick("", kBackClickMs)) return;
    Common::sound.play("Common:button");
    // The lock keeps a second question from being opened by the button or the device's key. Every
    // way out has to deal with it: a popup that cannot be made and a No release it, while a Yes
    // keeps it, as the page is being left.
    if (_backButton) _backButton->setEnabled(false, true);
    BasePopup* popup = BasePopup::create(this, kPopupYesNo);
    if (!popup) {
        if (_backButton) _backButton->setEnabled(true, true);
        return;
    }
    popup->setOnYesClick([this](Node* node, GXTouchEvent* event) { onBackYesClick(node, event); });
    popup->setOnNoClick([this](Node* node, GXTouchEvent* event) { onBackNoClick(node, event); });
    popup->setTextByKey("popup:return", "Common:popup");
    popup->show();
}

void PBase::onBackYesClick(Node*, GXTouchEvent*) {
    GameSaveData::getInstance()->resetTmpData();
    Loading::gotoScene(kGameNumberIsland, nullptr);
}

void PBase::onBackNoClick(Node*, GXTouchEvent*) {
    if (_backButton) _backButton->setEnabled(true, true);
}

// ---- the developer's buttons ----

void PBase::restartPage() { Loading::gotoScene(getGameNumber(), _sceneData); }

void PBase::initDeveloperButtons() {
    struct DeveloperButton {
        const char* file;
        float aboveBottom;
        bool restart;
    };
    constexpr DeveloperButton kButtons[] = {{"store/button_001.png", 130, true}, {"app.png", 20, false}};
    constexpr uint8_t kOpacity = 150;
    constexpr float kRightInset = 10;
    for (const DeveloperButton& spec : kButtons) {
        GXButton* button = GXButton::create(spec.file);
        if (!button) continue;
        button->setOpacity(kOpacity);
        button->defaultClickMoveEffect();
        const Size size = button->getContentSize() * button->getScale();
        // Half the scaled size turns a distance from the edge into a centre: a button of 80 by 60
        // on an area 960 wide from (0, 0) goes to x 960 - 40 - 10 = 910 and, with aboveBottom 130,
        // to y 30 + 130 = 160.
        button->setPosition(Vec2(_visibleOrigin.x + _visibleSize.width - size.width * 0.5f - kRightInset,
                                 _visibleOrigin.y + size.height * 0.5f + spec.aboveBottom));
        // Restarting hands Loading this page's own number and datum, so the new page is built from
        // the same input.
        if (spec.restart) {
            button->setOnClick([this](Node*, GXTouchEvent*) { restartPage(); });
        } else {
            button->setOnClick([](Node*, GXTouchEvent*) { TestGameMenu::show(); });
        }
        _interfaceLayer->addChild(button, kInterfaceZ);
        button->saveCurrentPosition();
        Interaction::idleDefault(button, kIdleBreathe);
    }
}

}  // namespace marevo

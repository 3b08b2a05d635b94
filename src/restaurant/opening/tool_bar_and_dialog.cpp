/*
 * Builds the opening page's buttons, moves them off the screen and back, and answers touches on
 * them and on the information dialog. initToolbar makes the toolbar and hangs it on the page;
 * restoreToolBarPosition then records where the buttons rest and shifts them away, and
 * playBottomAni slides them back to the recorded places, so the three belong in that order. The
 * click callbacks hold a weak pointer to this object, so a touch that arrives after it is gone
 * does nothing. The toolbar stays disabled while the dialog is open and is enabled again by the
 * close button or when the dialog cannot be made.
 */
#include "restaurant/opening/tool_bar_and_dialog.h"

#include "core/common.h"
#include "core/p_base.h"
#include "data/common_template.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "framework/dialogs/kp_modal_dialog.h"
#include "framework/dialogs/kp_toolbar.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_button.h"
#include "framework/utils/gx_utils.h"

namespace marevo {
namespace {

constexpr const char* kForParentsFile = "button/forParents.png";
constexpr const char* kInfoFile = "button/uiButton014.png";
constexpr const char* kMusicPlaceholder = "base/none.png";
constexpr const char* kMusicOnFile = "button/uiButton015.png";
constexpr const char* kMusicOffFile = "button/uiButton016.png";
constexpr float kEdge = 20;
constexpr float kMusicRight = 115, kMusicBottom = 25;
constexpr float kSmallMusicRight = 160, kSmallMusicBottom = 20;
// The page for parents that the platform's dialog links to.
constexpr const char* kParentsPage = "https://marevo.example/parents";
constexpr const char* kRatingMessage = "If you like this game please rate it to keep free updates coming. Thanks!";
constexpr int kVersionQuery = 18;
constexpr int kEMailAction = 2;

// A key without a row gives an empty string, so callers need no null check of their own.
std::string storeValue(const char* key) {
    const CommonTemplate* row = ConfigDataTemplate<CommonTemplate>::Tem(key);
    return row ? row->value : std::string();
}

}  // namespace

// The object has to be owned by a shared_ptr, as make_shared does here: weak_from_this gives an
// empty pointer otherwise, and the click callbacks would then do nothing.
std::shared_ptr<ToolBarAndDialog> ToolBarAndDialog::create(PBase* page) {
    auto made = std::make_shared<ToolBarAndDialog>();
    made->setContainer(page);
    return made;
}

void ToolBarAndDialog::initToolbar() {
    std::weak_ptr<ToolBarAndDialog> self = weak_from_this();
    _toolbar = KPToolbar::create([self](Node* node, GXTouchEvent* event) {
        if (auto bar = self.lock()) bar->onToolbarClick(node, event);
    });
    if (!_toolbar || !_container) return;
    Director& director = Director::instance();
    const Vec2 origin = director.getVisibleOrigin();
    const Size visible = director.getVisibleSize();
    // Places are measured from the visible rectangle, whose origin need not be zero. With an
    // origin of (0, 40) and a visible height of 560, maxY is 600 and the top edge of the parents
    // button lies at 580.
    const float maxX = origin.x + visible.width, maxY = origin.y + visible.height;
    const std::string store = GXUtils::getPlatformStoreName();

    // The store name decides which buttons are made at all, which is why the methods below look
    // each button up by its tag and skip the ones that are not there.
    if (store != kStoreWithoutButtons) {
        if (GXButton* parents =
                _toolbar->addButton(kForParentsFile, origin.x + kEdge, maxY - kEdge, kTagForParents, 1, "", "", 0, 0))
            parents->setAnchorPoint(Vec2(0, 1)), parents->setName("forParents");
    }
    if (store != kStoreWithoutButtons && store != kStoreWithoutInfo) {
        if (GXButton* info =
                _toolbar->addButton(kInfoFile, origin.x + kEdge, origin.y + kEdge, kTagInfo, 1, "", "", 0, 0))
            info->setAnchorPoint(Vec2(0, 0)), info->setName("info");
    }
    const bool small = GXUtils::isSmallScreen();
    // The button is anchored at its bottom right corner, so these are the distances of its right
    // and bottom edges. With maxX at 960 the right edge lies at 845 on a normal screen and at 800
    // on a small one.
    const Vec2 music = small ? Vec2(maxX - kSmallMusicRight, origin.y + kSmallMusicBottom)
                             : Vec2(maxX - kMusicRight, origin.y + kMusicBottom);
    if (GXButton* button = _toolbar->addButton(kMusicPlaceholder, music.x, music.y, kTagMusic, 1, "", "", 0, 0)) {
        button->setAnchorPoint(Vec2(1, 0)), button->setName("music");
        // The placeholder is a single point: the switch takes the size of the music picture that replaces it.
        button->keepContentSize(false);
    }
    _toolbar->setMusicButtonFile(kMusicOnFile, kMusicOffFile);
    _container->addChild(_toolbar, kToolbarZ);
}

void ToolBarAndDialog::restoreToolBarPosition() {
    if (!_toolbar) return;
    // The present place is saved before the shift, so the buttons must be at rest when this is
    // called; a second call while they are away would save the shifted place as the one to return
    // to. These two leave downwards, from y 20 to y -80 for instance, and the parents button
    // leaves upwards.
    for (int tag : {kTagInfo, kTagMusic}) {
        if (GXButton* button = _toolbar->getButtonByTag(tag)) {
            button->saveCurrentProperties();
            button->setPositionY(button->getSavedPosition().y - kOffScreen);
        }
    }
    if (GXButton* parents = _toolbar->getButtonByTag(kTagForParents)) {
        parents->saveCurrentProperties();
        parents->setPositionY(parents->getSavedPosition().y + kOffScreen);
    }
}

void ToolBarAndDialog::playBottomAni() {
    if (!_toolbar) return;
    for (int tag : {kTagInfo, kTagMusic}) {
        if (GXButton* button = _toolbar->getButtonByTag(tag))
            button->runAction(MoveTo::create(kSlideSeconds, button->getSavedPosition()));
    }
    if (GXButton* parents = _toolbar->getButtonByTag(kTagForParents)) {
        // Only this button is made visible here; the other two keep the visibility they had.
        parents->setVisible(true);
        parents->runAction(MoveTo::create(kSlideSeconds, parents->getSavedPosition()));
    }
}

void ToolBarAndDialog::onToolbarClick(Node* node, GXTouchEvent*) {
    // A missing node counts as tag 0, which matches no button and ends in the default branch.
    switch (node ? node->getTag() : 0) {
        case kTagInfo: showInfoDialog(); break;
        case kTagForParents:
            Common::sound.play("Common:button");
            GXUtils::showForParentDialog(storeValue("Google:THIS_APP_ID"), kParentsPage);
            break;
        default: break;  // the music button has switched the sound itself
    }
}

void ToolBarAndDialog::showInfoDialog() {
    // The enabled state doubles as the guard against a second dialog: it is switched off on the
    // next line and comes back only on a failure below or when the dialog is closed.
    if (!_toolbar || !_container || !_toolbar->isEnabled()) return;
    _toolbar->setEnabled(false, true);
    Common::sound.play("Common:popup");
    GXLayerJson* info = GXLayerJson::create(kInfoDialogFile);
    if (!info) {
        _toolbar->setEnabled(true, true);
        return;
    }
    const Size window = Director::instance().getWinSize();
    // The anchor has to count for the position, or the middle of the layout would not land in the
    // middle of the window.
    info->setIgnoreAnchorPointForPosition(false);
    info->setAnchorPoint(Vec2(0.5f, 0.5f));
    info->setPosition(window.center());
    std::weak_ptr<ToolBarAndDialog> self = weak_from_this();
    // One handler serves every part of the dialog; onDialogClick tells them apart by their names
    // in the layout.
    const auto click = [self](Node* node, GXTouchEvent* event) {
        if (auto bar = self.lock()) bar->onDialogClick(node, event);
    };
    for (const char* name : {"close", "likeUs", "contactUs", "rateUs"}) {
        if (GXBase* part = info->getSubBase(name)) part->setOnClick(click);
    }
    if (Node* close = info->getSubNode("close")) close->setTag(kTagInfoClose);
    if (Node* like = info->getSubNode("likeUs")) like->setVisible(false);
    KPModalDialog* dialog = KPModalDialog::create(info, true);
    if (!dialog) {
        _toolbar->setEnabled(true, true);
        return;
    }
    // One step above the toolbar, so the dialog is drawn over the buttons.
    _container->addChild(dialog, _toolbar->getLocalZOrder() + 1);
    dialog->show(kKPModalDialogPop);
}

void ToolBarAndDialog::onDialogClick(Node* node, GXTouchEvent*) {
    GXLayerJson* info = nullptr;
    // The dialog is not kept in a member, so the layout is found by climbing from the touched node
    // to the nearest GXLayerJson above it.
    for (Node* up = node; up && !info; up = up->getParent()) info = dynamic_cast<GXLayerJson*>(up);
    if (!info) return;
    const char* key = info->getSubKeyByNode(node);
    const std::string name = key ? key : "";
    if (name == "close") {
        Common::sound.play("Common:close");
        // The layout's parent is expected to be the dialog that wraps it. The toolbar is enabled
        // on the next line whether or not the cast succeeds.
        if (auto* dialog = dynamic_cast<KPModalDialog*>(info->getParent())) dialog->close(-1);
        if (_toolbar) _toolbar->setEnabled(true, true);
    } else if (name == "contactUs") {
        Common::sound.play("Common:button");
        const std::string version = GXUtils::callaction_retstr(kVersionQuery, "");
        GXUtils::callaction_void(kEMailAction, storeValue("Google:EMAIL_FEEDBACK") + version);
    } else if (name == "rateUs") {
        Common::sound.play("Common:button");
        GXUtils::promptForRating(nullptr, kRatingMessage, storeValue("Google:THIS_APP_STORE_URL"), false);
    }
}

}  // namespace marevo

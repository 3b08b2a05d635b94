/*
 * Gathers button clicks and device keys into one path: a back key press finds a button by tag and
 * goes through `onMenuButtonClick` just as a touch does. The back key switch and the times of the
 * last accepted presses are shared by all toolbars, so one press is not handled twice. A toolbar
 * without buttons relies on `_onBackKey` alone.
 */
#include "framework/dialogs/kp_toolbar.h"

#include "engine/input/event_dispatcher.h"
#include "engine/input/listeners.h"
#include "engine/scene/director.h"
#include "framework/nodes/gx_button.h"
#include "framework/utils/gx_utils.h"

namespace marevo {
namespace {

// Presses of one key closer together than this are one press.
constexpr int64_t kKeyRepeatMs = 800;
constexpr int kQuitAction = 16;

struct SharedKeys {
    bool backKeyEnabled = true;
    int64_t lastBackPress = 0;
    int64_t lastMenuPress = 0;
};

// Created on first use, so the static switch works before any toolbar exists.
SharedKeys& keys() {
    static SharedKeys state;
    return state;
}

// Takes the press when it comes long enough after the last one taken.
bool acceptPress(int64_t& last) {
    const int64_t now = GXUtils::millisecond();
    // A refused press leaves `last` as it is. After one taken at 1000, a press at 1800 is refused
    // and one at 1801 is taken.
    if (now - last <= kKeyRepeatMs) return false;
    last = now;
    return true;
}

}  // namespace

KPToolbar* KPToolbar::create(GXTouchCallback click) { return makeInit<KPToolbar>(std::move(click)); }

KPToolbar* KPToolbar::createBackKey(std::function<void()> back) {
    KPToolbar* toolbar = create({});
    if (toolbar) toolbar->setOnBackKey(std::move(back));
    return toolbar;
}

bool KPToolbar::init(GXTouchCallback click) {
    if (!GXLayer::init()) return false;
    KeyListener* listener = KeyListener::create();
    listener->onKeyReleased = [this](KeyCode key, Event*) { onKeyReleased(key); };
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    _onClick = std::move(click);
    return true;
}

GXButton* KPToolbar::addButton(const char* file, float x, float y, int tag, float scale, const char* selectedSuffix,
                               const char* selectedFile, int z, int priority) {
    GXButton* button = GXButton::create(file);
    if (!button) return nullptr;
    button->setPosition(Vec2(x, y));
    button->setScale(scale);
    button->setTag(tag);
    button->setSelectedSpriteSuffix(selectedSuffix, selectedFile, false);
    button->setTouchSwallowsTouches(true);
    button->setTouchPriority(priority);
    button->setOnClick([this](Node* node, GXTouchEvent* event) { onMenuButtonClick(node, event); });
    addChild(button, z);
    return button;
}

GXButton* KPToolbar::getButtonByTag(int tag) const { return dynamic_cast<GXButton*>(getChildByTag(tag)); }

void KPToolbar::setMusicButtonFile(const std::string& onFile, const std::string& offFile) {
    _musicOnFile = onFile;
    _musicOffFile = offFile;
}

void KPToolbar::musicButtonStatus() {
    GXButton* music = getButtonByTag(kTagMusic);
    if (!music) return;
    const bool muted = GXUtils::getIsBGMusicMute();
    const std::string& chosen = muted ? _musicOffFile : _musicOnFile;
    // Each state falls back on its own: with only an "on" picture set, the muted button shows
    // `kMusicOffFile`.
    const std::string file = chosen.empty() ? (muted ? kMusicOffFile : kMusicOnFile) : chosen;
    music->loadSpriteTexture(file.c_str(), false, true);
}

void KPToolbar::onMenuButtonClick(Node* node, GXTouchEvent* event) {
    if (node && node->getTag() == kTagMusic) {
        // Both switches take the new music value, so a click brings them into step even if they
        // differed before.
        const bool mute = !GXUtils::getIsBGMusicMute();
        GXUtils::setIsBGMusicMute(mute);
        GXUtils::setIsEffectMute(mute);
        musicButtonStatus();
    }
    if (_onClick) {
        // The callback may replace itself or remove the toolbar.
        const RefPtr<Node> keep(this);
        const GXTouchCallback click = _onClick;
        click(node, event);
    }
}

void KPToolbar::setBackKeyEnabled(bool enabled) { keys().backKeyEnabled = enabled; }

bool KPToolbar::isBackKeyEnabled() { return keys().backKeyEnabled; }

void KPToolbar::onEnter() {
    GXLayer::onEnter();
    // The sound may have been switched elsewhere while this toolbar was off the scene.
    musicButtonStatus();
}

void KPToolbar::onKeyReleased(KeyCode key) {
    if (!GXUtils::isVisibleInParent(this)) return;
    switch (key) {
        case KeyCode::Back: onBackKey(); break;
        case KeyCode::Menu: onMenuKey(); break;
        default: break;
    }
}

void KPToolbar::onBackKey() {
    GXButton* button = getButtonByTag(kTagBack);
    if (!button) button = getButtonByTag(kTagHome);
    if (!button) button = getButtonByTag(kTagClose);
    // This test must come before `acceptPress`, which stamps the shared time. Otherwise a toolbar
    // with nothing to do would use up the press and the next toolbar would refuse it.
    if (!keys().backKeyEnabled || (!button && !_onBackKey)) return;
    if (!acceptPress(keys().lastBackPress)) return;
    // The click may remove the toolbar, and `_onBackKey` is read after it.
    const RefPtr<Node> keep(this);
    // A disabled or hidden button is passed over, yet `_onBackKey` still runs below. When both
    // exist, the button goes first.
    if (button && button->isEnabled() && (_invisibleBackKey || GXUtils::isVisibleInParent(button))) {
        onMenuButtonClick(button, nullptr);
    }
    if (_onBackKey) {
        const std::function<void()> back = _onBackKey;
        back();
    }
}

void KPToolbar::onMenuKey() {
    // The menu key has its own time, so it and the back key do not block each other.
    if (acceptPress(keys().lastMenuPress)) GXUtils::callaction_void(kQuitAction, "");
}

}  // namespace marevo

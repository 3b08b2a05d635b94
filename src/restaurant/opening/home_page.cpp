/*
 * Puts up the title page and runs it from its entrance to its exit. The page is built transparent;
 * either show method ends in playShowAnimation, which starts the music, the in animations and the
 * chefs' voices and, once the title has played in and idled one round, enables the page. A tap on
 * the begin button plays the out animations and then runs the close callback, which the owner must
 * have set by then for anything to follow. The lengths of the title's animations set the timing
 * throughout.
 */
#include "restaurant/opening/home_page.h"

#include "core/common.h"
#include "data/sound_template.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_actions.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/utils/gx_utils.h"

namespace marevo {
namespace {

constexpr const char* kMusicKey = "BGM:cloth";
constexpr const char* kShowSound = "Common:025";
constexpr const char* kCloseSound = "Common:017";
constexpr const char* kBoyVoice = "Boy:007";
constexpr const char* kGirlVoice = "Girl:006";
constexpr const char* kAniIn = "aniIn";
constexpr const char* kAniIdle = "aniIdle";
constexpr const char* kAniOut = "aniOut";

// A missing skeleton counts as 0 s, so the delays built on this length run out at once and the
// steps behind them still happen.
float animationLength(GXSkeletonAnimation* skeleton, const char* name) {
    return skeleton ? skeleton->getAnimationDuration(name) : 0;
}

}  // namespace

// The page is autoreleased, so the caller must add it to a parent to keep it. Null comes back when
// the layout cannot be created, and the caller has to allow for that.
HomePage* HomePage::createHomePage() {
    auto* page = new (std::nothrow) HomePage();
    if (!page) return nullptr;
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    page->setVisible(true);
    return page;
}

bool HomePage::init() {
    if (!GXLayer::init()) return false;
    const Size window = Director::instance().getWinSize();
    setContentSize(window);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPosition(window.center());
    setCustomizeTouchRect(Rect(0, 0, window.width, window.height), true);

    _layout = GXLayerJson::create(kLayoutFile);
    if (!_layout) return false;
    addChild(_layout);
    _beginButton = _layout->getSubSkeleton("button");
    _title = _layout->getSubSkeleton("title");
    _bg = _layout->getSubSprite("bg");
    if (_beginButton) {
        _beginButton->noClickMoveEffect();
        _beginButton->setOnClick([this](Node* node, GXTouchEvent* event) { onBeginButtonClicked(node, event); });
    }
    noClickMoveEffect();
    setOnClick([this](Node* node, GXTouchEvent* event) { onBGClicked(node, event); });
    setBgScale(kBgStartScale);
    // The layout follows the page's own opacity, so the one FadeIn in doShowAnimation brings in
    // everything on it.
    setCascadeOpacityEnabled(true);
    setOpacity(0);
    return true;
}

void HomePage::setBgAnchor(Vec2 anchor) {
    if (_bg) _bg->setAnchorPoint(anchor);
}

void HomePage::setBgPositionWorld(Vec2 world) {
    if (_bg) _bg->setPositionWorld(world);
}

void HomePage::setBgScale(float scale) {
    if (_bg) _bg->setScale(scale);
}

// The in animations wait for the end of the fade; started together with it, they would play while
// the page is still faint.
void HomePage::doShowAnimation() {
    runAction(Sequence::create(
        {Show::create(), FadeIn::create(kFadeInSeconds), CallFunc::create([this] { playShowAnimation(); })}));
}

// Does not touch visibility or opacity: the caller must first raise the opacity from the 0 that
// init leaves.
void HomePage::doShowAnimation2() { playShowAnimation(); }

void HomePage::playShowAnimation() {
    if (_beginButton) {
        _beginButton->playAnimation(kAniIn, false, 0);
        _beginButton->addAnimation(kAniIdle, true, 0, 0);
    }
    GXUtils::stopBackgroundMusic();
    if (hasSoundKey(kMusicKey)) {
        const SoundTemplate* row = ConfigDataTemplate<SoundTemplate>::Tem(kMusicKey);
        const std::string file = Common::sound.getSoundFilePath(kMusicKey, row);
        if (!file.empty()) GXUtils::playBackgroundMusic(file, row->volume);
    }
    Common::sound.play(kShowSound);

    const float in = animationLength(_title, kAniIn);
    if (_title) {
        _title->playAnimation(kAniIn, false, 0);
        _title->addAnimation(kAniIdle, true, 0, 0);
    }
    WeakRef<HomePage> self(this);
    runActionDelay(in, [self] {
        if (!self) return;
        const int voice = Common::sound.play(kBoyVoice);
        if (voice < 0) return;
        // The girl answers when the boy's line ends, and stays silent if his could not start. The
        // audio engine holds this callback and may run it after the page is gone, hence the weak
        // reference.
        Audio::instance().setFinishCallback(voice, [self](int, const std::string&) {
            if (self) Common::sound.play(kGirlVoice);
        });
    });
    const float idle = animationLength(_title, kAniIdle);
    // With an in animation of 1.5 s and an idle of 2 s, the page is enabled after 3.5 s.
    runAction(Sequence::create(
        {DelayTime::create(in + idle), GXActionSetEnabled::create(true, true), CallFunc::create([this] {
             // The begin button works once: a tap before this moment keeps it off.
             if (_beginTapped && _beginButton) _beginButton->setEnabled(false, true);
         })}));
}

void HomePage::onBeginButtonClicked(Node*, GXTouchEvent*) {
    if (_beginTapped) return;
    _beginTapped = true;
    if (_beginButton) _beginButton->setEnabled(false, true);
    doCloseAnimation();
}

void HomePage::doCloseAnimation() {
    // Silence comes first, since stopping everything after the next line would cut off the closing
    // sound too.
    Common::sound.stopAll();
    Common::sound.play(kCloseSound);
    if (_beginButton) _beginButton->playAnimation(kAniOut, false, 0);
    if (_title) _title->playAnimation(kAniOut, false, 0);
    // Only the title's length counts here; the button's out animation may be longer or shorter
    // without moving the callback.
    const float out = animationLength(_title, kAniOut);
    runActionDelay(out, [this] {
        if (_closeCallback) _closeCallback();
    });
}

void HomePage::doCloseHide() { runActionDelayRemoveSelf(0.1f); }

}  // namespace marevo

/*
 * Places widget layouts in the window, starts timelines, drives the two kinds of hint finger and
 * looks sounds up in the sound table. The functions keep no state of their own: a delayed hint
 * lives as an action on the finger itself, which is why stopping the finger also cancels a hint
 * still waiting.
 */
#include "minigames/base/mg_widget.h"

#include "core/common.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_action_timeline.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"

#include <cstdio>

namespace marevo {
namespace {

constexpr float kLayoutHeight = 768;
constexpr int kTagHintFingerDelay = 20160603;
constexpr const char* kTipFingerPicture = "game/k01_ui/hint_finger.png";

}  // namespace

// Only the height counts: a window 1536 high gives 2, whatever its width.
float toScaleHeight() { return Director::instance().getWinSize().height / kLayoutHeight; }

void placeGameLayout(Node* game, GXLayerJson* layout) {
    const Size window = Director::instance().getWinSize();
    layout->setAnchorPoint(Vec2(0.5f, 0.5f));
    layout->setIgnoreAnchorPointForPosition(false);
    layout->setPosition(Vec2(window.width / 2, window.height / 2));
    game->addChild(layout, 0);
}

void placeWidgetLayout(Node* widget, GXLayerJson* layout) {
    placeGameLayout(widget, layout);
    layout->setScale(toScaleHeight());
}

// The callback is attached through the hook that receives the started timeline, and only if one
// was given, so null is allowed.
bool playTimeline(GXLayerJson* layout, const char* name, std::function<void()> atLastFrame) {
    GXActionTimeline* timeline =
        layout->playAnimation(name, false, false, nullptr, [done = std::move(atLastFrame)](GXActionTimeline* started) {
            if (done) started->setLastFrameCallFunc(done);
        });
    return timeline != nullptr;
}

void playHintFinger(GXSkeletonAnimation* finger, float delay) {
    if (!finger) return;
    // Drops a wait left by an earlier call, so calling again restarts the delay instead of
    // stacking a second one. It stops every other action on the finger too.
    stopHintFinger(finger);
    auto show = [finger] {
        finger->setVisible(true);
        finger->playAnimation("aniClick", true, 0);
    };
    if (delay <= 0) {
        show();
        return;
    }
    Action* wait = Sequence::create({DelayTime::create(delay), CallFunc::create(show)});
    wait->setTag(kTagHintFingerDelay);
    finger->runAction(wait);
}

// The finger becomes a sibling of `tipArea`, so the position can be copied without conversion;
// without a parent there is nowhere to add it.
GXSprite* addTipFinger(Node* tipArea, int z) {
    GXSprite* finger = tipArea && tipArea->getParent() ? GXSprite::create(kTipFingerPicture) : nullptr;
    if (!finger) return nullptr;
    finger->setAnchorPoint(Vec2(0.5f, 0.5f));
    finger->setPosition(tipArea->getPosition());
    finger->saveCurrentPosition();
    finger->setOpacity(0);
    finger->saveCurrentOpacity();
    tipArea->getParent()->addChild(finger, z);
    return finger;
}

void stopHintFinger(GXSkeletonAnimation* finger) {
    if (!finger) return;
    finger->stopAllActions();
    finger->stopAllAnimation();
    finger->setVisible(false);
}

float visibleRight() {
    const Director& director = Director::instance();
    return director.getVisibleOrigin().x + director.getVisibleSize().width;
}

// The pattern must take exactly one int. Names longer than 63 characters are cut to fit the
// buffer.
std::string numberedName(const char* format, int number) {
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

void playSoundKey(const std::string& key, float delay) {
    const SoundTemplate* row = ConfigDataTemplate<SoundTemplate>::Tem(key);
    if (!row) {
        Common::sound.play(key);  // reports the missing row
        return;
    }
    // A positive `delay` replaces the row's own and is not added to it: with 0.5 in the row,
    // passing 2 waits 2 seconds and passing 0 waits 0.5.
    Common::sound.play(key, row->duration, delay > 0 ? delay : row->delay, row->loop, row, row->volume);
}

void playSoundLooping(const std::string& key) {
    Common::sound.play(key, 0, 0, true, ConfigDataTemplate<SoundTemplate>::Tem(key), 1);
}

void stopSoundKey(const std::string& key) { Common::sound.stop(key); }

}  // namespace marevo

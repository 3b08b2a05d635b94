#include "minigames/base/mg_widget.h"

#include "core/common.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_action_timeline.h"
#include "framework/skeleton/gx_skeleton_animation.h"

namespace marevo {
namespace {

constexpr float kLayoutHeight = 768;
constexpr int kTagHintFingerDelay = 20160603;

}  // namespace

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

bool playTimeline(GXLayerJson* layout, const char* name, std::function<void()> atLastFrame) {
    GXActionTimeline* timeline =
        layout->playAnimation(name, false, false, nullptr, [done = std::move(atLastFrame)](GXActionTimeline* started) {
            if (done) started->setLastFrameCallFunc(done);
        });
    return timeline != nullptr;
}

void playHintFinger(GXSkeletonAnimation* finger, float delay) {
    if (!finger) return;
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

void stopHintFinger(GXSkeletonAnimation* finger) {
    if (!finger) return;
    finger->stopAllActions();
    finger->stopAllAnimation();
    finger->setVisible(false);
}

void playSoundKey(const std::string& key, float delay) {
    const SoundTemplate* row = ConfigDataTemplate<SoundTemplate>::Tem(key);
    if (!row) {
        Common::sound.play(key);  // reports the missing row
        return;
    }
    Common::sound.play(key, row->duration, delay > 0 ? delay : row->delay, row->loop, row, row->volume);
}

void playSoundLooping(const std::string& key) {
    Common::sound.play(key, 0, 0, true, ConfigDataTemplate<SoundTemplate>::Tem(key), 1);
}

void stopSoundKey(const std::string& key) { Common::sound.stop(key); }

}  // namespace marevo

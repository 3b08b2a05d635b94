#include "minigames/base/mg_widget.h"

#include "core/common.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_action_timeline.h"

namespace marevo {
namespace {

constexpr float kLayoutHeight = 768;

}  // namespace

float toScaleHeight() { return Director::instance().getWinSize().height / kLayoutHeight; }

void placeWidgetLayout(Node* widget, GXLayerJson* layout) {
    const Size window = Director::instance().getWinSize();
    layout->setAnchorPoint(Vec2(0.5f, 0.5f));
    layout->setIgnoreAnchorPointForPosition(false);
    layout->setPosition(Vec2(window.width / 2, window.height / 2));
    layout->setScale(toScaleHeight());
    widget->addChild(layout, 0);
}

bool playTimeline(GXLayerJson* layout, const char* name, std::function<void()> atLastFrame) {
    GXActionTimeline* timeline =
        layout->playAnimation(name, false, false, nullptr, [done = std::move(atLastFrame)](GXActionTimeline* started) {
            if (done) started->setLastFrameCallFunc(done);
        });
    return timeline != nullptr;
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

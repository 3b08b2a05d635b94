/*
 * Runs the handover between two scenes while standing in as the running scene itself. `onEnter`
 * starts the exit of the outgoing scene and enters the incoming one, then `start` begins the
 * effect, which ends in `finish`. `finish` takes the outgoing scene down and passes the incoming
 * one to the director; if that has not happened by `onExit`, both are taken down there.
 */
#include "engine/scene/transition.h"

#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"

#include <algorithm>

namespace marevo {

bool TransitionScene::initWithDuration(float seconds, Scene* in) {
    if (!in || !Scene::init()) return false;
    _duration = std::max(seconds, 0.f);
    _in = in;
    return true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::instance().getEventDispatcher().setTouchEnabled(false);
    if (_out) _out->onExitTransitionDidStart();
    _in->onEnter();
    // Set before `start`, so that the effect can change it at once.
    _incomingShown = false;
    start();
}

void TransitionScene::finish() {
    if (_finished) return;
    // Replaced by another transition, this one is only that one's outgoing scene: it leaves with it, handing nothing
    // over.
    if (Director::instance().getRunningScene() != this) return;
    // Set before the handover, because `onExit` reads it and would otherwise take down the
    // incoming scene as well.
    _finished = true;
    _incomingShown = true;
    if (_out) {
        // The local reference keeps the scene alive through its exit and cleanup, after the member
        // has given it up.
        RefPtr<Scene> out = std::move(_out);
        out->onExit();
        out->cleanup();
    }
    Director::instance().finishTransition(_in.get());
}

void TransitionScene::onExit() {
    Scene::onExit();
    // Dropped before it finished: both scenes leave with it.
    if (!_finished) {
        if (_out) {
            RefPtr<Scene> out = std::move(_out);
            // The exit is skipped for a scene that has already left, but cleanup is still due.
            if (out->isRunning()) out->onExit();
            out->cleanup();
        }
        if (_in && _in->isRunning()) {
            _in->onExitTransitionDidStart();
            _in->onExit();
            _in->cleanup();
        }
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    _out.reset();
}

void TransitionScene::visit(Renderer& renderer, const Affine& parentTransform, uint32_t flags) {
    Scene* shown = _incomingShown ? _in.get() : _out.get();
    // The chosen scene goes first, so this scene's own children, such as a curtain, are drawn over
    // it.
    if (shown) shown->visit(renderer, parentTransform, flags);
    Scene::visit(renderer, parentTransform, flags);
}

FadeTransition* FadeTransition::create(float seconds, Scene* in, Color3 color) {
    FadeTransition* fade = make<FadeTransition>();
    return fade->init(seconds, in, color) ? fade : nullptr;
}

bool FadeTransition::init(float seconds, Scene* in, Color3 color) {
    if (!initWithDuration(seconds, in)) return false;
    _color = color;
    _curtain = ColorLayer::create(Color4::of(color, 0));
    addChild(_curtain.get());
    return true;
}

void FadeTransition::start() {
    // Steps from the next one on: the curtain closes over the first half and opens over the second.
    auto elapsed = std::make_shared<float>(0);
    schedule(
        [this, elapsed](float seconds) {
            *elapsed += seconds;
            const float half = getDuration() / 2;
            const float t = *elapsed;
            // The tolerance absorbs rounding in the summed steps. A zero duration ends here on the
            // first step, before the divisions by `half`. A long step may jump past the second
            // half; `finish` then switches to the incoming scene itself.
            if (t + 1e-4f >= getDuration()) {
                _curtain->setOpacity(0);
                // `finish` can return early without stopping the callback, so it is stopped here.
                unschedule("fade");
                finish();
                return;
            }
            const bool closing = t + 1e-4f < half;
            if (!closing) showIncoming(true);
            // With a duration of 1, t = 0.25 gives 0.25 / 0.5 = 0.5 and t = 0.75 gives 1 - 0.25 /
            // 0.5 = 0.5, both opacity 128.
            const float amount = closing ? t / half : 1 - (t - half) / half;
            _curtain->setOpacity(static_cast<uint8_t>(std::clamp(amount, 0.f, 1.f) * 255 + 0.5f));
        },
        "fade");
}

void FadeTransition::visit(Renderer& renderer, const Affine& parentTransform, uint32_t flags) {
    TransitionScene::visit(renderer, parentTransform, flags);
}

}  // namespace marevo

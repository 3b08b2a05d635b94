/*
 * Fills two bars that share their layout setup and entrance but progress differently. The
 * horizontal one runs a timed action for each new percentage, and reaching 100 moves its state to
 * complete, from which the exit leads back to hidden. The vertical one advances frame by frame in
 * `update` and keeps its end in `_complete`, apart from the state, which only the entrance
 * changes. Both call the game through a copy of the callback, so the callback may replace itself
 * while it runs.
 */
#include "minigames/base/progress_bars.h"

#include "engine/actions/basic_actions.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/progress_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/nodes/particle_system.h"
#include "framework/nodes/gx_sprite.h"
#include "minigames/base/mg_widget.h"

#include <algorithm>

namespace marevo {
namespace {

constexpr float kFull = 100;
constexpr float kStepTime = 0.05f;
// Emptying a bar is shown slowly.
constexpr float kEmptyTime = 0.5f;
constexpr float kCallbackDelay = 1;
constexpr float kToolInDelay = 0.2f;
// Running time for a full vertical bar.
constexpr float kFillSeconds = 15;

void restartEffect(GXLayerJson* layout) {
    if (ParticleSystem* effect = layout->getSubParticle("endEffect")) effect->resetSystem();
}

// The entrance both bars share: the tool's sound a moment later and the "progressIn" timeline.
void enter(GXLayer* bar, GXLayerJson* layout, int& state, bool& animating) {
    // A call made while the entrance is still playing, or once the bar is shown, is dropped, so
    // neither the sound nor the timeline starts twice.
    if (state != kProgressHidden || animating) return;
    bar->runActionDelay(kToolInDelay, [] { playSoundKey("Common:toolIn"); });
    animating = true;
    // The captured references outlive this function because both callers pass members of the bar,
    // not locals.
    playTimeline(layout, "progressIn", [&state, &animating] {
        state = kProgressShown;
        animating = false;
    });
}

GXLayerJson* buildLayout(GXLayer* bar, const char* file, GXLayer*& progressLayer) {
    GXLayerJson* layout = GXLayerJson::create(file);
    if (!layout) return nullptr;
    placeWidgetLayout(bar, layout);
    progressLayer = layout->getSubLayer("progress");
    if (!progressLayer) return nullptr;
    // This is the place `resetProgress` puts the layer back to, so it has to be saved before a
    // timeline can move it.
    progressLayer->saveCurrentPosition();
    return layout;
}

}  // namespace

ProgressDefault* ProgressDefault::create(Node* parent) { return makeInit<ProgressDefault>(parent); }

bool ProgressDefault::init(Node* parent) {
    _parent = parent;
    _layout = buildLayout(this, "game/json/progressDefault.json", _progressLayer);
    if (!_layout) return false;
    GXSprite* picture = _layout->getSubSprite("bar");
    if (!picture) return false;
    _bar = ProgressTimer::create(picture);
    _bar->setType(ProgressTimer::Type::Bar);
    // Midpoint x 0 with a change rate of 1 in x and 0 in y makes the bar grow from its left edge
    // to the right at full height.
    _bar->setMidpoint(Vec2(0, 0));
    _bar->setBarChangeRate(Vec2(1, 0));
    _bar->setPosition(picture->getPosition());
    _bar->setPercentage(0);
    _progressLayer->addChild(_bar, picture->getLocalZOrder());
    // The picture goes last, since the timer has taken its position and z order from it.
    _layout->removeSubNode("bar", true);
    return true;
}

void ProgressDefault::showProgress() { enter(this, _layout, _state, _animating); }

// The timer keeps its 100 after the exit, so `resetProgress` has to run before the one-argument
// `setPercentage` can fill the bar again.
void ProgressDefault::hideProgress() {
    if (_state != kProgressComplete || _animating) return;
    _animating = true;
    playTimeline(_layout, "progressOut", [this] {
        _state = kProgressHidden;
        _animating = false;
    });
}

void ProgressDefault::setPercentage(float percent) {
    const float current = getPercentage();
    if (current >= kFull || percent <= current) return;
    // Clamping matters beyond looks, because `runChange` recognises a full bar by equality with
    // 100. From 40, a call with 30 is ignored and one with 130 runs to 100.
    runChange(std::min(percent, kFull), kStepTime, true);
}

void ProgressDefault::setPercentage(bool, float percent) {
    float seconds = kStepTime;
    if (percent > kFull)
        percent = kFull;
    else if (percent <= 0)
        seconds = kEmptyTime;
    runChange(percent, seconds, false);
}

void ProgressDefault::runChange(float percent, float seconds, bool withSound) {
    // Decided from the target at the time of the call, not from what the bar shows when the action
    // ends.
    const bool full = percent == kFull;
    // Several changes may be under way at once; each one that reaches 100 celebrates and calls back.
    _bar->runAction(Sequence::create({
        Ease::create(ProgressTo::create(seconds, percent), Easing::SineInOut),
        CallFunc::create([this, full, withSound] {
            if (!full) return;
            _state = kProgressComplete;
            restartEffect(_layout);
            if (withSound) playSoundKey("Effect:correct01");
        }),
        DelayTime::create(kCallbackDelay),
        CallFunc::create([this, full] {
            // The callback is looked up when the one-second wait ends, so one set in the meantime
            // is the one that runs.
            if (full && _onProgressComplete) (Callback(_onProgressComplete))();
        }),
    }));
}

void ProgressDefault::resetProgress() {
    _progressLayer->stopAllActions();
    _progressLayer->setPosition(_progressLayer->getSavedPosition());
    // The celebration and the delayed callback run as actions on the bar, so this also cancels a
    // completion not yet reported.
    _bar->stopAllActions();
    _bar->setPercentage(0);
    _state = kProgressHidden;
    _animating = false;
}

ProgressVertical* ProgressVertical::create(Node* parent) { return makeInit<ProgressVertical>(parent); }

bool ProgressVertical::init(Node* parent) {
    _parent = parent;
    _layout = buildLayout(this, "game/json/progressVertical.json", _progressLayer);
    if (!_layout) return false;
    _fill = _layout->getSubSprite("bar_v");
    if (!_fill) return false;
    // It grows upwards from its foot.
    const Vec2 foot = _fill->getPosition() - Vec2(0, _fill->getContentSize().height * _fill->getAnchorPoint().y);
    // The foot was worked out with the old anchor: y 200, height 100 and anchor 0.5 give 150.
    // Changing the anchor without moving the picture there would lift it by 50.
    _fill->setAnchorPoint(Vec2(0.5f, 0));
    _fill->setPosition(Vec2(_fill->getPosition().x, foot.y));
    _fill->setScaleY(0);
    return true;
}

void ProgressVertical::showProgress() { enter(this, _layout, _state, _animating); }

// Pausing only lowers `_running`; the update stays scheduled and returns early, so resuming needs
// no more than the flag.
void ProgressVertical::runProcess() {
    if (_running || _complete) return;
    _running = true;
    if (!_updateScheduled) {
        _updateScheduled = true;
        scheduleUpdate();
    }
}

// The vertical scale is the only record of the progress, so anything else that scales the fill
// changes the rate.
float ProgressVertical::getCurRate() const { return _fill->getScaleY(); }

void ProgressVertical::update(float seconds) {
    if (!_running || _complete) return;
    // Three seconds of running add 0.2. The cap at 1 keeps a long last frame from stretching the
    // fill past its full height.
    const float rate = std::min(1.0f, _fill->getScaleY() + seconds / kFillSeconds);
    _fill->setScaleY(rate);
    if (rate < 1) return;
    // Set before the callback, so a `runProcess` call made from it does nothing. Unlike the
    // horizontal bar, this one reports at once.
    _complete = true;
    unscheduleUpdate();
    restartEffect(_layout);
    if (_onProgressComplete) (Callback(_onProgressComplete))();
}

}  // namespace marevo

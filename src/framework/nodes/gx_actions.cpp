/*
 * Carries out the framework's small actions. Each `create` stores its settings in a new action,
 * and each `clone` calls `create` with those same settings, so a copy shares no progress with its
 * source. The instant actions do their work in `update` and ignore the progress they are given.
 * The random delay does its work at the start, where it picks its length.
 */
#include "framework/nodes/gx_actions.h"

#include "engine/scene/node.h"
#include "framework/nodes/gx_effects.h"
#include "framework/touch/gx_base.h"
#include "framework/utils/gx_utils.h"

namespace marevo {

namespace {

// The random delay's grain: lengths are drawn in ten-thousandths of a second.
constexpr float kRandomSteps = 10000;

}  // namespace

GXActionShow* GXActionShow::create(Node* node) {
    auto* action = make<GXActionShow>();
    action->_node = node;
    return action;
}
// If the node is already gone the copy gets null, and running it does nothing.
GXActionShow* GXActionShow::clone() const { return create(_node.get()); }
void GXActionShow::update(float) {
    // The reference is weak, so the node may have gone between the creation of the action and its
    // run.
    if (Node* node = _node.get()) node->setVisible(true);
}

GXActionHide* GXActionHide::create(Node* node) {
    auto* action = make<GXActionHide>();
    action->_node = node;
    return action;
}
GXActionHide* GXActionHide::clone() const { return create(_node.get()); }
void GXActionHide::update(float) {
    if (Node* node = _node.get()) node->setVisible(false);
}

GXActionSetZOrder* GXActionSetZOrder::create(int z) {
    auto* action = make<GXActionSetZOrder>();
    action->_z = z;
    return action;
}
GXActionSetZOrder* GXActionSetZOrder::clone() const { return create(_z); }
void GXActionSetZOrder::update(float) {
    if (_target) _target->setLocalZOrder(_z);
}

GXActionSetEnabled* GXActionSetEnabled::create(bool enabled, bool recursive) {
    auto* action = make<GXActionSetEnabled>();
    action->_enabled = enabled;
    action->_recursive = recursive;
    return action;
}
GXActionSetEnabled* GXActionSetEnabled::clone() const { return create(_enabled, _recursive); }
void GXActionSetEnabled::update(float) {
    // The target is looked at when the action runs, so one action can be created before it is
    // known which node will run it.
    if (GXBase* base = GXBase::convertToGXBase(_target)) base->setEnabled(_enabled, _recursive);
}

GXActionSetUserTag* GXActionSetUserTag::create(float tag) {
    auto* action = make<GXActionSetUserTag>();
    action->_tag = tag;
    return action;
}
GXActionSetUserTag* GXActionSetUserTag::clone() const { return create(_tag); }
void GXActionSetUserTag::update(float) {
    if (GXBase* base = GXBase::convertToGXBase(_target)) base->setUserTag(_tag);
}

GXActionStopEffect* GXActionStopEffect::create(unsigned soundId) {
    auto* action = make<GXActionStopEffect>();
    action->_soundId = soundId;
    return action;
}
GXActionStopEffect* GXActionStopEffect::clone() const { return create(_soundId); }
// The player is fetched at the moment the action runs, so the sound is stopped on whichever one is
// current then.
void GXActionStopEffect::update(float) { GXEffectPlayer::current().stopEffect(_soundId); }

GXActionDelayTimeRandom* GXActionDelayTimeRandom::create(float minimum, float maximum) {
    auto* action = make<GXActionDelayTimeRandom>();
    action->_minimum = minimum;
    action->_maximum = maximum;
    // Gives the action a valid length before it is started, for code that asks for its duration
    // early.
    action->initWithDuration(action->draw());
    return action;
}

// The range is copied and not the length drawn from it, so the copy waits a time of its own.
GXActionDelayTimeRandom* GXActionDelayTimeRandom::clone() const { return create(_minimum, _maximum); }

void GXActionDelayTimeRandom::startWithTarget(Node* target) {
    // Drawn before the base class starts, so that this run already counts with the new length.
    setDuration(draw());
    IntervalAction::startWithTarget(target);
}

// Counts the steps in the range and picks one: 1 to 3 seconds has 20000 steps, and a pick of 5000
// gives 1 + 0.5 = 1.5 seconds.
float GXActionDelayTimeRandom::draw() const {
    const long steps = static_cast<long>((_maximum - _minimum) * kRandomSteps);
    return _minimum + static_cast<float>(GXUtils::randomInt(steps)) / kRandomSteps;
}

}  // namespace marevo

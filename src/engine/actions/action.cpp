/*
 * Elapsed time becomes progress here: a step adds its seconds, `update` gets the fraction, and
 * `isDone` tells whether the end is reached. A non-null `_target` marks an action as started, so
 * overrides of `startWithTarget` and `stop` have to call the base ones. `Speed` keeps no time of
 * its own and only scales the seconds it hands to its inner action.
 */
#include "engine/actions/action.h"

#include "engine/scene/node.h"

#include <algorithm>

namespace marevo {
namespace {

// Steps of 1/60 s add up to a little less than a whole number of seconds in floating point.
constexpr float kTimeTolerance = 1e-4f;

}  // namespace

void Action::startWithTarget(Node* target) {
    _target = target;
    _originalTarget = target;
}

void Action::stop() { _target = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

bool IntervalAction::initWithDuration(float seconds) {
    _duration = std::max(seconds, 0.f);
    return true;
}

void IntervalAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0;
}

// A 2 s action with 0.5 s elapsed gives 0.25. Testing the duration first keeps zero out of the
// division.
float IntervalAction::progress() const {
    if (_duration <= 0 || _elapsed + kTimeTolerance >= _duration) return 1;
    return std::clamp(_elapsed / _duration, 0.f, 1.f);
}

void IntervalAction::step(float seconds) {
    _elapsed += seconds;
    update(progress());
}

bool IntervalAction::isDone() const { return _elapsed + kTimeTolerance >= _duration; }

void InstantAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void InstantAction::step(float) {
    // Set before `update`, so code run from there already sees the action as done.
    _done = true;
    update(1);
}

Speed* Speed::create(IntervalAction* inner, float speed) { return makeInit<Speed>(inner, speed); }

bool Speed::init(IntervalAction* inner, float speed) {
    if (!inner) return false;
    _inner = inner;
    _speed = speed;
    return true;
}

Speed* Speed::clone() const { return create(_inner->clone(), _speed); }

Speed* Speed::reverse() const {
    IntervalAction* reversed = _inner->reverse();
    return reversed ? create(reversed, _speed) : nullptr;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void Speed::stop() {
    _inner->stop();
    Action::stop();
}

// At speed 2 a step of 1/60 s moves the inner action on by 1/30 s; at speed 0 its elapsed time
// stands still.
void Speed::step(float seconds) { _inner->step(seconds * _speed); }

bool Speed::isDone() const { return _inner->isDone(); }

}  // namespace marevo

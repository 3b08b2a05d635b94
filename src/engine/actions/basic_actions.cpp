/*
 * A pause, a function call and a chain that runs finite actions one after another. `Sequence`
 * turns its progress back into seconds and passes each inner action its share, starting it only
 * when its turn comes. `_reached` is the chain time already handed out, and `_currentStart` is
 * where the current inner action begins; the two must move on together.
 */
#include "engine/actions/basic_actions.h"

#include <algorithm>

namespace marevo {

DelayTime* DelayTime::create(float seconds) {
    DelayTime* delay = make<DelayTime>();
    delay->initWithDuration(seconds);
    return delay;
}

DelayTime* DelayTime::clone() const { return create(_duration); }
DelayTime* DelayTime::reverse() const { return create(_duration); }

CallFunc* CallFunc::create(std::function<void()> function) {
    CallFunc* call = make<CallFunc>();
    call->_function = std::move(function);
    return call;
}

CallFunc* CallFunc::clone() const { return create(_function); }
// A call has nothing to undo, so a reversed chain calls the same function at its mirrored place.
CallFunc* CallFunc::reverse() const { return create(_function); }

void CallFunc::update(float) {
    if (!_function) return;
    // The function may stop this action and so drop the last holder of the stored one.
    std::function<void()> function = _function;
    function();
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) { return makeInit<Sequence>(actions); }

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    float duration = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) return false;
        _actions.emplace_back(action);
        duration += action->getDuration();
    }
    return initWithDuration(duration);
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> clones;
    for (const auto& action : _actions) clones.push_back(action->clone());
    return create(clones);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it) {
        FiniteTimeAction* action = (*it)->reverse();
        // One action without a reverse leaves the whole chain without one.
        if (!action) return nullptr;
        reversed.push_back(action);
    }
    return create(reversed);
}

void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
    _currentStart = 0;
    _reached = 0;
}

void Sequence::stop() {
    // Earlier actions were stopped as they ended and later ones were not started, so only the
    // current one needs it.
    if (_currentStarted && _current < _actions.size()) _actions[_current]->stop();
    _currentStarted = false;
    IntervalAction::stop();
}

void Sequence::update(float progress) {
    const float until = progress * _duration;
    if (until < _reached) {
        // Driven backwards (by a repeat): start over.
        Node* target = _target;
        stop();
        startWithTarget(target);
    }
    // Hold the chain: a called function may stop it and drop every other holder.
    RefPtr<Sequence> hold(this);
    while (_current < _actions.size()) {
        RefPtr<FiniteTimeAction> action = _actions[_current];
        if (!_currentStarted) {
            action->startWithTarget(_target);
            // Has to follow `startWithTarget`, which sets the original target to the target it is
            // given.
            action->setOriginalTarget(_originalTarget);
            _currentStarted = true;
            // A kind that picks its length when it starts, such as a pause of random length, changes the chain's.
            float total = _currentStart;
            for (size_t i = _current; i < _actions.size(); ++i) total += _actions[i]->getDuration();
            // The next progress and `isDone` use this length. `until` is already in seconds and
            // stays as it is for the rest of this call.
            _duration = total;
        }
        const float end = _currentStart + action->getDuration();
        // At progress 1 each action gets its full end, so rounding in `until` cannot leave the
        // last one unfinished.
        const float reach = progress >= 1 ? end : std::min(until, end);
        // In a chain of a 1 s pause, a call and a 2 s pause, a first update at progress 0.5 hands
        // out 1 s, 0 s and 0.5 s. The step of 0 s still has to be made, as it is what fires the
        // call.
        action->step(std::max(reach - _reached, 0.f));
        if (!_target) return;  // stopped from inside
        _reached = reach;
        if (!action->isDone()) break;
        action->stop();
        ++_current;
        _currentStarted = false;
        // Counted from the planned end, not from `_reached`, which may lie slightly before it when
        // an action ends within the time tolerance.
        _currentStart = end;
    }
}

}  // namespace marevo

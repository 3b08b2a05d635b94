/*
 * Builds actions out of other actions by forwarding start, progress and stop to them. Spawn and
 * Repeat turn their own progress into seconds and then into the progress of the action inside;
 * RepeatForever has no duration and takes the step's seconds instead. Code run by an inner action
 * may stop the composite, so the stepping methods hold references to themselves and to what they
 * step, and look at getTarget before they go on.
 */
#include "engine/actions/composite_actions.h"

#include <cmath>

#include "engine/actions/action_timing.h"

namespace marevo {

// ---- Spawn ----

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return makeInit<Spawn>(actions); }

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        // One null action fails the whole spawn, while an empty list is accepted and gives
        // duration 0.
        if (!action) return false;
        longest = std::max(longest, action->getDuration());
    }
    _actions.assign(actions.begin(), actions.end());
    return initWithDuration(longest);
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : _actions) copies.push_back(action->clone());
    return create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reverses;
    for (const auto& action : _actions) {
        FiniteTimeAction* back = action->reverse();
        if (!back) return nullptr;
        reverses.push_back(back);
    }
    return create(reverses);
}

void Spawn::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    _finished.assign(_actions.size(), false);
    for (const auto& action : _actions) action->startWithTarget(target);
}

void Spawn::stop() {
    for (const auto& action : _actions) action->stop();
    IntervalAction::stop();
}

void Spawn::update(float progress) {
    const float seconds = progress >= 1 ? getDuration() : progress * getDuration();
    // An action's update may stop this spawn: what it steps is held until it is done.
    const std::vector<RefPtr<FiniteTimeAction>> actions = _actions;
    const RefPtr<Spawn> holdSelf(this);
    for (size_t i = 0; i < actions.size() && getTarget(); ++i) {
        // A finished action has had its end value and is left alone until the next start, even if
        // the progress falls back.
        if (_finished[i]) continue;
        const float inner = progress >= 1 ? 1 : innerProgress(seconds, actions[i]->getDuration());
        // Set before the update, since that call may start this spawn again and clear the flags;
        // set afterwards, it would mark the fresh run as finished.
        if (inner >= 1) _finished[i] = true;
        actions[i]->update(inner);
    }
}

// ---- Repeat ----

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) { return makeInit<Repeat>(action, times); }

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    _inner = action;
    _times = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat* Repeat::clone() const { return create(_inner->clone(), _times); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* back = _inner->reverse();
    return back ? create(back, _times) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    _completed = 0;
    if (_times > 0) _inner->startWithTarget(target);
}

void Repeat::stop() {
    // The last round's end in update has already stopped the inner action, so it is stopped here
    // only while a round is open. Zero times opens none.
    if (_completed < _times) _inner->stop();
    IntervalAction::stop();
}

void Repeat::update(float progress) {
    const RefPtr<Repeat> holdSelf(this);  // a round's end may stop this very action
    const RefPtr<FiniteTimeAction> inner = _inner;
    // Rounds that are over, counting one that ends within the tolerance of this step as over.
    const float round = inner->getDuration();
    const float seconds = progress * getDuration();
    // Rounds of no length are all over at once, which also avoids dividing by zero. With 4 rounds
    // of 0.5 s, progress 0.6 is 1.2 s, so 2 are over and the third is 0.2 s in.
    const unsigned over =
        progress >= 1 || round <= 0
            ? _times
            : std::min(_times, static_cast<unsigned>(std::floor((seconds + kEndToleranceSeconds) / round)));
    while (_completed < over) {
        inner->update(1);
        if (!getTarget()) return;  // stopped from inside the round, which stopped the round too
        inner->stop();
        ++_completed;
        if (_completed < _times) inner->startWithTarget(getTarget());
    }
    if (_completed == _times) return;
    // Just past the start of a round by the rounding error of the steps is its start.
    const float intoRound = seconds - round * static_cast<float>(_completed);
    // A round counted as over slightly early leaves intoRound below zero, and that becomes 0 here
    // too.
    inner->update(intoRound < kEndToleranceSeconds ? 0 : innerProgress(intoRound, round));
}

// ---- RepeatForever ----

RepeatForever* RepeatForever::create(IntervalAction* action) { return makeInit<RepeatForever>(action); }

bool RepeatForever::init(IntervalAction* action) {
    if (!action) return false;
    _inner = action;
    return true;
}

RepeatForever* RepeatForever::clone() const { return create(_inner->clone()); }

RepeatForever* RepeatForever::reverse() const {
    IntervalAction* back = _inner->reverse();
    return back ? create(back) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    _inner->stop();
    Action::stop();
}

void RepeatForever::step(float seconds) {
    const RefPtr<RepeatForever> holdSelf(this);
    const RefPtr<IntervalAction> inner = _inner;
    inner->step(seconds);
    // Each round that ends hands what is left of the step to the next one.
    while (getTarget() && inner->isDone()) {
        // Read before the restart, since both values belong to the round that ended: 0.7 s elapsed
        // in a round of 0.5 s leaves 0.2 s.
        const float left = inner->getElapsed() - inner->getDuration();
        inner->stop();
        inner->startWithTarget(getTarget());
        // The duration is read after the restart, as an action may choose its length when it
        // starts. A round of no length would use up none of the time, and the loop would not end.
        if (inner->getDuration() <= 0 || left < kEndToleranceSeconds) break;
        inner->step(left);
    }
}

}  // namespace marevo

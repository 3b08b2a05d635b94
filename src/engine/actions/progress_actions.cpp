/*
 * Moves the percentage of a node that implements HasPercentage in a straight line over the
 * action's duration. Starting an action looks up that interface on the node, and each update
 * writes through the pointer found. ProgressTo differs in taking its start value from the node at
 * that moment.
 */
#include "engine/actions/progress_actions.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace marevo {

ProgressFromTo* ProgressFromTo::create(float seconds, float fromPercentage, float toPercentage) {
    return makeInit<ProgressFromTo>(seconds, fromPercentage, toPercentage);
}

bool ProgressFromTo::init(float seconds, float fromPercentage, float toPercentage) {
    _from = fromPercentage;
    _to = toPercentage;
    return initWithDuration(seconds);
}

ProgressFromTo* ProgressFromTo::clone() const { return create(getDuration(), _from, _to); }

ProgressFromTo* ProgressFromTo::reverse() const { return create(getDuration(), _to, _from); }

void ProgressFromTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Null for a node that does not also derive from HasPercentage; update then does nothing.
    _shown = dynamic_cast<HasPercentage*>(target);
    if (!_shown) logError("a progress action runs on the node \"{}\", which shows no percentage", target->getName());
}

void ProgressFromTo::update(float progress) {
    if (!_target || !_shown) return;
    // From 20 to 80, a progress of 0.25 shows 35.
    _shown->setPercentage(progress >= 1 ? _to : _from + (_to - _from) * progress);
}

ProgressTo* ProgressTo::create(float seconds, float percentage) { return makeInit<ProgressTo>(seconds, percentage); }

// The 0 is a placeholder that startWithTarget replaces with what the node shows.
bool ProgressTo::init(float seconds, float percentage) { return ProgressFromTo::init(seconds, 0, percentage); }

ProgressTo* ProgressTo::clone() const { return create(getDuration(), _to); }

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    if (_shown) _from = _shown->getPercentage();
}

}  // namespace marevo

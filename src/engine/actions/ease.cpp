/*
 * Passes its own progress through a curve and hands the result to an inner action that it starts
 * and stops along with itself.
 */
#include "engine/actions/ease.h"

namespace marevo {

Ease* Ease::create(IntervalAction* inner, Easing easing) { return create(inner, easing, defaultParameter(easing)); }

Ease* Ease::create(IntervalAction* inner, Easing easing, float parameter) {
    return makeInit<Ease>(inner, easing, parameter);
}

bool Ease::init(IntervalAction* inner, Easing easing, float parameter) {
    if (!inner || !initWithDuration(inner->getDuration())) return false;
    _inner = inner;
    _easing = easing;
    _parameter = parameter;
    return true;
}

// This makes a plain Ease, so a kind with its own curve needs its own clone and reverse to keep
// it.
Ease* Ease::clone() const { return create(_inner->clone(), _easing, _parameter); }

Ease* Ease::reverse() const {
    IntervalAction* back = _inner->reverse();
    return back ? create(back, reversed(_easing), _parameter) : nullptr;
}

void Ease::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    _inner->startWithTarget(target);
}

void Ease::stop() {
    _inner->stop();
    IntervalAction::stop();
}

// Back and elastic curves leave the range 0 to 1, so the inner action can receive such values:
// BackIn at 0.5 gives about -0.09.
void Ease::update(float progress) { _inner->update(curve(progress)); }

}  // namespace marevo

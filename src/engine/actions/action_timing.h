// What the actions made of actions share about time.
#pragma once

#include <algorithm>

namespace marevo {

/// Steps of 1/60 s add up to a little less than a whole number of seconds in floating point: an inner action whose
/// end lies this close ends in that step and not one later, as an interval action does.
inline constexpr float kEndToleranceSeconds = 1e-4f;

/// How far an inner action of `duration` has come after `seconds` of its parent: from 0 to 1, exactly 1 at its end,
/// and 1 at once for an inner action of zero duration.
inline float innerProgress(float seconds, float duration) {
    if (duration <= 0 || seconds + kEndToleranceSeconds >= duration) return 1;
    return std::max(seconds / duration, 0.f);
}

}  // namespace marevo

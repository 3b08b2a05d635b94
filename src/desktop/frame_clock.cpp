#include "desktop/frame_clock.h"

#include <algorithm>
#include <cmath>

namespace marevo {
namespace {

// Real time, so exactly a sixtieth.
constexpr double kStep = 1.0 / 60;
// A step may start this share of a step early. A display at 60 Hz, whose frames come a little early or late, then
// gets exactly one step every frame instead of none in one and two in the next; on average the rate stays exact.
constexpr double kEarlyShare = 0.25;

}  // namespace

int FrameClock::advance(double seconds) {
    _gathered += std::max(0.0, seconds);
    const int steps = std::max(0, static_cast<int>(std::floor(_gathered / kStep + kEarlyShare)));
    if (steps > kMostStepsPerFrame) {
        _gathered = 0;
        return kMostStepsPerFrame;
    }
    _gathered -= steps * kStep;
    return steps;
}

double FrameClock::untilNextStep() const { return std::max(0.0, (1 - kEarlyShare) * kStep - _gathered); }

}  // namespace marevo

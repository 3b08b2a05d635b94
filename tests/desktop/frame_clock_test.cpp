#include "desktop/frame_clock.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace marevo {
namespace {

int stepsOver(FrameClock& clock, double displayRate, int frames) {
    int steps = 0;
    for (int i = 0; i < frames; ++i) steps += clock.advance(1.0 / displayRate);
    return steps;
}

TEST(FrameClock, GameRunsSixtyStepsASecondWhateverTheDisplaysRate) {
    for (double rate : {30.0, 50.0, 60.0, 75.0, 120.0, 144.0}) {
        FrameClock clock;
        // Ten seconds: at most one step is still gathering at the end.
        EXPECT_NEAR(stepsOver(clock, rate, static_cast<int>(rate * 10)), 600, 1) << rate;
    }
    FrameClock clock;
    EXPECT_EQ(clock.advance(1.0 / 30), 2);
    EXPECT_EQ(clock.advance(1.0 / 120), 0);
    EXPECT_GT(clock.untilNextStep(), 0);
    EXPECT_LE(clock.untilNextStep(), 1.0 / 120);
}

TEST(FrameClock, SixtyHertzDisplayThatJittersGetsOneStepEveryFrame) {
    FrameClock clock;
    constexpr double kJitter = 0.0015;  // seconds, early and late in turn
    for (int frame = 0; frame < 600; ++frame) {
        const double seconds = 1.0 / 60 + (frame % 2 == 0 ? kJitter : -kJitter);
        ASSERT_EQ(clock.advance(seconds), 1) << "frame " << frame;
    }
}

TEST(FrameClock, StallRunsAFewStepsAndDropsTheRest) {
    FrameClock clock;
    EXPECT_EQ(clock.advance(2.5), FrameClock::kMostStepsPerFrame);
    // The rest of it is dropped: the next frame does not race to catch up.
    EXPECT_EQ(clock.advance(1.0 / 60), 1);
    clock.advance(1.0 / 120);
    clock.reset();
    EXPECT_EQ(clock.advance(1.0 / 120), 0);
    EXPECT_EQ(clock.advance(-5), 0);  // a clock that went back is no time at all
}

}  // namespace
}  // namespace marevo

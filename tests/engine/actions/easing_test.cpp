/*
 * Checks the easing curves in two ways. A table pins each curve to values worked out by hand,
 * which catches a wrong formula; a loop over a list of curves then checks rules that don't depend
 * on the formula, such as exact ends and the relation between a curve and its reverse. The last
 * test fixes which curves are partners and which parameters are the defaults. The tests need no
 * scene or clock, as they call plain functions.
 */
#include "engine/actions/easing.h"

#include <gtest/gtest.h>

namespace marevo {
namespace {

// The table lists the parameter before the progress, while ease() takes them the other way round;
// the test below puts them in the right order.
struct Point {
    Easing easing;
    // The exponent for the Rate curves and the period for the Elastic ones; the other entries hold
    // 0. As an example, RateOut with 3 gives 1 - 0.5^3 = 0.875 at half time, and RateInOut with 3
    // gives 0.5 * 0.5^3 = 0.0625 at a quarter.
    float parameter;
    float progress;
    float expected;
};

// Worked out by hand from the closed forms of each curve.
constexpr Point kPoints[] = {
    {Easing::Linear, 0, 0.3f, 0.3f},
    {Easing::RateIn, 2, 0.5f, 0.25f},
    {Easing::RateOut, 3, 0.5f, 0.875f},
    {Easing::RateInOut, 1, 0.25f, 0.25f},
    {Easing::RateInOut, 3, 0.25f, 0.0625f},
    {Easing::SineIn, 0, 0.5f, 0.2928932f},
    {Easing::SineOut, 0, 0.5f, 0.7071068f},
    {Easing::SineInOut, 0, 0.25f, 0.1464466f},
    {Easing::QuadIn, 0, 0.5f, 0.25f},
    {Easing::QuadOut, 0, 0.5f, 0.75f},
    {Easing::QuadInOut, 0, 0.25f, 0.125f},
    {Easing::QuadInOut, 0, 0.75f, 0.875f},
    {Easing::CubicIn, 0, 0.5f, 0.125f},
    {Easing::CubicOut, 0, 0.5f, 0.875f},
    {Easing::CubicInOut, 0, 0.25f, 0.0625f},
    {Easing::QuartIn, 0, 0.5f, 0.0625f},
    {Easing::QuartOut, 0, 0.5f, 0.9375f},
    {Easing::QuartInOut, 0, 0.75f, 0.96875f},
    {Easing::QuintIn, 0, 0.5f, 0.03125f},
    {Easing::QuintOut, 0, 0.5f, 0.96875f},
    {Easing::QuintInOut, 0, 0.25f, 0.015625f},
    {Easing::ExpoIn, 0, 0.5f, 0.03125f},
    {Easing::ExpoOut, 0, 0.5f, 0.96875f},
    {Easing::ExpoInOut, 0, 0.25f, 0.015625f},
    {Easing::CircIn, 0, 0.5f, 0.1339746f},
    {Easing::CircOut, 0, 0.5f, 0.8660254f},
    {Easing::CircInOut, 0, 0.25f, 0.0669873f},
    {Easing::ElasticIn, 0.3f, 0.5f, -0.015625f},
    {Easing::ElasticOut, 0.3f, 0.5f, 1.015625f},
    {Easing::ElasticOut, 0.4f, 0.25f, 1.125f},  // 1 - 2^-2.5 cos(1.25 pi)
    {Easing::ElasticInOut, 0.3f, 0.75f, 1.0078125f},
    {Easing::BackIn, 0, 0.5f, -0.0876975f},
    {Easing::BackOut, 0, 0.5f, 1.0876975f},
    {Easing::BackInOut, 0, 0.25f, -0.0996818f},  // the in-out overshoots 1.525 times as far
    {Easing::BounceIn, 0, 0.5f, 0.234375f},
    {Easing::BounceOut, 0, 0.25f, 0.47265625f},
    {Easing::BounceOut, 0, 0.5f, 0.765625f},
    {Easing::BounceInOut, 0, 0.75f, 0.8828125f},
};

TEST(Easing, EachCurvePassesItsKnownPoints) {
    for (const Point& point : kPoints) {
        // The curve is named by its enum number, so a failure has to be looked up by counting in
        // the declaration of Easing.
        SCOPED_TRACE(testing::Message() << "easing " << static_cast<int>(point.easing) << " at " << point.progress);
        // The tolerance covers float rounding and the seven decimals the expected values are
        // written with. The results may lie outside 0 to 1: BackIn at 0.5 is 0.25 * (2.70158 * 0.5
        // - 1.70158), about -0.0877.
        EXPECT_NEAR(ease(point.easing, point.progress, point.parameter), point.expected, 2e-6f);
    }
}

// Kept by hand: a curve added to Easing is tested below once it is listed here too.
constexpr Easing kAll[] = {
    Easing::Linear,     Easing::RateIn,    Easing::RateOut,    Easing::RateInOut,    Easing::SineIn,  Easing::SineOut,
    Easing::SineInOut,  Easing::QuadIn,    Easing::QuadOut,    Easing::QuadInOut,    Easing::CubicIn, Easing::CubicOut,
    Easing::CubicInOut, Easing::QuartIn,   Easing::QuartOut,   Easing::QuartInOut,   Easing::QuintIn, Easing::QuintOut,
    Easing::QuintInOut, Easing::ExpoIn,    Easing::ExpoOut,    Easing::ExpoInOut,    Easing::CircIn,  Easing::CircOut,
    Easing::CircInOut,  Easing::ElasticIn, Easing::ElasticOut, Easing::ElasticInOut, Easing::BackIn,  Easing::BackOut,
    Easing::BackInOut,  Easing::BounceIn,  Easing::BounceOut,  Easing::BounceInOut,
};

// The ends are compared exactly, with no tolerance, because an eased action should finish on its
// end value and not beside it. Sine or power formulas don't give that by themselves for each
// curve.
TEST(Easing, EveryCurveStartsAndEndsExactlyAndItsReverseRetracesIt) {
    for (const Easing easing : kAll) {
        SCOPED_TRACE(static_cast<int>(easing));
        EXPECT_EQ(ease(easing, 0), 0);
        EXPECT_EQ(ease(easing, 1), 1);
        // Progress outside 0 to 1 is clamped before the curve is applied. The result isn't: Back
        // and Elastic still overshoot in between.
        EXPECT_EQ(ease(easing, -0.5f), 0);
        EXPECT_EQ(ease(easing, 1.5f), 1);
        EXPECT_EQ(reversed(reversed(easing)), easing);
        for (const float t : {0.1f, 0.3f, 0.5f, 0.8f}) {
            // Running a curve backwards means reading it from its end: the reverse at t is 1 minus
            // the curve at 1 - t. For QuadIn at 0.3 that is 1 - 0.7 * 0.7 = 0.51, which is QuadOut
            // at 0.3.
            EXPECT_NEAR(ease(reversed(easing), t), 1 - ease(easing, 1 - t), 2e-6f) << t;
        }
    }
}

// Names the partners outright, which the loop above can't do: there a curve wrongly paired with
// itself would be told only by its values. In-out curves and the line are their own reverse.
TEST(Easing, ReversingSwapsInAndOutAndKeepsTheSymmetricCurves) {
    EXPECT_EQ(reversed(Easing::QuadIn), Easing::QuadOut);
    EXPECT_EQ(reversed(Easing::BounceOut), Easing::BounceIn);
    EXPECT_EQ(reversed(Easing::ElasticInOut), Easing::ElasticInOut);
    EXPECT_EQ(reversed(Easing::Linear), Easing::Linear);
    // The default depends on the family of the curve, not on its direction: a period for Elastic
    // and an exponent for Rate.
    EXPECT_EQ(defaultParameter(Easing::ElasticInOut), kDefaultElasticPeriod);
    EXPECT_EQ(defaultParameter(Easing::RateOut), kDefaultRate);
}

}  // namespace
}  // namespace marevo

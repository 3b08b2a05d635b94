#include "engine/nodes/motion_streak.h"

#include "support/engine_stage.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

using test::EngineStage;
using test::pixelAt;

class MotionStreakTest : public EngineStage {
protected:
    // Half a second of fading, points 10 apart, 20 wide, red, without a texture.
    MotionStreak* streak() {
        MotionStreak* made = MotionStreak::create(0.5f, 10, 20, {255, 0, 0}, nullptr);
        scene()->addChild(made);
        return made;
    }
    // The alpha that the screen holds at a design point.
    uint8_t alphaAt(Vec2 at) {
        const Image frame = Director::instance().captureScreen().value_or(Image{});
        return pixelAt(frame, static_cast<int>(at.x), frame.height - 1 - static_cast<int>(at.y))[3];
    }
};

TEST_F(MotionStreakTest, LaysAPointEachMinimumSegmentAndFadesItOverTheFadeTime) {
    MotionStreak* trail = streak();
    step(3);
    EXPECT_TRUE(trail->getPoints().empty());  // nowhere to start from yet
    trail->setPosition(100, 100);
    step(1);
    ASSERT_EQ(trail->getPoints().size(), 1u);
    trail->setPosition(105, 100);  // closer than the minimum segment
    step(1);
    EXPECT_EQ(trail->getPoints().size(), 1u);
    trail->setPosition(112, 100);
    step(1);
    ASSERT_EQ(trail->getPoints().size(), 2u);
    EXPECT_EQ(trail->getPoints().back().position, Vec2(112, 100));
    EXPECT_NEAR(trail->getPoints().front().state, 1 - 2 / 30.f, 1e-4);

    // The first point was laid 2 steps before the second: it goes 2 steps earlier, each after 30 steps.
    step(27);
    EXPECT_EQ(trail->getPoints().size(), 2u);
    step(1);
    EXPECT_EQ(trail->getPoints().size(), 1u);
    // A head that stands still is laid again once the ribbon has gone: one point, which draws nothing.
    step(2);
    ASSERT_EQ(trail->getPoints().size(), 1u);
    EXPECT_GT(trail->getPoints().front().state, 0.9f);

    trail->reset();
    EXPECT_FALSE(trail->isStartingPositionInitialized());
    step(1);
    EXPECT_TRUE(trail->getPoints().empty());
    EXPECT_EQ(MotionStreak::create(0, 10, 20, {255, 255, 255}, nullptr), nullptr);
}

TEST_F(MotionStreakTest, DrawsARibbonThatIsFaintestAtItsOldEnd) {
    MotionStreak* trail = streak();
    for (int x = 100; x <= 400; x += 20) {
        trail->setPosition(static_cast<float>(x), 300);
        step(1);
    }
    EXPECT_EQ(trail->getMaxPoints(), 32u);
    const uint8_t old = alphaAt({110, 300}), fresh = alphaAt({390, 300});
    EXPECT_GT(fresh, 230);
    EXPECT_LT(old, fresh - 100);
    EXPECT_GT(old, 0);
    EXPECT_GT(alphaAt({250, 308}), 0);  // the ribbon is 20 wide
    EXPECT_EQ(alphaAt({250, 315}), 0);

    step(15);  // a quarter of a second later every point has lost half of what it had
    EXPECT_NEAR(alphaAt({390, 300}), fresh - 128, 12);
    step(16);
    EXPECT_EQ(alphaAt({390, 300}), 0);  // gone
}

}  // namespace
}  // namespace marevo

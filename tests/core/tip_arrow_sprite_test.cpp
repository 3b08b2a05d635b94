/*
 * Checks the hint arrow's animations and the tap hint by stepping frames and reading position,
 * rotation, scale and visibility at chosen moments. Times are given in seconds and turned into
 * frames by at(), sometimes with a few frames to spare. Arrows from the fixture rest at (400,
 * 300), and the checks measure movement from there. The rule behind most of them is that an
 * animation starts from the saved rest state and returns the arrow to it, hidden.
 */
#include "core/tip_arrow_sprite.h"

#include "core/core_stage.h"
#include "engine/scene/layer.h"
#include "support/error_log.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace marevo {
namespace {

constexpr float kNear = 0.05f;

// Frames at 60 per second. Adding a half rounds to the nearest frame, where the cast alone would
// round down: 0.35 seconds gives 21.
int at(float seconds) { return static_cast<int>(seconds * 60 + 0.5f); }

class TipArrowTest : public test::CoreStage {
protected:
    TipArrowSprite* arrow(float rotation) {
        TipArrowSprite* tip = TipArrowSprite::create(nullptr, Vec2(400, 300), rotation, 1);
        EXPECT_NE(tip, nullptr);
        scene()->addChild(tip);
        return tip;
    }
    /// The farthest the arrow gets from its rest place during `seconds`, on each axis.
    Vec2 reach(TipArrowSprite* tip, float seconds) {
        Vec2 most;
        for (int i = 0; i < at(seconds); ++i) {
            step();
            const Vec2 off = tip->getPosition() - Vec2(400, 300);
            // Sizes are compared without sign but stored with it, so the result also tells the
            // direction. Each axis keeps its own extreme, and the two may come from different
            // frames.
            if (std::fabs(off.x) > std::fabs(most.x)) most.x = off.x;
            if (std::fabs(off.y) > std::fabs(most.y)) most.y = off.y;
        }
        return most;
    }
    void shoot(const char* name) {
        // Pictures are written only when the variable names a folder, and no check depends on
        // them.
        if (const char* folder = std::getenv("MAREVO_SHOTS")) {
            if (auto image = Director::instance().captureScreen()) image->save(std::string(folder) + "/" + name);
        }
    }
};

TEST_F(TipArrowTest, ANudgeGoesTenAlongTheArrowsDirectionAndBack) {
    TipArrowSprite* flat = arrow(0);
    EXPECT_FALSE(flat->isVisible());
    EXPECT_EQ(flat->getOpacity(), 0);
    flat->playTipAniNotRapeat(kArrowNudge);
    const Vec2 most = reach(flat, 0.15f + 1.2f);
    EXPECT_NEAR(most.x, -10, kNear);
    EXPECT_NEAR(most.y, 0, kNear);

    TipArrowSprite* upright = arrow(90);
    upright->playTipAniNotRapeat(kArrowNudge);
    // At 0 degrees the nudge goes to (-10, 0) and at 90 degrees to (0, 10), so the same leftward
    // move is turned along with the arrow.
    const Vec2 along = reach(upright, 0.15f + 1.2f);
    EXPECT_NEAR(along.x, 0, kNear);
    EXPECT_NEAR(along.y, 10, kNear) << "turned by 90 degrees it nudges along y";
}

TEST_F(TipArrowTest, ASlideOutMovesTheMoveDistanceAndComesBackAtOnce) {
    TipArrowSprite* tip = arrow(0);
    EXPECT_EQ(tip->getmoveDistance(), -50);
    tip->playTipAniNotRapeat(kArrowSlideOut);
    step();
    EXPECT_TRUE(tip->isVisible());
    const Vec2 most = reach(tip, 1);
    // The margin is wider here because positions are read once a frame and the farthest point can
    // fall between two frames.
    EXPECT_NEAR(most.x, -50, 1) << "50 to the left";
    step(2);
    EXPECT_NEAR(tip->getPositionX(), 400, kNear);
    tip->resetMoveDistance(80);
    // The distance is passed as a positive number but kept negative, since an unturned arrow moves
    // left.
    EXPECT_EQ(tip->getmoveDistance(), -80);
}

TEST_F(TipArrowTest, ThreeRunsOnceLeaveTheArrowHiddenAtRestAndARestartBeginsFromRest) {
    TipArrowSprite* tip = arrow(30);
    // The offset of 15 is kept apart from the rest rotation: the slide-out below shows 30 + 15 =
    // 45, while the arrow still comes to rest at 30.
    tip->correctArrowRotation(15);
    tip->playTipAniNotRapeat(kArrowSwing);
    step(at(0.5f));
    EXPECT_GT(tip->getRotation(), 30.f);
    // Three runs of 1.5 seconds are 270 frames. The half second already stepped and the 5 extra
    // frames make sure the last run is over.
    step(at(3 * 1.5f) + 5);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_NEAR(tip->getRotation(), 30, kNear);
    EXPECT_EQ(tip->getNumberOfRunningActions(), 0u);

    tip->playTipAni(kArrowSlideOut, true, 0, 3, 1);
    step(at(0.6f));
    EXPECT_NEAR(tip->getRotation(), 45, kNear) << "turned by the rotation offset";
    shoot("tip_arrow.png");
    // This interrupts the slide-out halfway. No frame passes before the next checks, so the call
    // itself must restore the rest state.
    tip->playTipAni(kArrowPulse, true, 0, 3, 1);
    EXPECT_EQ(tip->getPosition(), Vec2(400, 300)) << "a new animation starts from the rest state";
    EXPECT_NEAR(tip->getRotation(), 30, kNear);
    step(at(0.35f));
    EXPECT_EQ(tip->getRotation(), 0) << "the pulse stands upright";
    EXPECT_GT(tip->getScaleX(), 1.05f);
    tip->stopTipAni();
    EXPECT_EQ(tip->getScaleX(), 1);
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(TipArrowTest, AJumpGoesThereAndBackAndARepeatWaitsItsInterval) {
    TipArrowSprite* tip = arrow(0);
    tip->playTipAni(kArrowJump, true, 0, 3, 1);
    // After these 2 seconds the jump is at its far end, 300 to the right of its rest place.
    step(at(0.5f + 1.5f) + 2);
    EXPECT_NEAR(tip->getPositionX(), 700, 1);
    step(at(0.5f + 1.5f + 0.5f));
    EXPECT_FALSE(tip->isVisible());
    EXPECT_NEAR(tip->getPositionX(), 400, 1);
    // The interval is 3 seconds, so 2.9 falls just short of it and the 0.2 after it goes past.
    step(at(2.9f));
    EXPECT_FALSE(tip->isVisible()) << "the pause between runs";
    step(at(0.2f));
    EXPECT_TRUE(tip->isVisible());
}

TEST_F(TipArrowTest, AnArrowTakesThePlaceOfALaidOutSprite) {
    Layer* panel = Layer::create();
    scene()->addChild(panel);
    GXSprite* placed = GXSprite::create(TipArrowSprite::kDefaultPicture);
    placed->setPosition(120, 80);
    placed->setRotation(-20);
    panel->addChild(placed, 7);
    // The arrow takes over the sprite's order, position and rotation as its rest state, and the
    // sprite leaves its parent.
    TipArrowSprite* tip = TipArrowSprite::create(placed);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(placed->getParent(), nullptr);
    EXPECT_EQ(tip->getLocalZOrder(), 7);
    EXPECT_EQ(tip->getSavedPosition(), Vec2(120, 80));
    EXPECT_EQ(tip->getSavedRotation(), -20);
    EXPECT_FALSE(tip->isVisible());

    test::ErrorLog log;
    EXPECT_EQ(TipArrowSprite::create("game/general/none_such.png", Vec2(), 0, 1), nullptr);
    EXPECT_FALSE(log.errors.empty());
}

TEST_F(TipArrowTest, TheTapHintShowsAtAPointAfterItsDelayUnlessStopped) {
    TipParticles* hint = TipParticles::create();
    ASSERT_NE(hint, nullptr);
    scene()->addChild(hint);
    EXPECT_FALSE(hint->isVisible());
    hint->playTipDelay(Vec2(500, 400), 1);
    step(at(0.5f));
    hint->stopTipAni();
    // Together 1.5 seconds have passed, more than the delay of 1, so stopping must also cancel a
    // hint that has not appeared yet.
    step(at(1));
    EXPECT_FALSE(hint->isVisible()) << "stopped before its delay";

    hint->playTipDelay(Vec2(500, 400), 0.5f);
    step(at(0.5f) + 2);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->getPosition(), Vec2(500, 400));
    // Being visible is not enough: the emitter needs some time before there are particles to
    // count.
    step(at(1));
    EXPECT_GT(hint->getParticle()->getParticleCount(), 0u);
    shoot("tap_hint.png");

    test::ErrorLog log;
    EXPECT_EQ(TipParticles::create("particles/none_such.plist"), nullptr);
}

}  // namespace
}  // namespace marevo

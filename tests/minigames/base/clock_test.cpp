/*
 * Runs the clock of the minigames on stepped time and checks its stage number, the angle of its
 * hand and the sounds that go with them. The stage is 1 in the first turn, 2 in the second and 3
 * from then on. Calls that come at an awkward moment, such as during a fade or a running turn, get
 * tests of their own.
 */
#include "minigames/base/clock.h"

#include "mg_stage.h"

namespace marevo {
namespace {

class ClockTest : public test::MgStage {
protected:
    // Makes a clock whose hand takes the given seconds for one turn; the tests start it
    // themselves.
    Clock* clock(float turn) {
        Clock* made = Clock::create(scene(), turn);
        EXPECT_NE(made, nullptr);
        scene()->addChild(made);
        return made;
    }
};

TEST_F(ClockTest, TheStageFollowsTheTurnsAndStaysAtThreeAfterTheSecond) {
    Clock* timer = clock(4);
    timer->runClock();
    seconds(3.9f);
    EXPECT_EQ(timer->getClockIndex(), 1);
    // By now 5.9 s have passed, and 5.9 / 4 is just under 1.5.
    seconds(2);  // 1.5 turns
    EXPECT_EQ(timer->getClockIndex(), 2);
    EXPECT_TRUE(sounding("Common:clock_next"));
    EXPECT_FALSE(sounding("Common:clock_start"));
    // At 8.1 s both turns of 4 s are over, and the hand rests at 2 x 360 degrees.
    seconds(2.2f);
    EXPECT_EQ(timer->getClockIndex(), 3);
    EXPECT_FLOAT_EQ(timer->getHand()->getRotation(), 720);
    EXPECT_FALSE(sounding("Common:clock_next"));
    seconds(10);
    EXPECT_EQ(timer->getClockIndex(), 3);
    EXPECT_FLOAT_EQ(timer->getHand()->getRotation(), 720);
}

TEST_F(ClockTest, RunClockFromAGameStartsOnlyTheFirstTurn) {
    Clock* timer = clock(2);
    timer->runClock();
    seconds(1);
    timer->runClock();  // during the first turn
    seconds(1.5f);
    // At 2.5 s the second turn is running. Had the call at 1 s restarted the clock, the first turn
    // would last until 3 s and the stage would still be 1.
    ASSERT_EQ(timer->getClockIndex(), 2);
    timer->runClock();  // during the second: games call it on every move
    timer->runClock();
    // Comes to 4.1 s, just past two turns of 2 s, so the two calls above cost no time either.
    seconds(1.6f);
    EXPECT_EQ(timer->getClockIndex(), 3);
    EXPECT_FLOAT_EQ(timer->getHand()->getRotation(), 720);
}

TEST_F(ClockTest, TickingStartsASixthIntoTheFirstTurn) {
    Clock* timer = clock(20);
    timer->runClock();
    // A sixth of 20 s is 3.33 s, so the checks at 3.3 and 3.4 s lie on either side of it.
    seconds(3.3f);
    EXPECT_FALSE(sounding("Common:clock_start"));
    seconds(0.1f);
    EXPECT_TRUE(sounding("Common:clock_start"));
    // Ending stops the ticking and the hand at once but leaves the stage as it was.
    timer->playEndClockAni();
    EXPECT_FALSE(sounding("Common:clock_start"));
    const float frozen = timer->getHand()->getRotation();
    seconds(2);
    EXPECT_FLOAT_EQ(timer->getHand()->getRotation(), frozen);
    EXPECT_EQ(timer->getClockIndex(), 1);
}

TEST_F(ClockTest, ShowingDuringAFadeIsIgnoredAndHidingStillSilencesTheTicking) {
    Clock* timer = clock(2);
    EXPECT_EQ(timer->getClockLayer()->getOpacity(), 0);
    timer->showClock(false);
    timer->showClock(true);  // ignored: the clock does not start
    seconds(1);
    EXPECT_EQ(timer->getClockLayer()->getOpacity(), 255);
    EXPECT_FALSE(timer->isRunning());

    timer->runClock();
    seconds(2.5f);
    ASSERT_TRUE(sounding("Common:clock_next"));
    timer->hideClock(true);
    timer->hideClock(false);  // during the fade: only the sounds
    EXPECT_FALSE(sounding("Common:clock_next"));
    seconds(1);
    EXPECT_EQ(timer->getClockLayer()->getOpacity(), 0);
    // The clock was in its second turn; once hidden it is back at stage 1 with the hand at zero.
    EXPECT_EQ(timer->getClockIndex(), 1);
    EXPECT_FALSE(timer->isRunning());
    EXPECT_FLOAT_EQ(timer->getHand()->getRotation(), 0);
}

TEST_F(ClockTest, TheEntranceCallsBackWhenItsTimelineHasRun) {
    Clock* timer = clock(2);
    int done = 0;
    timer->playBeignClockAni([&] { ++done; });
    // The entrance must end between 0.4 and 0.6 s.
    seconds(0.4f);
    EXPECT_EQ(done, 0);
    seconds(0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(asked("Common:toolIn"));
}

TEST_F(ClockTest, AClockAtAPlaceStandsOnItsNodeAndIsNullWithoutOne) {
    GXLayerJson* layout = GXLayerJson::create("game/json/m001.json");
    ASSERT_NE(layout, nullptr);
    scene()->addChild(layout);
    Clock* timer = Clock::addAtPlace(layout, "clock_pos", 4, 5);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getParent(), layout);
    EXPECT_EQ(timer->getLocalZOrder(), 5);
    EXPECT_EQ(timer->getPosition(), layout->getSubNode("clock_pos")->getPosition());
    // An unknown place gives no clock at all, rather than one at some default position.
    EXPECT_EQ(Clock::addAtPlace(layout, "no_such_place", 4, 5), nullptr);
}

}  // namespace
}  // namespace marevo

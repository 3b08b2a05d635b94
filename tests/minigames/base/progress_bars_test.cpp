/*
 * Runs the two progress bars against the stepped clock. ProgressDefault is given target
 * percentages and moves to them over some frames, so each test steps the clock before reading it;
 * ProgressVertical fills by itself while it runs. Both report a full bar through a callback, which
 * the tests count to show that it comes once.
 */
#include "minigames/base/progress_bars.h"

#include "mg_stage.h"

namespace marevo {
namespace {

class ProgressTest : public test::MgStage {
protected:
    ProgressDefault* bar() {
        ProgressDefault* made = ProgressDefault::create(scene());
        EXPECT_NE(made, nullptr);
        scene()->addChild(made);
        // Counts into the fixture, which outlives the bar.
        made->setOnProgressComplete([this] { ++_completed; });
        return made;
    }
    int _completed = 0;
};

TEST_F(ProgressTest, TheBarOnlyRisesAndCallsBackASecondAfterItIsFull) {
    ProgressDefault* progress = bar();
    progress->setPercentage(60);
    seconds(0.1f);
    // Lower than the 60 already reached, so this form ignores it; 120 below is cut to 100.
    progress->setPercentage(40);
    seconds(0.1f);
    EXPECT_FLOAT_EQ(progress->getPercentage(), 60);
    progress->setPercentage(120);
    seconds(0.1f);
    EXPECT_FLOAT_EQ(progress->getPercentage(), 100);
    EXPECT_EQ(progress->getState(), kProgressComplete);
    EXPECT_TRUE(asked("Effect:correct01"));
    // With the 0.1 s above this makes 0.95 s since the bar was filled, just short of the second;
    // the next step passes it.
    seconds(0.85f);
    EXPECT_EQ(_completed, 0);
    seconds(0.1f);
    EXPECT_EQ(_completed, 1);
    // Filling a bar that is already full does not call back again.
    progress->setPercentage(100);
    progress->addPercentage(5);
    seconds(2);
    EXPECT_EQ(_completed, 1);
}

TEST_F(ProgressTest, TheSilentFormLowersTheBarSlowly) {
    ProgressDefault* progress = bar();
    // The leading false leaves out the sound and, unlike the plain form, lets the value fall.
    progress->setPercentage(false, 150);
    seconds(1.2f);
    EXPECT_EQ(_completed, 1);
    EXPECT_FALSE(asked("Effect:correct01"));
    progress->setPercentage(false, 0);
    // The fall from 100 is still above 10 after 0.25 s and has ended by 0.55 s.
    seconds(0.25f);
    EXPECT_GT(progress->getPercentage(), 10);
    seconds(0.3f);
    EXPECT_FLOAT_EQ(progress->getPercentage(), 0);
}

TEST_F(ProgressTest, ShowingTwiceIsIgnoredAndHidingWaitsForAFullBar) {
    ProgressDefault* progress = bar();
    progress->showProgress();
    progress->showProgress();
    seconds(0.6f);
    EXPECT_EQ(progress->getState(), kProgressShown);
    EXPECT_TRUE(asked("Common:toolIn"));
    progress->hideProgress();  // not full: stays
    seconds(1);
    EXPECT_EQ(progress->getState(), kProgressShown);
    progress->setPercentage(100);
    seconds(0.1f);
    progress->hideProgress();
    seconds(1);
    EXPECT_EQ(progress->getState(), kProgressHidden);
    progress->resetProgress();
    EXPECT_FLOAT_EQ(progress->getPercentage(), 0);
}

TEST_F(ProgressTest, TheUprightBarFillsInFifteenSecondsOfRunning) {
    ProgressVertical* progress = ProgressVertical::create(scene());
    ASSERT_NE(progress, nullptr);
    scene()->addChild(progress);
    int full = 0;
    progress->setOnProgressComplete([&] { ++full; });
    progress->runProcess();
    seconds(6);
    // 6 s of 15 s is 0.4. One frame adds about 0.0011, so the tolerance allows one frame either
    // way.
    EXPECT_NEAR(progress->getCurRate(), 0.4f, 0.002f);
    progress->pauseProcess();
    seconds(20);
    EXPECT_NEAR(progress->getCurRate(), 0.4f, 0.002f);
    progress->runProcess();
    // The pause added nothing, so the bar stands at 14.9 s here and passes 15 s with the next
    // step.
    seconds(8.9f);
    EXPECT_FALSE(progress->isComplete());
    seconds(0.15f);
    EXPECT_TRUE(progress->isComplete());
    EXPECT_EQ(full, 1);
    progress->runProcess();
    seconds(1);
    EXPECT_FLOAT_EQ(progress->getCurRate(), 1);
}

}  // namespace
}  // namespace marevo

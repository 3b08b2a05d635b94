/*
 * Checks when and in what order the scheduler runs actions, timers, per-step updates and work from
 * other threads. Time moves only through step(), so the tests count steps and need no waiting.
 * Each timer or update is registered for a target address, and timers under a key as well; pausing
 * and unscheduling find them by these.
 */
#include "engine/scene/scheduler.h"

#include "engine/actions/basic_actions.h"
#include "engine/scene/node.h"
#include "support/engine_stage.h"

#include <gmock/gmock.h>

#include <string>
#include <thread>
#include <vector>

namespace marevo {
namespace {

using test::EngineStage;
using ::testing::ElementsAre;

class SchedulerTest : public EngineStage {
protected:
    Scheduler& scheduler() { return Director::instance().getScheduler(); }
};

TEST_F(SchedulerTest, RunsActionsThenTimersThenUpdatesByPriority) {
    std::vector<std::string> order;
    int late = 0, early = 0;
    // The targets' addresses serve only to tell the entries apart. All entries are added in the
    // reverse of the expected order, so registration order can't produce the right result by
    // chance.
    scheduler().scheduleUpdate([&](float) { order.push_back("update 5"); }, &late, 5, false);
    scheduler().scheduleUpdate([&](float) { order.push_back("update -1"); }, &early, -1, false);
    scheduler().schedule([&](float) { order.push_back("timer"); }, &order, 0, false, "t");
    Node* node = Node::create();
    scene()->addChild(node);
    node->runAction(CallFunc::create([&] { order.push_back("action"); }));
    step(1);
    EXPECT_THAT(order, ElementsAre("action", "timer", "update -1", "update 5"));
}

TEST_F(SchedulerTest, IntervalsPassTheTimeSinceTheyLastFired) {
    std::vector<int> firedAt;
    std::vector<float> passed;
    scheduler().schedule(
        [&](float seconds) {
            // Only differences between these counts are compared, so the scheduler's starting
            // count doesn't matter.
            firedAt.push_back(static_cast<int>(scheduler().stepCount()));
            passed.push_back(seconds);
        },
        this, 0.5f, 2, 0, false, "half");
    // 200 steps would hold six intervals of 30, so stopping at three runs shows that the repeat
    // limit works.
    step(200);
    // Two repeats after the first: three runs, each half a second (30 steps) apart.
    ASSERT_EQ(firedAt.size(), 3u);
    EXPECT_EQ(firedAt[1] - firedAt[0], 30);
    EXPECT_EQ(firedAt[2] - firedAt[1], 30);
    for (float p : passed) EXPECT_NEAR(p, 0.5f, 1e-3f);
}

TEST_F(SchedulerTest, OneShotWithoutDelayFiresInTheNextStepAndNeverAgain) {
    int runs = 0;
    scheduler().schedule(
        [&](float) {
            // Scheduled from inside a callback: waits for the step after this one.
            scheduler().scheduleOnce([&](float) { ++runs; }, this, 0, "next");
        },
        this, 0, 0, 0, false, "first");
    step(1);
    EXPECT_EQ(runs, 0);
    step(1);
    EXPECT_EQ(runs, 1);
    step(3);
    EXPECT_EQ(runs, 1);
    // A one-shot that has fired leaves no entry behind.
    EXPECT_FALSE(scheduler().isScheduled("next", this));
}

TEST_F(SchedulerTest, CallbackMayUnscheduleItselfAndOthersOfTheSameStep) {
    int a = 0, b = 0, c = 0;
    scheduler().schedule(
        [&](float) {
            ++a;
            // The timer removes itself while it is running, and also b, which comes after it and
            // is due in this very step.
            scheduler().unschedule("a", this);
            scheduler().unschedule("b", this);
        },
        this, 0, false, "a");
    scheduler().schedule([&](float) { ++b; }, this, 0, false, "b");
    scheduler().scheduleUpdate(
        [&](float) {
            ++c;
            scheduler().unscheduleAllForTarget(&c);
        },
        &c, 0, false);
    step(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0) << "unscheduled earlier in the same step";
    EXPECT_EQ(c, 1);
}

TEST_F(SchedulerTest, PausedTargetWaitsAndThenGoesOn) {
    int runs = 0;
    scheduler().schedule([&](float) { ++runs; }, this, 0, false, "t");
    // Two runs before the pause and one after it make three; the two steps missed are not made up
    // for.
    step(2);
    scheduler().pauseTarget(this);
    step(2);
    scheduler().resumeTarget(this);
    step(1);
    EXPECT_EQ(runs, 3);
}

TEST_F(SchedulerTest, WorkHandedFromAnotherThreadRunsOnTheNextStep) {
    int runs = 0;
    // The join makes sure that the work has been handed over before the check. Only the next step
    // runs it, on the test's own thread, so the counter needs no lock.
    std::thread([&] { scheduler().performInMainThread([&] { ++runs; }); }).join();
    EXPECT_EQ(runs, 0);
    step(1);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace marevo

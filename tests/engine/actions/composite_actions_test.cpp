/*
 * Checks the timetable of actions that hold other actions: when an inner action starts, when it
 * ends, and whether its end value is met exactly at that step. Durations are chosen as whole
 * numbers of steps at sixty a second, and most checks look at the step just before an event and
 * then at the event itself. Calls placed inside the composites count rounds or note the step they
 * came in. One helper action changes its duration at its start, to show that a length read
 * beforehand is not relied on.
 */
#include "engine/actions/composite_actions.h"

#include <vector>

#include "action_fixture.h"
#include "engine/actions/basic_actions.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"

namespace marevo {
namespace {

using CompositeActions = test::ActionTest;

/// A pause that takes the next of its lengths each time it starts.
class PickedDelay final : public DelayTime {
public:
    // The list must not be empty, since its first entry is read here and its size is a divisor
    // later. That entry is read before the list is moved away, and gives the action a duration
    // while composites are built around it.
    static PickedDelay* create(std::vector<float> lengths) {
        PickedDelay* delay = make<PickedDelay>();
        delay->initWithDuration(lengths.front());
        delay->_lengths = std::move(lengths);
        return delay;
    }
    // A clone begins again with the first length, as the position in the list is not carried over.
    PickedDelay* clone() const override { return create(_lengths); }
    void startWithTarget(Node* target) override {
        // Set before the base starts, so the new length holds for this run. With three lengths the
        // starts take entries 0, 1, 2 and then 0 again.
        setDuration(_lengths[_next++ % _lengths.size()]);
        DelayTime::startWithTarget(target);
    }

private:
    std::vector<float> _lengths;
    // Counts starts over the life of the object and is not reset between rounds; that is what
    // makes the rounds differ.
    size_t _next = 0;
};

// A round is 30 steps. The positions are compared exactly at steps 30, 60 and 90: (1, 2) becomes
// (11, -2), (21, -6) and (31, -10), so no rounding may be carried from one round into the next.
TEST_F(CompositeActions, EachRoundOfARepeatEndsExactlyOnItsEndValue) {
    node->setPosition(1, 2);
    run(Repeat::create(MoveBy::create(0.5f, Vec2(10, -4)), 3));
    step(29);
    EXPECT_NE(node->getPosition(), Vec2(11, -2));
    step();
    EXPECT_EQ(node->getPosition(), Vec2(11, -2));
    step(30);
    EXPECT_EQ(node->getPosition(), Vec2(21, -6));
    step(29);
    EXPECT_EQ(running(), 1u);
    step();
    EXPECT_EQ(node->getPosition(), Vec2(31, -10));
    EXPECT_EQ(running(), 0u);
}

// The spawn lasts as long as its longest member, 60 steps. The call comes in step 1, the scale is
// complete at step 30 while the move is halfway at x = 30, and the call is not made again when the
// spawn ends.
TEST_F(CompositeActions, ASpawnEndsEachActionAtItsOwnEnd) {
    int calls = 0;
    run(Spawn::create({MoveBy::create(1, Vec2(60, 0)), ScaleTo::create(0.5f, 2), CallFunc::create([&] { ++calls; })}));
    step();
    EXPECT_EQ(calls, 1);
    step(28);
    EXPECT_LT(node->getScale(), 2);
    step();
    EXPECT_EQ(node->getScale(), 2);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3f);
    step(29);
    EXPECT_EQ(running(), 1u);
    step();
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
    EXPECT_EQ(running(), 0u);
    EXPECT_EQ(calls, 1);
}

// A round is 15 steps, with the call in the last of them. Over 40 rounds even a small error in the
// time handed on from round to round would add up and shift a call by a step.
TEST_F(CompositeActions, ARepeatForeverKeepsTheLengthOfItsRoundsAndNeverEnds) {
    int rounds = 0;
    run(RepeatForever::create(
        Sequence::create({MoveBy::create(0.25f, Vec2(1, 0)), CallFunc::create([&] { ++rounds; })})));
    for (int round = 1; round <= 40; ++round) {
        step(14);
        EXPECT_EQ(rounds, round - 1);
        step();
        EXPECT_EQ(rounds, round);
    }
    EXPECT_NEAR(node->getPositionX(), 40, 1e-3f);
    EXPECT_EQ(running(), 1u);
}

TEST_F(CompositeActions, AChainOfRepeatsAndSpawnsKeepsItsTimetable) {
    node->setOpacity(255);
    bool called = false;
    // The repeat takes steps 1 to 12 and the spawn 13 to 24. At step 18 the spawn's move is done
    // but its fade is halfway, and the call must wait for the fade at step 24.
    run(Sequence::create({Repeat::create(MoveBy::create(0.1f, Vec2(1, 0)), 2),
                          Spawn::create({FadeOut::create(0.2f), MoveBy::create(0.1f, Vec2(0, 1))}),
                          CallFunc::create([&] { called = true; })}));
    step(12);
    EXPECT_EQ(node->getPosition(), Vec2(2, 0));
    step(6);
    EXPECT_EQ(node->getPosition(), Vec2(2, 1));
    EXPECT_GT(node->getOpacity(), 0);
    step(5);
    EXPECT_FALSE(called);
    step();
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_TRUE(called);
    EXPECT_EQ(running(), 0u);
}

// Rounds without a duration can't be told apart by time, so they are run through at once and the
// action ends, with no call left for later steps.
TEST_F(CompositeActions, ARepeatOfInstantActionsDoesThemAllInOneStep) {
    int calls = 0;
    run(Repeat::create(CallFunc::create([&] { ++calls; }), 3));
    step();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(running(), 0u);
    step(5);
    EXPECT_EQ(calls, 3);
}

TEST_F(CompositeActions, APauseThatPicksItsLengthAtItsStartIsWaitedInFullEveryRound) {
    std::vector<int> calls;
    int steps = 0;
    run(RepeatForever::create(
        Sequence::create({PickedDelay::create({0.5f, 1, 0.25f}), CallFunc::create([&] { calls.push_back(steps); })})));
    // The counter goes up after step() returns, so a call notes the number of steps completed
    // before its own. Pauses of 30, 60 and 15 steps end in steps 30, 90 and 105, noted as 29, 89
    // and 104.
    for (; steps < 106; ++steps) step();
    EXPECT_EQ(calls, (std::vector<int>{29, 89, 104}));
}

TEST_F(CompositeActions, ACallMayStopTheRepeatItIsIn) {
    int calls = 0;
    Action* forever = nullptr;
    // The call reads the pointer through a reference, steps later, when run() has long returned
    // and filled it in. That is why the variable is declared first.
    forever = run(RepeatForever::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] {
                                                              if (++calls == 2) node->stopAction(forever);
                                                          })})));
    // 60 steps would have room for ten rounds of six; the second call ends it at step 12.
    step(60);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(running(), 0u);

    Action* repeat = nullptr;
    int more = 0;
    // The same from inside a repeat with a count: stopped in the first of its five rounds, it must
    // not go on to the second.
    repeat = run(Repeat::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] {
                                                      ++more;
                                                      node->stopAction(repeat);
                                                  })}),
                                5));
    step(60);
    EXPECT_EQ(more, 1);
}

}  // namespace
}  // namespace marevo

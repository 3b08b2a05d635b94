/*
 * Checks how actions run, end and are stopped while the game goes on in steps of a sixtieth of a
 * second. A test puts actions on a node, calls step() for a number of steps, then looks at the
 * progress a Probe recorded, at what callbacks noted or at the node's count of running actions.
 * Several tests change the node or its actions from inside a callback, that is, while those very
 * actions are being run. Where lifetime matters, the autorelease pool is drained first.
 */
#include "engine/actions/action_manager.h"

#include "engine/actions/basic_actions.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"
#include "support/engine_stage.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

namespace marevo {
namespace {

using test::EngineStage;

// Records the progress it is given.
class Probe final : public IntervalAction {
public:
    // The vector is borrowed and has to outlive the probe. A clone writes to the same one, so the
    // records of both come together there.
    static Probe* create(float seconds, std::vector<float>* seen) {
        Probe* probe = make<Probe>();
        probe->initWithDuration(seconds);
        probe->_seen = seen;
        return probe;
    }
    Probe* clone() const override { return create(_duration, _seen); }
    void update(float progress) override { _seen->push_back(progress); }

private:
    std::vector<float>* _seen = nullptr;
};

class ActionTest : public EngineStage {
protected:
    // The scene keeps the node alive, so the plain pointer is good for as long as the node stays
    // in the tree.
    Node* runningNode() {
        Node* node = Node::create();
        scene()->addChild(node);
        return node;
    }
};

TEST_F(ActionTest, OneSecondEndsAtItsSixtiethStepAndZeroDurationAtItsFirst) {
    Node* node = runningNode();
    std::vector<float> second, instant;
    node->runAction(Probe::create(1, &second));
    node->runAction(Probe::create(0, &instant));
    step(59);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    ASSERT_EQ(instant.size(), 1u);
    // With no duration to divide by, the action goes straight to its end: a single update, with
    // progress 1.
    EXPECT_EQ(instant[0], 1);
    step(1);
    ASSERT_EQ(second.size(), 60u);
    EXPECT_EQ(second.back(), 1);
    // Index 29 is the thirtieth step, and 30 of 60 steps is half way.
    EXPECT_NEAR(second[29], 0.5f, 1e-4f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceCarriesLeftoverTimeAndRunsZeroDurationStepsTogether) {
    Node* node = runningNode();
    std::vector<int> calledAt;
    auto mark = [&] { calledAt.push_back(static_cast<int>(Director::instance().getScheduler().stepCount())); };
    const int start = static_cast<int>(Director::instance().getScheduler().stepCount());
    node->runAction(Sequence::create({CallFunc::create(mark), DelayTime::create(0.5f), CallFunc::create(mark),
                                      CallFunc::create(mark), DelayTime::create(0.25f), CallFunc::create(mark)}));
    step(60);
    ASSERT_EQ(calledAt.size(), 4u);
    EXPECT_EQ(calledAt[0] - start, 1);
    // Callbacks take no time, so the delays count from the first step: 0.5 s is 30 steps, and 0.75
    // s in all is 45. A step lost at each change of action would make these numbers larger.
    EXPECT_EQ(calledAt[1] - start, 30);
    EXPECT_EQ(calledAt[2], calledAt[1]);
    EXPECT_EQ(calledAt[3] - start, 45);
}

TEST_F(ActionTest, CallbackMayRemoveItsOwnNode) {
    Node* node = runningNode();
    WeakRef<Node> watch(node);
    bool after = false;
    node->runAction(Sequence::create(
        {CallFunc::create([node] { node->removeFromParent(); }), CallFunc::create([&] { after = true; })}));
    // Lets go of what create() left in the pool, so that leaving the parent can end the node's
    // life.
    drainAutoreleasePool();
    step(2);
    EXPECT_EQ(watch.get(), nullptr) << "gone once the step let go of it";
    EXPECT_FALSE(after) << "cleanup stopped the rest of the sequence";
}

TEST_F(ActionTest, CallbackMayStopItsOwnAction) {
    Node* node = runningNode();
    int later = 0;
    // Captured by reference, because the pointer is known only once runAction() has returned. The
    // callback first runs in a later step, when it is set.
    Action* sequence = nullptr;
    sequence = node->runAction(
        Sequence::create({CallFunc::create([&] { node->stopAction(sequence); }), CallFunc::create([&] { ++later; })}));
    step(3);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ReparentingWithoutCleanupFromItsOwnCallbackKeepsTheActionRunning) {
    Node* first = runningNode();
    Node* second = runningNode();
    Node* guest = Node::create();
    first->addChild(guest);
    int arrived = 0;
    guest->runAction(Sequence::create({CallFunc::create([&] {
                                           // Leaving the first parent drops that parent's
                                           // reference, and the pool is already drained. Without
                                           // this hold the node could be destroyed before the
                                           // second parent takes it.
                                           RefPtr<Node> hold(guest);
                                           // False means no cleanup, which would stop the node's
                                           // actions, this sequence among them.
                                           guest->removeFromParent(false);
                                           second->addChild(guest);
                                       }),
                                       DelayTime::create(2 * kStepSeconds), CallFunc::create([&] { ++arrived; })}));
    drainAutoreleasePool();
    step(4);
    EXPECT_EQ(guest->getParent(), second);
    EXPECT_EQ(arrived, 1);
}

TEST_F(ActionTest, TagsMayRepeat) {
    Node* node = runningNode();
    for (int i = 0; i < 3; ++i) node->runAction(DelayTime::create(1))->setTag(7);
    node->runAction(DelayTime::create(1))->setTag(8);
    node->stopActionByTag(7);
    // Stopping by tag takes one action at a time: of the four, two with tag 7 and the one with tag
    // 8 are left.
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_NE(node->getActionByTag(8), nullptr);
}

TEST_F(ActionTest, CloneAndReverseMakeFreshActions) {
    std::vector<float> seen;
    RefPtr<Sequence> sequence = Sequence::create({DelayTime::create(0.1f), Probe::create(0.2f, &seen)});
    EXPECT_EQ(sequence->reverse(), nullptr) << "the probe has no reverse";
    RefPtr<Sequence> copy = sequence->clone();
    EXPECT_NE(copy.get(), sequence.get());
    EXPECT_NEAR(copy->getDuration(), 0.3f, 1e-6f);
    Node* node = runningNode();
    node->runAction(sequence.get());
    node->runAction(copy.get());
    step(18);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Original and copy each end with progress exactly 1 in the shared record. 0.1 s and 0.2 s
    // make 18 steps, so both are done by now.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1.f), 2);
}

TEST_F(ActionTest, SpeedRunsTheInnerActionFaster) {
    Node* node = runningNode();
    std::vector<float> seen;
    node->runAction(Speed::create(Probe::create(1, &seen), 2));
    // At twice the speed, one second of the inner action fits into 30 steps.
    step(30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(seen.back(), 1);
}

TEST_F(ActionTest, ActionsOfANodeOutsideTheSceneWait) {
    // Held here, since the node has no parent yet to keep it alive.
    RefPtr<Node> node = Node::create();
    std::vector<float> seen;
    node->runAction(Probe::create(1, &seen));
    step(10);
    EXPECT_TRUE(seen.empty());
    scene()->addChild(node.get());
    step(10);
    // Ten and not twenty: the steps spent outside the scene are not caught up.
    EXPECT_EQ(seen.size(), 10u);
}

}  // namespace
}  // namespace marevo

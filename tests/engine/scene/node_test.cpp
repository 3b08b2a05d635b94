/*
 * Checks how nodes are placed, ordered and tinted, and what happens to them when they enter or
 * leave a scene. The fixture's scene is already running, so a node added under it enters at once
 * and one removed from it leaves at once, while a tree outside it stays idle. Transform tests read
 * matrices and conversions directly; life-cycle tests record hook calls in a journal; timer and
 * action tests move time on with step().
 */
#include "engine/scene/node.h"

#include "engine/actions/basic_actions.h"
#include "engine/scene/scheduler.h"
#include "support/engine_stage.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace marevo {
namespace {

using test::EngineStage;
using ::testing::ElementsAre;

// Turned and scaled points come from float sines and cosines, so exact comparison would be too
// strict.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class NodeTest : public EngineStage {};

TEST_F(NodeTest, PlacesContentByAnchorScaleAndClockwiseRotation) {
    // Each case maps a point in the node's own space, measured from its lower left corner, to the
    // place it must take in the parent's space.
    struct Case {
        const char* what;
        Vec2 anchor;
        bool ignoreAnchor;
        float scaleX, scaleY, rotationX, rotationY;
        Vec2 local, parent;
    };
    // A node of 100 x 50 at (200, 300).
    const Case cases[] = {
        {"origin at the position when the anchor is zero", {0, 0}, false, 1, 1, 0, 0, {0, 0}, {200, 300}},
        {"the anchor sits at the position", {0.5f, 0.5f}, false, 1, 1, 0, 0, {50, 25}, {200, 300}},
        {"ignoring the anchor puts the origin there", {0.5f, 0.5f}, true, 1, 1, 0, 0, {0, 0}, {200, 300}},
        {"scale about the anchor", {0.5f, 0.5f}, false, 2, 3, 0, 0, {100, 50}, {300, 375}},
        {"negative scale mirrors", {0, 0}, false, -1, 1, 0, 0, {10, 0}, {190, 300}},
        {"rotation turns clockwise", {0, 0}, false, 1, 1, 90, 90, {10, 0}, {200, 290}},
        {"the y angle alone turns the x axis", {0, 0}, false, 1, 1, 0, 90, {10, 0}, {200, 290}},
        {"the x angle alone turns the y axis", {0, 0}, false, 1, 1, 90, 0, {0, 10}, {210, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = Node::create();
        node->setContentSize(Size(100, 50));
        node->setAnchorPoint(c.anchor);
        node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        node->setPosition(200, 300);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        // Equal angles make a plain rotation. The x angle alone turns only the y axis: (0, 10)
        // becomes (10, 0) and lands at (210, 300).
        node->setRotationSkewX(c.rotationX);
        node->setRotationSkewY(c.rotationY);
        // Anchor comes off first, then scale and rotation, then the position is added. For "scale
        // about the anchor", (100, 50) is (50, 25) from the anchor, becomes (100, 75) and lands at
        // (300, 375).
        expectNear(node->getNodeToParentTransform().apply(c.local), c.parent);
    }
}

TEST_F(NodeTest, ConvertsBetweenNodeAndWorldThroughScaledAndTurnedParents) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    parent->setRotation(90);
    Node* child = Node::create();
    child->setContentSize(Size(10, 10));
    child->setAnchorPoint(kAnchorMiddle);
    child->setPosition(20, 0);
    parent->addChild(child);
    scene()->addChild(parent);

    // (20, 0) under the parent is 40 to the right, turned clockwise: 40 down.
    expectNear(child->convertToWorldSpaceAR(Vec2()), Vec2(100, 60));
    // The AR forms measure from the anchor, here the child's middle; the plain forms on the next
    // line measure from its lower left corner.
    expectNear(child->convertToNodeSpaceAR(Vec2(100, 60)), Vec2());
    expectNear(child->convertToNodeSpace(child->convertToWorldSpace(Vec2(3, 7))), Vec2(3, 7));
    // The box is in the parent's space, so the parent's own scale and turn don't count: (20, 0)
    // less half the size gives (15, -5), and the width stays 10.
    const Rect box = child->getBoundingBox();
    expectNear(box.origin, Vec2(15, -5));
    EXPECT_NEAR(box.size.width, 10, 1e-3f);
}

// Writes every life-cycle call into a shared journal.
class Journal : public Node {
public:
    // The node only points at the journal, so the vector must outlive every hook call, those of
    // leaving included.
    static Journal* create(std::vector<std::string>* journal, std::string name) {
        Journal* node = make<Journal>();
        node->_journal = journal;
        node->setName(std::move(name));
        return node;
    }
    // Each hook writes before it calls the base, which passes the call on to the children; that
    // puts a parent's line ahead of its child's.
    void onEnter() override {
        _journal->push_back(getName() + ".enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        _journal->push_back(getName() + ".entered");
        Node::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        _journal->push_back(getName() + ".leaving");
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        _journal->push_back(getName() + ".exit");
        Node::onExit();
    }
    void cleanup() override {
        _journal->push_back(getName() + ".cleanup");
        Node::cleanup();
    }

private:
    std::vector<std::string>* _journal = nullptr;
};

TEST_F(NodeTest, ChildAddedToRunningSceneEntersAtOnceAndLeavesInOrder) {
    std::vector<std::string> journal;
    Journal* parent = Journal::create(&journal, "parent");
    parent->addChild(Journal::create(&journal, "child"));
    EXPECT_TRUE(journal.empty()) << "nothing runs outside a scene";

    // Each phase runs through parent and child before the next begins. Removal without an argument
    // also cleans up, which gives the last two lines.
    scene()->addChild(parent);
    parent->removeFromParent();
    EXPECT_THAT(journal, ElementsAre("parent.enter", "child.enter", "parent.entered", "child.entered", "parent.leaving",
                                     "child.leaving", "parent.exit", "child.exit", "parent.cleanup", "child.cleanup"));
}

TEST_F(NodeTest, HooksWorkOnANodeWithoutParent) {
    std::vector<std::string> journal;
    RefPtr<Journal> loose = Journal::create(&journal, "loose");
    // Called by hand, onEnter and onExit set off neither the transition hooks nor cleanup, so just
    // two lines are written.
    loose->onEnter();
    loose->onExit();
    EXPECT_THAT(journal, ElementsAre("loose.enter", "loose.exit"));
}

TEST_F(NodeTest, NodeRemovedWithoutCleanupGetsItsUpdatesAndActionsBackWhenAddedAgain) {
    // The RefPtr keeps the guest alive during the steps it spends outside any parent.
    RefPtr<Node> guest = Node::create();
    int timerRuns = 0, calls = 0;
    scene()->addChild(guest.get());
    guest->schedule([&](float) { ++timerRuns; }, "tick");
    // The delay lasts three steps, of which only one passes before the guest is taken out.
    guest->runAction(Sequence::create({DelayTime::create(3 * kStepSeconds), CallFunc::create([&] { ++calls; })}));
    step(1);
    EXPECT_EQ(timerRuns, 1);

    // Passing false keeps timers and actions with the node, merely halted.
    guest->removeFromParent(false);
    step(5);
    EXPECT_EQ(timerRuns, 1) << "waits while outside the scene";
    EXPECT_EQ(calls, 0);

    Node* next = Node::create();
    scene()->addChild(next);
    // The guest comes back under another parent, so what it kept belongs to the node itself and
    // not to its old place.
    next->addChild(guest.get());
    // One step before and two now make three, enough for the delay to end. Had it begun anew,
    // calls would still be 0.
    step(2);
    EXPECT_EQ(timerRuns, 3);
    EXPECT_EQ(calls, 1);
}

TEST_F(NodeTest, DyingParentClearsTheParentLinkOfChildrenThatLiveOn) {
    RefPtr<Node> child = Node::create();
    {
        RefPtr<Node> parent = Node::create();
        parent->addChild(child.get());
        ASSERT_EQ(child->getParent(), parent.get());
        // Drops the pool's hold on the parent, so that the RefPtr is the last one and the parent
        // dies at the closing brace. The child lives on through its own RefPtr.
        drainAutoreleasePool();
    }
    EXPECT_EQ(child->getParent(), nullptr);
    scene()->addChild(child.get());
    EXPECT_EQ(child->getParent(), scene());
}

TEST_F(NodeTest, CleanupEndsActionsAndTimers) {
    Node* node = Node::create();
    scene()->addChild(node);
    int runs = 0;
    node->schedule([&](float) { ++runs; }, "tick");
    // Ten seconds would be far from over, so only the cleanup can have ended this action.
    node->runAction(DelayTime::create(10));
    node->removeFromParent(true);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(node->isScheduled("tick"));
}

TEST_F(NodeTest, CascadesOpacityAndColourOnlyWhereAsked) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->setOpacity(128);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128) << "no cascading by default";

    parent->setCascadeOpacityEnabled(true);
    // Displayed opacity is the product over 255: 128 * 128 / 255 = 64.25, shown as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->setCascadeColorEnabled(true);
    parent->setColor({255, 0, 128});
    child->setColor({128, 255, 255});
    // Each channel is multiplied by the parent's: 128 * 255 / 255 = 128, 255 * 0 / 255 = 0 and 255
    // * 128 / 255 = 128.
    EXPECT_EQ(child->getDisplayedColor(), (Color3{128, 0, 128}));
    parent->setCascadeOpacityEnabled(false);
    // The child's own opacity is kept apart from the displayed one, so it comes back once
    // cascading stops.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, SortsChildrenByLocalZThenArrival) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    // a and c share z 1, so only arrival decides between them; b has the lower z and goes first
    // although it was added second.
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    parent->sortAllChildren();
    EXPECT_THAT(parent->getChildren(), ElementsAre(b, a, c));
    a->setLocalZOrder(1);  // a reorder counts as a new arrival
    parent->sortAllChildren();
    EXPECT_THAT(parent->getChildren(), ElementsAre(b, c, a));
}

}  // namespace
}  // namespace marevo

/*
 * Runs the shared behaviour of framework nodes on a real scene: fades, saved properties, enabled
 * and grey states, clones, followers, scale conversion, user data and ready-made actions. Each
 * test builds a small tree under the scene, starts a call and drives time with step(), since timed
 * effects move on only as frames run. Checks made before any step prove what a call does at once,
 * and those after it prove what the action left behind. Plain engine nodes are mixed in where the
 * framework treats them differently from its own.
 */
#include "framework/framework_stage.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/nodes/gx_sprite_shader.h"

#include "engine/render/program.h"
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

// Half a second is 30 steps. Several tests wait 31, so that an action of that length has surely
// finished before its result is read.
constexpr int kSecond = 60;  // steps

class NodeBehaviourTest : public test::FrameworkStage {
protected:
    void SetUp() override {
        FrameworkStage::SetUp();
        picture("dot.png", 10, 10, {255, 255, 255, 255});
    }
    // The parent keeps the node alive, so the returned pointer is good only while the node stays
    // in the tree. A test that takes its node out must hold a RefPtr or WeakRef.
    GXSprite* sprite(Node* parent, Vec2 at = Vec2()) {
        GXSprite* node = GXSprite::create("dot.png");
        node->setPosition(at);
        parent->addChild(node);
        return node;
    }
};

TEST_F(NodeBehaviourTest, AFadeInWithoutCascadingShowsAndFadesTheTreeToItsDepth) {
    GXLayer* layer = GXLayer::create();
    scene()->addChild(layer);
    GXSprite* node = sprite(layer);
    // Without cascading, a parent's opacity does not reach its children, so the fade has to set
    // the opacity of each node itself, and getOpacity() shows whether it did.
    node->setCascadeOpacityEnabled(false);
    GXSprite* child = sprite(node);
    child->setCascadeOpacityEnabled(false);
    GXSprite* grandchild = sprite(child);
    // All three start hidden, so whatever is visible at the end was shown by the fade. Depth 1
    // reaches the node and its child, while the grandchild, at depth 2, gets its opacity back but
    // stays hidden.
    for (Node* n : std::initializer_list<Node*>{node, child, grandchild}) n->setVisible(false);
    node->runActionFadeIn(0.5f, 0, true, 1, false);
    EXPECT_EQ(grandchild->getOpacity(), 0) << "set transparent at once, all the way down";
    step(kSecond);
    EXPECT_TRUE(node->isVisible());
    EXPECT_TRUE(child->isVisible());
    EXPECT_FALSE(grandchild->isVisible()) << "shown only to the depth asked";
    for (Node* n : std::initializer_list<Node*>{node, child, grandchild}) EXPECT_EQ(n->getOpacity(), 255);
}

TEST_F(NodeBehaviourTest, AFadeOutHidesPlainChildrenAndALoneLayerAfterDelayAndDuration) {
    GXLayer* layer = GXLayer::create();
    layer->setCascadeOpacityEnabled(false);
    scene()->addChild(layer);
    Sprite* plain = Sprite::create("dot.png");
    layer->addChild(plain);
    GXSprite* framework = sprite(layer);
    // Half a second of delay and half a second of fading end after 60 steps. The first check comes
    // at step 30, the others at step 61.
    layer->runActionFadeOut(0.5f, 0.5f, true, 0, false);
    step(kSecond / 2);
    EXPECT_EQ(layer->getOpacity(), 255) << "a layer that does not cascade does not fade itself";
    step(kSecond / 2 + 1);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(plain->isVisible());
    EXPECT_EQ(plain->getOpacity(), 0);
    EXPECT_TRUE(framework->isVisible()) << "depth 0 hides no framework child";
    EXPECT_EQ(framework->getOpacity(), 0);
}

TEST_F(NodeBehaviourTest, SavedPropertiesComeBackAtOnceOrOverTime) {
    GXSprite* node = sprite(scene(), Vec2(10, 20));
    node->setScale(2, 3);
    node->setRotation(30);
    node->setGlobalZOrder(2.7f);
    node->setOpacity(90);
    node->saveCurrentProperties();
    // Every saved property is overwritten here, so the values checked below can come only from the
    // saved ones.
    node->setPosition(500, 500);
    node->setScale(1);
    node->setRotation(0);
    node->setGlobalZOrder(0);
    node->setOpacity(255);
    node->restoreSavedPosition(0);
    node->restoreSavedGlobalZOrder();
    // These three restores run side by side for one second. The position and z-order above are
    // checked before the first step, because they must be back at once.
    node->restoreSavedScale(1);
    node->restoreSavedRotation(1);
    node->restoreSavedOpacity(1);
    EXPECT_EQ(node->getPosition(), Vec2(10, 20));
    EXPECT_EQ(node->getGlobalZOrder(), 2.0f) << "kept as a whole number";
    step(kSecond);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2);
    EXPECT_FLOAT_EQ(node->getScaleY(), 3);
    EXPECT_FLOAT_EQ(node->getRotation(), 30);
    EXPECT_EQ(node->getOpacity(), 90);
}

TEST_F(NodeBehaviourTest, TheStagedRestoreDisablesMovesEnablesAndCalls) {
    GXSprite* node = sprite(scene(), Vec2(10, 20));
    GXSprite* child = sprite(node);
    node->saveCurrentPosition();
    node->setPosition(300, 300);
    int called = 0;
    // Waiting and moving take 0.5 s each. The checks fall at step 1 (children already disabled),
    // step 29 (1 + 28, still in the wait) and step 60 (29 + 31, arrived, enabled again and called
    // once).
    node->restoreSavedPosition(0.5f, false, true, true, 0.5f, [&] { ++called; });
    step(1);
    EXPECT_FALSE(child->isEnabled());
    step(kSecond / 2 - 2);
    EXPECT_EQ(node->getPosition(), Vec2(300, 300)) << "still waiting";
    EXPECT_EQ(called, 0);
    step(kSecond / 2 + 1);
    EXPECT_EQ(node->getPosition(), Vec2(10, 20));
    EXPECT_TRUE(child->isEnabled());
    EXPECT_EQ(called, 1);
}

TEST_F(NodeBehaviourTest, EnabledStatesWalkFrameworkNodesAndStopAtPlainOnes) {
    GXSprite* node = sprite(scene());
    GXSprite* child = sprite(node);
    GXSprite* grandchild = sprite(child);
    Node* plain = Node::create();
    node->addChild(plain);
    GXSprite* underPlain = sprite(plain);

    node->setEnabled(false, true);
    EXPECT_FALSE(grandchild->isEnabled());
    EXPECT_TRUE(underPlain->isEnabled()) << "a plain node ends the walk";

    // Saves the state of the whole walk, which is disabled by now, down to the grandchild.
    node->saveCurrentEnabled(true);
    EXPECT_FALSE(grandchild->getSavedEnabled());
    node->setSavedEnabled(true, true);
    EXPECT_TRUE(child->getSavedEnabled());
    EXPECT_FALSE(grandchild->getSavedEnabled()) << "one level only";
    // The restore goes all the way down and gives each node its own saved value: true for the node
    // and its child, false for the grandchild that setSavedEnabled did not reach.
    node->restoreSavedEnabled(true);
    EXPECT_TRUE(node->isEnabled());
    EXPECT_TRUE(child->isEnabled());
    EXPECT_FALSE(grandchild->isEnabled());
}

TEST_F(NodeBehaviourTest, GreyGoesToFrameworkChildrenAndPlainSpritesEvenWhenTheNodeIsAlreadyGrey) {
    GXSprite* node = sprite(scene());
    Sprite* plain = Sprite::create("dot.png");
    node->addChild(plain);
    GXSprite* child = sprite(node);
    node->setGrayEnabled(true, false);
    EXPECT_EQ(plain->getProgramState(), nullptr);
    // The node is grey already, yet the call must still go on to the children. Returning early on
    // an unchanged state would leave them in colour.
    node->setGrayEnabled(true, true);
    EXPECT_TRUE(child->isGrayEnabled());
    ASSERT_NE(plain->getProgramState(), nullptr);
    EXPECT_EQ(plain->getProgramState()->program(), GXSpriteShaderGray::getShader());
    node->setGrayEnabled(false, true);
    EXPECT_EQ(node->getProgramState(), nullptr);
    EXPECT_EQ(plain->getProgramState(), nullptr);
}

TEST_F(NodeBehaviourTest, ACloneInAnotherNodeCoversTheSameScreenAreaWithTheSourcesZOrder) {
    GXLayer* turned = GXLayer::create();
    turned->setPosition(100, 50);
    turned->setScale(2);
    turned->setRotation(30);
    scene()->addChild(turned);
    GXSprite* source = sprite(turned, Vec2(40, 30));
    source->setLocalZOrder(7);
    source->setScale(1.5f);
    Node* other = Node::create();
    other->setPosition(300, 200);
    other->setScale(0.5f);
    scene()->addChild(other);
    // The source's scale in the world is 2 x 1.5 = 3, so under a parent scaled 0.5 the copy needs
    // a scale of 6 to cover the same area. Passing -99999 leaves the copy with the source's
    // z-order, 7.
    GXBase* copy = source->cloneToNode(other, -99999, true, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->nodeInstance()->getParent(), other);
    EXPECT_EQ(copy->nodeInstance()->getLocalZOrder(), 7);
    const Rect want = source->getContentRectInWorld(), got = copy->getContentRectInWorld();
    EXPECT_NEAR(got.minX(), want.minX(), 0.01);
    EXPECT_NEAR(got.minY(), want.minY(), 0.01);
    EXPECT_NEAR(got.size.width, want.size.width, 0.01);
    EXPECT_NEAR(got.size.height, want.size.height, 0.01);
}

TEST_F(NodeBehaviourTest, AFollowerTracksItsLeaderFreezesWhileItIsAwayAndLetsGoWhenItDies) {
    Node* holder = Node::create();
    holder->setScale(2);
    scene()->addChild(holder);
    RefPtr<GXSprite> leader = sprite(holder, Vec2(10, 10));
    GXSprite* follower = sprite(scene());
    // The leader's (10, 10) under a scale of 2 is (20, 20) in the scene, and the offset makes it
    // (25, 20). The offset is neither scaled by the holder nor turned with the leader.
    follower->followNode(leader, Vec2(5, 0), true, true);
    leader->setRotation(20);
    step();
    EXPECT_EQ(follower->getPosition(), Vec2(25, 20));
    EXPECT_FLOAT_EQ(follower->getScaleX(), 2);
    EXPECT_FLOAT_EQ(follower->getRotation(), 20);

    leader->removeFromParent(false);
    leader->setPosition(50, 50);
    step();
    EXPECT_EQ(follower->getPosition(), Vec2(25, 20)) << "frozen while the leader is out of the scene";
    holder->addChild(leader);
    step();
    EXPECT_EQ(follower->getPosition(), Vec2(105, 100));

    leader->removeFromParent();
    // The leader dies only when this last strong reference is dropped and the pool is drained, so
    // both must come before the step.
    leader.reset();
    drainAutoreleasePool();
    step();  // nothing is read from a leader that is gone
    EXPECT_EQ(follower->getFollowingNode(), nullptr);
    EXPECT_EQ(follower->getPosition(), Vec2(105, 100));
}

TEST_F(NodeBehaviourTest, AScaleBetweenNodesWithAFlattenedSideKeepsTheCurrentScaleOnThatSide) {
    Node* flat = Node::create();
    flat->setScale(0, 2);
    scene()->addChild(flat);
    GXSprite* node = sprite(flat);
    node->setScale(3, 1);
    Node* other = Node::create();
    other->setScale(4);
    scene()->addChild(other);
    // The other node's scale of 4 seen from the flat parent is 4 / 2 = 2 on y. On x it would be 4
    // / 0, so the node's own 3 stays.
    EXPECT_EQ(node->getScaleFromNode(other), Vec2(3, 2));
    Node* flatOther = Node::create();
    flatOther->setScale(1, 0);
    EXPECT_EQ(node->getScaleInNode(flatOther), Vec2(0, 1)) << "0 over 1 on x; y keeps its 1";
}

TEST_F(NodeBehaviourTest, UserDataStartsEmptyAndTheUserObjectIsKeptAlive) {
    GXSprite* node = sprite(scene());
    EXPECT_EQ(node->getUserData(), nullptr) << "games use the engine's user data as a flag";
    EXPECT_EQ(node->getUserTag(), -1);
    // Until setUserRef takes it, only the autorelease pool holds this node. Surviving the drain
    // proves that the user object is retained, and clearing it frees the node at once.
    WeakRef<Node> kept = Node::create();
    node->setUserRef(kept.get());
    drainAutoreleasePool();
    EXPECT_NE(kept.get(), nullptr);
    node->setUserRef(nullptr);
    EXPECT_EQ(kept.get(), nullptr);
}

TEST_F(NodeBehaviourTest, ActionsMoveInAndOutAndRemoveTheirNode) {
    GXSprite* node = sprite(scene(), Vec2(100, 100));
    // The node is hidden and put at its offset, 100 - 50 = 50, at once, even though the move
    // itself waits for its delay.
    node->runActionMoveIn(0.5f, Vec2(-50, 0), 0.5f);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(50, 100));
    step(kSecond);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
    node->runActionMoveOut(0.5f, Vec2(0, 80), 0);
    step(kSecond / 2 + 1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(100, 100)) << "back home, hidden";
    int calls = 0;
    // Three calls 0.1 s apart are over well before the removal after one second, so the removal
    // cuts none of them off.
    node->runActionRepeat(0.1f, 3, [&] { ++calls; });
    WeakRef<Node> gone = node;
    node->runActionDelayRemoveSelf(1);
    step(kSecond + 1);
    drainAutoreleasePool();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(gone.get(), nullptr);
}

}  // namespace
}  // namespace marevo

#include "engine/nodes/parallax_node.h"

#include "support/engine_stage.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

using test::EngineStage;

class ParallaxNodeTest : public EngineStage {
protected:
    Vec2 onScreen(Node* node) { return node->convertToWorldSpace(Vec2()); }
};

TEST_F(ParallaxNodeTest, MovesEachChildByItsRatioOfTheNodesMovement) {
    ParallaxNode* scenery = ParallaxNode::create();
    scene()->addChild(scenery);
    Node* far = Node::create();
    Node* near = Node::create();
    Node* fixed = Node::create();
    scenery->addChild(far, 0, Vec2(0.5f, 1), Vec2(10, 20));
    scenery->addChild(near, 1, Vec2(2, 0), Vec2());
    scenery->addChild(fixed, 2);
    fixed->setPosition(5, 5);
    EXPECT_EQ(scenery->getRatio(far), Vec2(0.5f, 1));
    EXPECT_EQ(scenery->getOffset(far), Vec2(10, 20));

    scenery->setPosition(100, 50);
    step(1);
    EXPECT_EQ(onScreen(far), Vec2(100 * 0.5f + 10, 50 + 20));
    EXPECT_EQ(onScreen(near), Vec2(200, 0));
    EXPECT_EQ(onScreen(fixed), Vec2(105, 55));

    // Ancestors' positions count too: a child stands at the absolute position times its ratio, plus its offset.
    scene()->setPosition(-40, 0);
    step(1);
    EXPECT_EQ(onScreen(far), Vec2(60 * 0.5f + 10, 50 + 20));
    EXPECT_EQ(onScreen(near), Vec2(60 * 2, 0));

    scenery->removeChild(near);
    EXPECT_EQ(scenery->getRatio(near), Vec2());
}

TEST_F(ParallaxNodeTest, TheVisitOffsetKeepsTheSceneryAsOnScreenWhileACaptureMovesTheScene) {
    ParallaxNode* scenery = ParallaxNode::create();
    scene()->addChild(scenery);
    Node* far = Node::create();
    scenery->addChild(far, 0, Vec2(0.5f, 0.5f), Vec2());
    scenery->setPosition(100, 60);
    step(1);
    const Vec2 shown = onScreen(far);
    EXPECT_EQ(shown, Vec2(50, 30));

    // A capture of the rectangle at (200, 0) puts the scene at (-200, 0) and sets the offset against it.
    scene()->setPosition(-200, 0);
    ParallaxNode::setVisitOffset(Vec2(200, 0));
    step(1);
    EXPECT_EQ(onScreen(far), shown - Vec2(200, 0));
    ParallaxNode::setVisitOffset(Vec2());
    step(1);
    EXPECT_EQ(onScreen(far), Vec2(-100 * 0.5f, 30));  // without it the scenery would slide by half the move
}

}  // namespace
}  // namespace marevo

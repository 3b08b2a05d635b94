/*
 * Checks that addTipFinger puts a hidden finger beside a given area, as a child of the area's
 * parent at the area's position. Its position and zero opacity must also be saved, so that a later
 * restore brings back this resting state. A null area gives null.
 */
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "mg_stage.h"
#include "minigames/base/mg_widget.h"

namespace marevo {
namespace {

class TipFingerTest : public test::MgStage {};

TEST_F(TipFingerTest, RestsUnseenOnTheAreaBesideItWithItsRestStateSaved) {
    Node* holder = Node::create();
    scene()->addChild(holder);
    GXLayer* area = GXLayer::create();
    area->setPosition(Vec2(120, 340));
    holder->addChild(area);
    GXSprite* finger = addTipFinger(area, 600);
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->getParent(), holder);
    EXPECT_EQ(finger->getLocalZOrder(), 600);
    EXPECT_EQ(finger->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(finger->getSavedPosition(), Vec2(120, 340));
    EXPECT_EQ(finger->getOpacity(), 0);
    EXPECT_EQ(finger->getSavedOpacity(), 0);
    EXPECT_EQ(addTipFinger(nullptr, 600), nullptr);
}

}  // namespace
}  // namespace marevo

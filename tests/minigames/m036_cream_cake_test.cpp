#include "minigames/m036_cream_cake.h"

#include "base/mg_stage.h"
#include "engine/base/log.h"
#include "engine/render/render_texture.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "minigames/base/rv_common.h"

#include <cmath>
#include <string>

namespace marevo {
namespace {

// The dollop drops and the cream runs out over the cake before the finger may spread it.
constexpr float kCreamReady = 4;

class M036Test : public test::MgStage {
protected:
    M036* game(eGameType dish) { return begin(M036::create(dish), _completed); }
    Vec2 cakeMiddle(M036* mini) const {
        Node* cake = mini->getLayerJson()->getSubNode("board_cream");
        return cake->getParent()->convertToWorldSpace(cake->getPosition());
    }
    /// Spreads cream over the cake in rows, as a finger would, until it is covered.
    void creamAll(M036* mini) {
        const Vec2 middle = cakeMiddle(mini);
        for (float dy = -210; dy <= 210 && mini->isInputAllowed(); dy += 40) {
            const float half = std::sqrt(225.0f * 225.0f - dy * dy);
            touchBegin(1, middle + Vec2(-half, dy));
            for (float x = -half; x <= half; x += 20) {
                touchMove(1, middle + Vec2(x, dy));
                seconds(0.05f);
            }
            touchEnd(1, middle + Vec2(half, dy));
        }
        step();
    }
    /// Drags a node by `by` in steps of `each`, one a frame.
    void drag(Node* node, Vec2 by, float each) {
        Vec2 at = node->getParent()->convertToWorldSpace(node->getPosition());
        touchBegin(2, at);
        const int steps = static_cast<int>(std::ceil(by.length() / each));
        for (int i = 0; i < steps; ++i) {
            at += by * (1.0f / static_cast<float>(steps));
            touchMove(2, at);
            step();
        }
        touchEnd(2, at);
        step();
    }
    GXSprite* sprite(M036* mini, const std::string& name) { return mini->getLayerJson()->getSubSprite(name); }
    int _completed = 0;
};

TEST_F(M036Test, ADishWithoutCreamLogsAnErrorAndEndsAtOnceWithoutPoints) {
    const int errorsBefore = loggedErrorCount();
    M036* mini = game(70);
    EXPECT_EQ(loggedErrorCount(), errorsBefore + 1);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(mini->getScore(), 0);
}

TEST_F(M036Test, CreamGoesOnlyOnTheCakeAtMostOnceEvery50Milliseconds) {
    M036* mini = game(73);
    const Vec2 middle = cakeMiddle(mini);
    touchBegin(1, middle);
    touchMove(1, middle + Vec2(10, 0));
    step();
    EXPECT_EQ(mini->getBubbleCount(), 0) << "no cream before the pool has run out";
    touchEnd(1, middle);
    seconds(kCreamReady);
    ASSERT_TRUE(mini->isInputAllowed());

    // Many moves within one frame leave one dab; after 50 ms the next one.
    touchBegin(1, middle);
    for (int i = 1; i <= 5; ++i) touchMove(1, middle + Vec2(4.0f * i, 0));
    EXPECT_EQ(mini->getBubbleCount(), 1);
    seconds(0.05f);
    touchMove(1, middle + Vec2(6, 0));  // the same cell of the grid
    EXPECT_EQ(mini->getBubbleCount(), 2);
    EXPECT_EQ(M036::getArrayNumberCount(mini->getGrid(), kCellWorked), 1);

    // Leaving the pool, the finger spreads a little longer on the cake's rim, then no more; beside the cake never.
    const Vec2 rim = middle + Vec2(0, 225);
    seconds(0.05f);
    touchMove(1, middle + Vec2(600, 0));
    EXPECT_EQ(mini->getBubbleCount(), 2);
    seconds(0.1f);
    touchMove(1, rim);
    EXPECT_EQ(mini->getBubbleCount(), 3);
    seconds(0.5f);
    touchMove(1, rim + Vec2(-20, 0));
    EXPECT_EQ(mini->getBubbleCount(), 3);
    touchEnd(1, middle);
    step();
    EXPECT_TRUE(mini->isInputAllowed()) << "two dabs cover far less than the square";
    EXPECT_EQ(mini->getCutIndex(), 0);
}

TEST_F(M036Test, EachKnifeCutsOnlyAtItsMarkAndTheLoadedServerRisesSlowly) {
    M036* mini = game(74);
    seconds(kCreamReady);
    creamAll(mini);
    ASSERT_FALSE(mini->isInputAllowed()) << "the cream covers the square";
    seconds(3.6f);  // the cake is baked, the first knife slides in
    ASSERT_TRUE(mini->isInputAllowed());

    // Halfway along its track the knife cuts nothing; sideways it does not move.
    GXSprite* knife = sprite(mini, "cut1_1");
    const float startY = knife->getPositionY();
    drag(knife, Vec2(200, 150), 10);
    EXPECT_EQ(mini->getCutIndex(), 0);
    EXPECT_FLOAT_EQ(knife->getPositionY(), startY);
    for (int cut = 1; cut <= M036::kCuts; ++cut) {
        GXSprite* next = sprite(mini, "cut" + std::to_string(cut) + "_1");
        drag(next, cut <= 2 ? Vec2(900, 0) : Vec2(0, -600), 12);
        EXPECT_EQ(mini->getCutIndex(), 2 * cut);
        seconds(0.6f);
    }
    // Every side has drifted off and faded; the first texture keeps the square.
    seconds(2);
    for (int side = 1; side < M036::kTextures; ++side) EXPECT_FALSE(mini->getTexture(side)->isVisible());
    seconds(0.6f);  // the server slides in

    // Under the cake, then up: too quick a rise is refused once it carries a slice.
    Node* server = mini->getLayerJson()->getSubNode("scraperLayer");
    Node* edge = mini->getLayerJson()->getSubNode("scraperTouchLayer_02");
    const Vec2 middle = cakeMiddle(mini);
    const Vec2 edgeNow = edge->getParent()->convertToWorldSpace(edge->getPosition());
    drag(server, Vec2(middle.x - 65, middle.y - 230) - edgeNow, 20);
    drag(server, Vec2(0, 60), 10);
    ASSERT_EQ(server->getTag(), 1) << "the server has taken a slice";
    const float loadedY = server->getPositionY();
    drag(server, Vec2(0, 25), 25);
    EXPECT_FLOAT_EQ(server->getPositionY(), loadedY);
    drag(server, Vec2(0, 500), 15);
    EXPECT_EQ(mini->getScraped(), 1);
    EXPECT_EQ(_completed, 0);
}

}  // namespace
}  // namespace marevo

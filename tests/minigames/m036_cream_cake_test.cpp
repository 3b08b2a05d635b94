#include "minigames/m036_cream_cake.h"

#include "base/mg_stage.h"
#include "engine/base/log.h"
#include "framework/layout/gx_layer_json.h"
#include "minigames/base/rv_common.h"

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

}  // namespace
}  // namespace marevo

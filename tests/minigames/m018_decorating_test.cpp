#include "minigames/m018_decorating.h"

#include "base/mg_stage.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "minigames/base/exchange.h"

namespace marevo {
namespace {

constexpr float kBoardIn = 2.2f;  // from the beginning until the board has come in and the circle shows
constexpr float kSettle = 0.4f;   // a drop, and the garnish grown back on the board

class M018Test : public test::MgStage {
protected:
    M018* begun(eGameType dish) { return begin(M018::create(dish), _completed); }
    static Vec2 centreOf(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    /// The first garnish that the board shows.
    static Node* garnish(M018* game) {
        for (Node* ware : game->getBoard()->getChildren())
            if (ware->isVisible())
                if (Node* item = ware->getChildByName("decoItem")) return item;
        return nullptr;
    }
    void drop(M018* game, Vec2 at) {
        const Vec2 from = centreOf(garnish(game));
        touchBegin(1, from);
        step();
        touchMove(1, (from + at) / 2);
        step();
        touchMove(1, at);
        step();
        touchEnd(1, at);
        step();
        seconds(kSettle);
    }
    int _completed = 0;
};

TEST_F(M018Test, NineDropsOnTheCirclesScoreNinetyWhichCountsAsTheFullScore) {
    M018* game = begun(42);
    seconds(kBoardIn);
    ASSERT_EQ(game->getPlaces().size(), 9u);
    while (_completed == 0 && game->getHintIndex() < 9) drop(game, centreOf(game->getHintTarget()));
    seconds(2);
    EXPECT_EQ(game->getScoreSum(), 100);
    EXPECT_EQ(game->getScore(), 100);
    EXPECT_EQ(_completed, 1);
    // The circle is hidden before the photograph and stays so.
    EXPECT_FALSE(game->getHintCircle()->isVisible());
}

TEST_F(M018Test, ADropBesideTheFoodScoresNothingAndUsesNoPlace) {
    M018* game = begun(43);
    seconds(kBoardIn);
    EXPECT_EQ(game->getPlateKind(), 2);
    drop(game, Vec2(20, 20));
    EXPECT_EQ(game->getHintIndex(), 0);
    EXPECT_EQ(game->getScoreSum(), 0);
    EXPECT_TRUE(game->isReady());
}

// A swap before the circle has shown: the board comes back ready, and the first drop has a place to be measured by.
TEST_F(M018Test, AnEarlySwapStillLeavesAHintedPlaceForTheFirstDrop) {
    M018* game = begun(42);
    seconds(0.1f);  // long before the circle shows
    ASSERT_NE(game->getHintTarget(), nullptr);
    game->onExchangeButtonClick(nullptr);
    seconds(1.2f);
    EXPECT_EQ(game->getPage(), 2);
    ASSERT_TRUE(game->isReady());
    drop(game, centreOf(game->getHintTarget()));
    EXPECT_EQ(game->getHintIndex(), 1);
    EXPECT_EQ(game->getScoreSum(), 10);
}

}  // namespace
}  // namespace marevo

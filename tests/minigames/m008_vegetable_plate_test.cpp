#include "minigames/m008_vegetable_plate.h"

#include "base/mg_stage.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"

#include <cstdio>
#include <vector>

namespace marevo {
namespace {

// The board slides in two seconds after the beginning and takes half a second; a swap of the board takes a second.
constexpr float kBoardIn = 3;
constexpr float kSwap = 2;

class M008Test : public test::MgStage {
protected:
    M008* begun() {
        M008* game = begin(M008::create(34), _completed);
        seconds(kBoardIn);
        _childrenAtStart = game->getLayerJson()->getChildrenCount();
        return game;
    }
    static Vec2 onScreen(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    static Vec2 ringAt(M008* game, int number) {
        char name[32];
        std::snprintf(name, sizeof name, "hint_circle_%02d", number);
        return onScreen(game->getLayerJson()->getSubNode(name));
    }
    /// A drag in a few steps from one point of the screen to another.
    void drag(Vec2 from, Vec2 to, int id = 1) {
        touchBegin(id, from);
        seconds(0.2f);
        for (int n = 1; n <= 6; ++n) {
            touchMove(id, from + (to - from) * (n / 6.f));
            step();
        }
        touchEnd(id, to);
        seconds(0.5f);
    }
    /// The board's topping of that tag, wherever it lies.
    static GXSprite* topping(M008* game, int tag) { return game->getVegetables()[static_cast<size_t>(tag)]; }
    int _completed = 0;
    size_t _childrenAtStart = 0;
};

TEST_F(M008Test, TheBoardComesInWithTheFirstKindOfToppings) {
    M008* game = begun();
    ASSERT_EQ(game->getVegetables().size(), 4u);
    EXPECT_TRUE(topping(game, 0)->isVisible());
    EXPECT_TRUE(topping(game, 1)->isVisible());
    EXPECT_FALSE(topping(game, 2)->isVisible());
    EXPECT_FALSE(topping(game, 3)->isVisible());
    EXPECT_NEAR(onScreen(game->getBoard()).x,
                Director::instance().getVisibleOrigin().x + Director::instance().getVisibleSize().width - 130, 1);
}

struct Layout {
    const char* what;
    std::vector<int> rings;  // where each of the four toppings is dropped: a ring, or -1 for the pasta between them
    int points;
};

class M008ScoreTest : public M008Test, public ::testing::WithParamInterface<Layout> {};

// Each ring that holds a topping scores 30, each empty one 15; the fourth topping scores the rings at once.
TEST_P(M008ScoreTest, ScoresTheRingsWhenTheFourthToppingLands) {
    M008* game = begun();
    const Vec2 between = (ringAt(game, 0) + ringAt(game, 2)) * 0.5f + Vec2(110, 0);
    for (int n = 0; n < 4; ++n) {
        const int ring = GetParam().rings[static_cast<size_t>(n)];
        EXPECT_EQ(game->getScore(), 0);
        drag(onScreen(topping(game, 0)), ring >= 0 ? ringAt(game, ring) : between);
    }
    EXPECT_TRUE(game->areVegetablesClosed());
    EXPECT_EQ(game->getScore(), GetParam().points) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Rings, M008ScoreTest,
                         ::testing::Values(Layout{"one in each ring", {0, 1, 2, 3}, 120},
                                           Layout{"all in one ring", {1, 1, 1, 1}, 75},
                                           Layout{"none in a ring", {-1, -1, -1, -1}, 60}));

// A tap without a drag, or a drop beside the dish, leaves nothing on the dish and the topping back on its plate.
TEST_F(M008Test, AToppingLetGoBesideTheDishGoesBackToItsPlate) {
    M008* game = begun();
    GXSprite* piece = topping(game, 1);
    const Vec2 home = onScreen(piece);
    touchBegin(1, home);
    seconds(0.2f);
    touchEnd(1, home);
    seconds(1);
    drag(home, Vec2(home.x, 60));
    seconds(1);
    EXPECT_TRUE(game->getPlacedPieces().empty());
    EXPECT_TRUE(piece->isVisible());
    EXPECT_NEAR(onScreen(piece).x, home.x, 1);
    EXPECT_NEAR(onScreen(piece).y, home.y, 1);
    EXPECT_EQ(game->getLayerJson()->getChildrenCount(), _childrenAtStart);
}

// Until the fourth topping lands, one dragged off the dish is thrown away; afterwards it flies back to its place.
TEST_F(M008Test, AToppingDraggedOffTheDishIsThrownAwayOnlyBeforeTheFourth) {
    M008* game = begun();
    drag(onScreen(topping(game, 0)), ringAt(game, 0));
    ASSERT_EQ(game->getPlacedPieces().size(), 1u);
    drag(ringAt(game, 0), Vec2(ringAt(game, 0).x, 40));
    EXPECT_TRUE(game->getPlacedPieces().empty());

    for (int ring = 0; ring < 4; ++ring) drag(onScreen(topping(game, 0)), ringAt(game, ring));
    ASSERT_TRUE(game->areVegetablesClosed());
    GXSprite* placed = game->getPlacedPieces().front();
    const Vec2 where = onScreen(placed);
    drag(where, Vec2(where.x, 40));
    seconds(1);
    EXPECT_EQ(game->getPlacedPieces().size(), 4u);
    EXPECT_NEAR(onScreen(placed).x, where.x, 1);
    EXPECT_NEAR(onScreen(placed).y, where.y, 1);
}

TEST_F(M008Test, TheSwapButtonTurnsTheBoardToTheOtherToppingsAndBack) {
    M008* game = begun();
    drag(onScreen(topping(game, 0)), ringAt(game, 0));
    for (int kind : {1, 0}) {
        game->onExchangeButtonClick(reinterpret_cast<void*>(0));
        game->onExchangeButtonClick(reinterpret_cast<void*>(1));
        seconds(kSwap);
        // The button's turn may end after the board's swap: touch waits for both.
        EXPECT_FALSE(game->isTouchAllowed());
        game->onExchangeButtonClick(reinterpret_cast<void*>(2));
        EXPECT_EQ(game->getBoard()->getTag(), kind);
        for (int tag = 0; tag < 4; ++tag) EXPECT_EQ(topping(game, tag)->isVisible(), tag / 2 == kind) << tag;
        EXPECT_TRUE(game->isTouchAllowed());
    }
    EXPECT_EQ(game->getPlacedPieces().size(), 1u);
}

struct Cheese {
    bool onRing;
    int points;
};

class M008CheeseTest : public M008Test, public ::testing::WithParamInterface<Cheese> {};

// The cheese on the small ring scores 30, beside it on the dish 15; the game completes three seconds later with the
// placed toppings copied for the oven.
TEST_P(M008CheeseTest, TheCheeseOnTheDishEndsTheGame) {
    M008* game = begun();
    for (int ring = 0; ring < 4; ++ring) drag(onScreen(topping(game, 0)), ringAt(game, ring));
    seconds(kSwap);
    GXSprite* cheese = game->getLayerJson()->getSubSprite("food_chesse");
    ASSERT_TRUE(cheese->isVisible());
    const Vec2 ring = ringAt(game, 4);
    drag(onScreen(cheese), GetParam().onRing ? ring : ring + Vec2(0, 110));
    EXPECT_EQ(game->getScore(), 120 + GetParam().points);
    EXPECT_TRUE(game->getCheese()->isVisible());
    seconds(2);
    EXPECT_EQ(_completed, 0);
    seconds(1);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getVegLayer()->getChildrenCount(), 4u);
    EXPECT_FALSE(game->getVegLayer()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Places, M008CheeseTest, ::testing::Values(Cheese{true, 30}, Cheese{false, 15}));

}  // namespace
}  // namespace marevo

#include "minigames/m035_salad_tossing.h"

#include "base/mg_stage.h"
#include "engine/nodes/label.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"

#include <box2d/box2d.h>

namespace marevo {
namespace {

// The intro and the extras take about 1.4 s; the oil and the turner's arrival about 5 s more.
constexpr float kIntro = 2;
constexpr float kOilAndTurner = 7;

class M035Test : public test::MgStage {
protected:
    M035* begun(eGameType dish, std::vector<int> chosen) {
        M035* game = begin(M035::create(dish, chosen), _completed);
        seconds(kIntro);
        return game;
    }
    static Vec2 onScreen(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    void drag(Vec2 from, const std::vector<Vec2>& through) {
        touchBegin(1, from);
        step();
        for (Vec2 point : through) {
            touchMove(1, point);
            step();
        }
        touchEnd(1, through.empty() ? from : through.back());
        seconds(0.5f);
    }
    void pourAll(M035* game) {
        for (int n = 1; n <= 3; ++n) drag(onScreen(game->getFood(n)), {onScreen(game->getBowl())});
    }
    int _completed = 0;
};

TEST_F(M035Test, ExtrasLieInTheBowlByDish) {
    struct Case {
        eGameType dish;
        int bodies;
    };
    for (const Case& c : {Case{50, 0}, Case{51, 4}, Case{53, 6}, Case{54, 15}}) {
        M035* game = begun(c.dish, {0, 1, 2});
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->countPieceBodies(), c.bodies) << c.dish;
        game->removeFromParent();
    }
}

TEST_F(M035Test, EachIngredientPoursItsPiecesAndAShortListTakesTheFirst) {
    M035* game = begun(52, {7});
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getFood(1)->getTag(), 7);
    EXPECT_EQ(game->getFood(2)->getTag(), 0);
    EXPECT_EQ(game->getFood(3)->getTag(), 0);
    // Let go beside the bowl: nothing is poured.
    drag(onScreen(game->getFood(1)), {onScreen(game->getFood(1)) + Vec2(0, -60)});
    EXPECT_EQ(game->countPieceBodies(), 0);
    pourAll(game);
    EXPECT_EQ(game->getFoodsIn(), 3);
    EXPECT_TRUE(game->isReady());
    EXPECT_EQ(game->countPieceBodies(), 3 * game->piecesPerIngredient());
}

// A layout that names no pieces pours none, where the circle would have been divided by nothing.
TEST_F(M035Test, NoPiecesForACountOfNothing) {
    M035* game = begun(50, {0, 1, 2});
    ASSERT_NE(game, nullptr);
    game->getLayerJson()->getSubLabel("totalCount")->setString("0");
    pourAll(game);
    EXPECT_EQ(game->countPieceBodies(), 0);
    EXPECT_TRUE(game->isReady());
}

TEST_F(M035Test, OnlyStirringInsideTheBowlCountsAndTheEndFreesOnlyPieceBodies) {
    M035* game = begun(50, {0, 2, 3});
    ASSERT_NE(game, nullptr);
    // Before the ingredients are in, the turner makes no spoon.
    GXSprite* turner = game->getTurner();
    touchBegin(1, onScreen(turner));
    step();
    EXPECT_FALSE(game->hasSpoon());
    touchEnd(1, onScreen(turner));
    seconds(0.5f);

    pourAll(game);
    seconds(kOilAndTurner);
    const Vec2 middle = onScreen(game->getBowl());
    const Vec2 outside(middle.x, 20);
    // Far outside the bowl nothing counts; tiny moves inside count nothing either.
    std::vector<Vec2> away, tiny;
    for (int n = 0; n < 60; ++n) away.push_back(outside + Vec2(n % 2 ? 200.f : 0.f, 0));
    for (int n = 0; n < 60; ++n) tiny.push_back(middle + Vec2(n * 1.5f, 0));
    drag(onScreen(turner), away);
    EXPECT_EQ(game->getPercentage(), 0);
    touchBegin(1, onScreen(turner));
    step();
    // The spoon's head is read before each move is made: the jump into the bowl counts at the next move.
    for (int n = 0; n < 2; ++n) {
        touchMove(1, middle);
        step();
    }
    const float afterJump = game->getPercentage();
    const float distance = game->getDistance();
    for (Vec2 point : tiny) {
        touchMove(1, point);
        step();
    }
    EXPECT_EQ(game->getPercentage(), afterJump);
    EXPECT_EQ(game->getDistance(), distance);
    touchEnd(1, middle);
    seconds(0.5f);

    // Back and forth across the bowl: each 150 points of movement fill a percent; the oil soaks in by half way.
    std::vector<Vec2> stir;
    for (int n = 0; n < 400; ++n) stir.push_back(middle + Vec2(n % 2 ? 80.f : -80.f, 0));
    const uint8_t oil = game->getOil()->getOpacity();
    touchBegin(1, onScreen(turner));
    step();
    EXPECT_TRUE(game->hasSpoon());
    for (int round = 0; round < 6 && game->getPercentage() < 100; ++round)
        for (Vec2 point : stir) {
            touchMove(1, point);
            step();
        }
    EXPECT_EQ(game->getPercentage(), 100);
    EXPECT_EQ(game->getOil()->getOpacity(), 0);
    EXPECT_GT(oil, 0);
    EXPECT_EQ(_completed, 0);  // nothing ends while the turner is held
    touchEnd(1, middle);
    seconds(3);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), 100);
    EXPECT_EQ(game->countPieceBodies(), 0);
    ASSERT_NE(game->getWorld(), nullptr);
    EXPECT_EQ(game->getWorld()->GetBodyCount(), 1);  // the bowl's own
}

}  // namespace
}  // namespace marevo

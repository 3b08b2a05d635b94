/*
 * Pulls the knife of M047 with simulated touches and checks how deep a pull must go to cut, which
 * way the knife can move and how the cuts end the game. `begun` returns once the knife rests, and
 * `pull` starts each gesture where the knife is at that moment. A new pull therefore has to wait
 * until the knife has sprung back, which is why the tests let time pass between pulls.
 */
#include "minigames/m047_cutting_fruit.h"

#include "base/mg_stage.h"
#include "framework/layout/gx_layer_json.h"

namespace marevo {
namespace {

class M047Test : public test::MgStage {
protected:
    void SetUp() override {
        MgStage::SetUp();
        Director::instance().setRasterizing(false);
    }
    // The fruit in, the knife in and resting.
    M047* begun() {
        M047* game = begin(make<M047>(70), _completed);
        seconds(4);
        return game;
    }
    static Node* knife(M047* game) { return game->getLayerJson()->getSubNode("knife_02"); }
    static Vec2 knifeAt(M047* game) {
        return knife(game)->getParent()->convertToWorldSpace(knife(game)->getPosition());
    }
    // Down at the knife, moved by `by` in steps of at most 4 px, and up unless the finger stays.
    void pull(M047* game, Vec2 by, bool lift = true) {
        const Vec2 from = knifeAt(game);
        touchBegin(1, from);
        step();
        // Rounded up, so that no step is longer than 4 px and the last one lands exactly on `by`:
        // 79 px gives 20 steps of 3.95 px. A zero `by` gives no moves at all.
        const int steps = static_cast<int>(std::ceil(by.length() / 4));
        for (int i = 1; i <= steps; ++i) {
            touchMove(1, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            step();
        }
        if (lift) touchEnd(1, from + by);
        step();
    }
    int _completed = 0;
};

TEST_F(M047Test, APullShortOfTheDepthSpringsBackAndTheDepthCutsWithTheFingerStillDown) {
    M047* game = begun();
    const Vec2 rest = knifeAt(game);
    pull(game, Vec2(0, -79));
    seconds(0.3f);
    EXPECT_EQ(game->getCuts(), 0);
    EXPECT_NEAR(knifeAt(game).y, rest.y, 0.5f);

    pull(game, Vec2(0, -120), false);
    EXPECT_EQ(game->getCuts(), 1);  // the finger has not lifted
    touchEnd(1, rest + Vec2(0, -120));
    seconds(0.3f);
    EXPECT_NEAR(knifeAt(game).y, rest.y, 0.5f);
}

TEST_F(M047Test, TheKnifeMovesOnlyDownAndNeverAboveItsRest) {
    M047* game = begun();
    const Vec2 rest = knifeAt(game);
    touchBegin(1, rest);
    step();
    for (int i = 1; i <= 20; ++i) {
        // Each move goes 6 px right and 3 px up, so one drag tests both the sideways lock and the
        // upper stop.
        touchMove(1, rest + Vec2(6.f * static_cast<float>(i), 3.f * static_cast<float>(i)));
        step();
        EXPECT_NEAR(knifeAt(game).x, rest.x, 0.5f);
        EXPECT_NEAR(knifeAt(game).y, rest.y, 0.5f);
    }
    touchEnd(1, rest + Vec2(120, 60));
    seconds(0.3f);
    pull(game, Vec2(0, -40), false);
    // Below its rest the knife follows the finger one to one, and 40 px is too shallow to cut.
    EXPECT_NEAR(knifeAt(game).y, rest.y - 40, 0.5f);
    touchEnd(1, rest + Vec2(0, -40));
    seconds(0.3f);
    EXPECT_EQ(game->getCuts(), 0);
}

TEST_F(M047Test, TheFruitTurnsAfterEachOfTheFirstThreeCutsAndTheFourthEndsTheGame) {
    M047* game = begun();
    Node* fruit = game->getLayerJson()->getSubNode("fruitLayer");
    for (int cut = 1; cut <= M047::kCuts; ++cut) {
        pull(game, Vec2(0, -100));
        seconds(0.4f);
        EXPECT_EQ(game->getCuts(), cut);
    }
    // Three turns of 45 degrees make 135; a further turn after the last cut would fail here.
    EXPECT_FLOAT_EQ(fruit->getRotation(), 135);
    seconds(2);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), 100);
}

}  // namespace
}  // namespace marevo

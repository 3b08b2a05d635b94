/*
 * Plays M046 with simulated touches on its spoons and checks when a shake counts and how the pace
 * becomes a score. `begun` starts a game, and `spoonAt` turns a spoon node into the world point
 * that the tests touch. One test counts shakes directly; the other plays every spoon at a fixed
 * pace, then reads the score and the completion count.
 */
#include "minigames/m046_scooping_pineapple.h"

#include "base/mg_stage.h"
#include "framework/skeleton/gx_skeleton_animation.h"

namespace marevo {
namespace {

class M046Test : public test::MgStage {
protected:
    void SetUp() override {
        MgStage::SetUp();
        Director::instance().setRasterizing(false);
    }
    M046* begun() {
        M046* game = begin(make<M046>(24), _completed);
        seconds(0.6f);
        return game;
    }
    // `n` counts from 1, as in "spoon_01". The point is worked out from the node's present place,
    // so ask again once the spoon may have moved.
    Vec2 spoonAt(M046* game, int n) {
        Node* spoon = game->getLayerJson()->getSubNode("spoon_0" + std::to_string(n));
        return spoon->getParent()->convertToWorldSpace(spoon->getPosition()) + Vec2(0, 20);
    }
    int _completed = 0;
};

TEST_F(M046Test, ALongDragShakesOnceAndATapShakesOnRelease) {
    M046* game = begun();
    // The first spoon takes a touch while it is still coming in.
    const Vec2 at = spoonAt(game, 1);
    touchBegin(1, at);
    step();
    for (int i = 1; i <= 10; ++i) {
        touchMove(1, at + Vec2(8.f * static_cast<float>(i), 0));
        step();
    }
    // Still busy after 80 px with the finger down: the drag itself has set off the shake, and the
    // release below must not add a second.
    EXPECT_TRUE(game->isBusy());
    touchEnd(1, at + Vec2(80, 0));
    seconds(1);
    EXPECT_EQ(game->getShakes(), 1);
    touchBegin(1, at);
    step();
    seconds(1);
    EXPECT_EQ(game->getShakes(), 1);  // not before the finger lifts
    touchEnd(1, at);
    seconds(1);
    EXPECT_EQ(game->getShakes(), 2);
}

// How long the child waits between two shakes, and what the six spoons then score.
struct Pace {
    float wait;
    int score;
};

class M046Pace : public M046Test, public ::testing::WithParamInterface<Pace> {};

TEST_P(M046Pace, SixSpoonsScoreByTheTurnOfTheClock) {
    M046* game = begun();
    for (int n = 1; n <= M046::kSpoons; ++n) {
        for (int shake = 0; shake < M046::kShakesPerSpoon; ++shake) {
            while (game->isBusy()) step();
            // The wait starts only when the game is free again, so it comes on top of the shake's
            // own length.
            seconds(GetParam().wait);
            const Vec2 at = spoonAt(game, n);
            touchBegin(1, at);
            step();
            touchEnd(1, at);
            step();
        }
        while (game->getSpoonIndex() < n) step();
    }
    seconds(4);
    EXPECT_EQ(game->getScore(), GetParam().score);
    EXPECT_EQ(_completed, 1);
}

INSTANTIATE_TEST_SUITE_P(Clock, M046Pace, ::testing::Values(Pace{0.2f, 100}, Pace{2.5f, 80}, Pace{4.5f, 60}));

}  // namespace
}  // namespace marevo

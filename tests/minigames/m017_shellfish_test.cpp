#include "minigames/m017_shellfish.h"

#include "base/mg_stage.h"
#include "engine/nodes/particle_system.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/skeleton/gx_skeleton_animation.h"

namespace marevo {
namespace {

constexpr float kShellLanded = 2.2f;  // from the beginning until the first shell has landed and the knife waits
constexpr float kThrust = 0.9f;       // from the drop on the shell until the knife sits in the gap
constexpr float kOpenAndAway = 5.5f;  // from the full gauge until the next shell has landed or the game has ended

class M017Test : public test::MgStage {
protected:
    M017* begun() {
        M017* game = begin(M017::create(42), _completed);
        seconds(kShellLanded);
        return game;
    }
    static Vec2 centreOf(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    void drag(Vec2 from, Vec2 to) {
        touchBegin(1, from);
        step();
        for (int n = 1; n <= 10; ++n) {
            touchMove(1, from + (to - from) * (n / 10.f));
            step();
        }
        touchEnd(1, to);
        step();
    }
    void knifeIntoShell(M017* game) {
        drag(centreOf(game->getKnifeLayer()), centreOf(game->getFrontShell()));
        seconds(kThrust);
    }
    void tap(M017* game) {
        const Vec2 at = centreOf(game->getKnifeLayer());
        touchBegin(1, at);
        touchEnd(1, at);
        step();
    }
    void openShell(M017* game) {
        knifeIntoShell(game);
        ASSERT_TRUE(game->isTapping());
        for (int taps = 0; taps < 40 && game->getPercent() < 100; ++taps) {
            tap(game);
            step(2);
        }
        seconds(kOpenAndAway);
    }
    int _completed = 0;
};

TEST_F(M017Test, TheGaugeRisesFiveATapAndDrainsThreeAtEachWholeSecondDownToNothing) {
    M017* game = begun();
    knifeIntoShell(game);
    ASSERT_TRUE(game->isTapping());
    for (int n = 0; n < 4; ++n) tap(game);
    EXPECT_EQ(game->getPercent(), 20);
    seconds(1.2f);  // 0.3 s before the drain starts, then less than one whole second
    EXPECT_EQ(game->getPercent(), 20);
    seconds(0.2f);
    EXPECT_EQ(game->getPercent(), 17);
    seconds(10);
    EXPECT_EQ(game->getPercent(), 0);
    EXPECT_EQ(game->getOpenedCount(), 0);
}

TEST_F(M017Test, TapsPastTheTopBetweenTwoRefreshesOpenTheShellOnce) {
    M017* game = begun();
    knifeIntoShell(game);
    for (int n = 0; n < 22; ++n) tap(game);  // faster than the refresh: 110 before it runs
    seconds(0.2f);
    EXPECT_EQ(game->getPercent(), 100);
    EXPECT_EQ(game->getOpenedCount(), 1);
    EXPECT_FALSE(game->isKnifeTouchable());
    seconds(0.5f);
    EXPECT_EQ(game->getOpenedCount(), 1);
}

TEST_F(M017Test, TheSpraySprinklesOnlyAtATap) {
    M017* game = begin(M017::create(42), _completed);
    ParticleSystem* spray = game->getLayerJson()->getSubParticle("hit_pos");
    ASSERT_NE(spray, nullptr);
    for (int frame = 0; frame < 10; ++frame) {
        step();
        ASSERT_EQ(spray->getParticleCount(), 0u) << "frame " << frame;
    }
    seconds(kShellLanded);
    knifeIntoShell(game);
    EXPECT_EQ(spray->getParticleCount(), 0u);
    tap(game);
    step(2);
    EXPECT_GT(spray->getParticleCount(), 0u);
}

// The wait runs beside the way home, so the knife takes touches again as it arrives.
TEST_F(M017Test, AKnifeDroppedBesideTheShellGoesHomeAndThenTakesTouchesAgain) {
    M017* game = begun();
    GXLayer* knife = game->getKnifeLayer();
    const Vec2 home = knife->getPosition();
    const Vec2 beside = centreOf(knife) + Vec2(0, 200);
    drag(centreOf(knife), beside);
    EXPECT_FALSE(game->isKnifeTouchable());
    seconds(0.25f);
    EXPECT_FALSE(game->isKnifeTouchable());
    seconds(0.1f);
    EXPECT_NEAR(knife->getPosition().x, home.x, 1);
    EXPECT_NEAR(knife->getPosition().y, home.y, 1);
    EXPECT_TRUE(game->isKnifeTouchable());
    EXPECT_FALSE(game->isTapping());
}

// The clock starts at the first touch and the game is not ended by it: after both turns it still finishes, for 60.
struct ClockCase {
    float waitFirst;
    int score;
};
class M017ClockTest : public M017Test, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(M017ClockTest, ThreeShellsScoreByTheClocksTurn) {
    M017* game = begun();
    GXLayer* knife = game->getKnifeLayer();
    drag(centreOf(knife), centreOf(knife) + Vec2(0, 200));  // starts the clock
    seconds(GetParam().waitFirst);
    for (int shell = 0; shell < 3; ++shell) openShell(game);
    EXPECT_EQ(game->getOpenedCount(), 3);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(Turns, M017ClockTest,
                         ::testing::Values(ClockCase{0.7f, 100}, ClockCase{20, 80}, ClockCase{62, 60}));

}  // namespace
}  // namespace marevo

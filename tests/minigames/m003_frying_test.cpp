#include "minigames/m003_frying.h"

#include "base/mg_stage.h"
#include "framework/nodes/gx_button.h"
#include "framework/nodes/gx_sprite.h"

namespace marevo {
namespace {

constexpr float kTurnerIn = 1;  // the turner slides in after the switch

class M003Test : public test::MgStage {
protected:
    M003* begun(eGameType dish) { return begin(M003::create(dish), _completed); }
    static Vec2 worldOf(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    void tapOn(Node* node) {
        const Vec2 at = worldOf(node);
        touchBegin(9, at);
        step();
        touchEnd(9, at);
        step();
    }
    M003* lit(eGameType dish) {
        M003* game = begun(dish);
        tapOn(game->getButtonOff());
        EXPECT_TRUE(game->isStoveOn());
        seconds(kTurnerIn);
        return game;
    }
    /// Picks the turner up and lays its blade on the middle of the meat; the finger stays down.
    Vec2 pressMeat(M003* game) {
        const Vec2 from = worldOf(game->getTruner());
        touchBegin(1, from);
        step();
        touchMove(1, from + Vec2(-3, 0));
        seconds(0.2f);
        const Vec2 meat = worldOf(game->getBox());
        for (int i = 1; i <= 10; ++i) {
            touchMove(1, from + (meat - from) * (static_cast<float>(i) / 10));
            step();
        }
        return meat;
    }
    float percent(M003* game) const { return game->getGauge()->getPercent(false); }
    int _completed = 0;
};

struct Finish {
    float waited;  // seconds after switching on, the turner never used
    bool switchOff;
    int score;
};

class M003FinishTest : public M003Test, public ::testing::WithParamInterface<Finish> {};

TEST_P(M003FinishTest, ScoresByWhenTheStoveGoesOff) {
    const Finish& c = GetParam();
    M003* game = lit(10);
    seconds(c.waited - kTurnerIn);
    if (c.switchOff) tapOn(game->getButtonOn());
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), c.score);
    EXPECT_FALSE(game->isStoveOn());
    EXPECT_TRUE(game->getButtonOff()->isVisible());
    EXPECT_FALSE(game->getButtonOn()->isVisible());
    EXPECT_EQ(game->getDoneOverlay()->getOpacity(), 255);
    EXPECT_EQ(game->getBurntOverlay()->getOpacity() > 0, c.score < 100);
    const float stopped = percent(game);
    seconds(2);
    EXPECT_FLOAT_EQ(percent(game), stopped);
    EXPECT_EQ(_completed, 1);
}

// Left alone the meat takes a minute: browned from 39 s (65 %), burning from 51 s (85 %), charred at 60 s.
INSTANTIATE_TEST_SUITE_P(Times, M003FinishTest,
                         ::testing::Values(Finish{39.5f, true, 100}, Finish{50.5f, true, 100}, Finish{52, true, 80},
                                           Finish{61, false, 60}));

TEST_F(M003Test, TheSwitchCannotGoOffBeforeTheMeatHasBrowned) {
    M003* game = lit(12);
    seconds(20);
    tapOn(game->getButtonOn());
    EXPECT_EQ(_completed, 0);
    EXPECT_TRUE(game->isStoveOn());
    EXPECT_GT(game->getDoneOverlay()->getOpacity(), 0);
    EXPECT_LT(game->getDoneOverlay()->getOpacity(), 255);
    EXPECT_GT(game->getGravy()->getScale(), 0.9f);
}

TEST_F(M003Test, PressingTheMeatCooksItThreeTimesAsFastWithABurstAtEachPuff) {
    M003* game = lit(10);
    const float alone = percent(game);
    seconds(3);
    EXPECT_NEAR(percent(game) - alone, 5, 0.3f);  // 3 s of the minute

    const Vec2 meat = pressMeat(game);
    const float pressed = percent(game);
    for (int frame = 0; frame < 180; ++frame) {  // held on the meat for 3 s, barely moving
        touchMove(1, meat + Vec2(frame % 2 ? 1.f : -1.f, 0));
        step();
    }
    EXPECT_NEAR(percent(game) - pressed, 15, 0.5f);  // 3 s of 20
    // A stroke across the meat puffs steam: for half a second the meat cooks at 5 s for the whole.
    const float stroked = percent(game);
    for (int frame = 0; frame < 30; ++frame) {
        touchMove(1, meat + Vec2(frame == 0 ? 0.f : -80.f, 0));
        step();
    }
    EXPECT_NEAR(percent(game) - stroked, 10, 1);
    EXPECT_TRUE(asked("P010:006"));
    touchEnd(1, meat);
    seconds(1);
    EXPECT_EQ(worldOf(game->getTruner()),
              game->getTruner()->getParent()->convertToWorldSpace(game->getTruner()->getSavedPosition()));
    const float released = percent(game);
    seconds(3);
    EXPECT_NEAR(percent(game) - released, 5, 0.3f);
}

TEST_F(M003Test, MeatThatBurnsThroughUnderTheTurnerLetsGoOfItAndSendsItHome) {
    M003* game = lit(12);
    const Vec2 meat = pressMeat(game);
    for (int frame = 0; frame < 60 * 30 && _completed == 0; ++frame) {
        touchMove(1, meat + Vec2(frame % 2 ? 1.f : -1.f, 0));
        step();
    }
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), 60);
    seconds(1);
    EXPECT_EQ(game->getTruner()->getPosition(), game->getTruner()->getSavedPosition());
    // After completion the turner stays where it is.
    touchEnd(1, meat);
    const Vec2 home = worldOf(game->getTruner());
    touchBegin(2, home);
    step();
    touchMove(2, home + Vec2(-100, 0));
    seconds(0.5f);
    touchEnd(2, home + Vec2(-100, 0));
    EXPECT_EQ(worldOf(game->getTruner()), home);
}

TEST_F(M003Test, TheTurnerWaitsOffScreenUntilTheStoveIsOn) {
    M003* game = begun(11);
    seconds(3);
    EXPECT_GT(worldOf(game->getTruner()).x, Director::instance().getVisibleSize().width);
    EXPECT_FLOAT_EQ(percent(game), 0);
}

// The turner marks itself as off the meat; the mark must not hold it, or it is never freed.
TEST_F(M003Test, TheTurnerIsFreedWithItsGameAfterUse) {
    M003* game = lit(10);
    WeakRef<GXSprite> turner = game->getTruner();
    const Vec2 meat = pressMeat(game);
    // Off the meat: a step tests where the blade was before it, so the second one marks it.
    touchMove(1, meat + Vec2(600, 0));
    step();
    touchMove(1, meat + Vec2(610, 0));
    step();
    game->removeFromParent();
    step();
    drainAutoreleasePool();
    EXPECT_EQ(turner.get(), nullptr);
}

}  // namespace
}  // namespace marevo

/*
 * Runs the juicer with a physics world and follows its lid, button and gauge while the button is
 * held. The pieces fall into the jar first and the button is enabled after that, which is the
 * point waitForLid() waits for, so it comes before hold(). Longer holds raise the shaking level
 * and a release calms it. A hold past six seconds takes the lid off and disables the button until
 * the lid is dragged home.
 */
#include "minigames/m030_juicer.h"

#include "base/mg_stage.h"
#include "engine/physics/physics_world.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "support/error_log.h"

namespace marevo {
namespace {

class M030Test : public test::MgStage {
protected:
    M030* juicer(eGameType dish) {
        // These games last many seconds; what is seen is the scene graph, not the screen.
        Director::instance().setRasterizing(false);
        // The physics world is set before begin(), so it is there when the pieces start to fall.
        scene()->setPhysics(PhysicsWorld::create());
        return begin(M030::create(dish), _completed);
    }
    static Vec2 onScreen(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    /// Waits for the lid, then holds the button for `held` seconds.
    void hold(M030* game, float held) {
        touchBegin(1, onScreen(game->getButton()));
        seconds(held);
        touchEnd(1, onScreen(game->getButton()));
        step();
    }
    void waitForLid(M030* game) {
        for (int i = 0; i < 20 * kFramesPerSecond && !game->getButton()->isEnabled(); ++i) step();
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(game->getButton()->isEnabled());
    }
    int _completed = 0;
};

// A level lasts two seconds: 3.5 s has one whole level behind it and so gives level 2. The count
// stops at 4, so 9 s gives 4 and not 5.
TEST(M030Levels, LevelsFollowTheSecondsHeld) {
    const std::pair<float, int> rows[] = {{0, 1}, {1.5f, 1}, {2, 2}, {3.5f, 2}, {4, 3}, {5.5f, 3}, {6, 4}, {9, 4}};
    for (auto [value, level] : rows) EXPECT_EQ(M030::getShackLevel(value), level) << value;
}

TEST_F(M030Test, ADishWithoutPiecesSaysSoAndEndsWithoutPoints) {
    test::ErrorLog log;
    M030* game = juicer(10);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("dish 10"), std::string::npos) << log.errors[0];
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), 0);
}

TEST_F(M030Test, PiecesLandInTheJarWithOneSoundEachBeforeTheLid) {
    M030* game = juicer(70);
    waitForLid(game);
    EXPECT_TRUE(asked("P070:004"));
    EXPECT_FALSE(game->hasLandingSounds());
    int landed = 0;
    for (GXSprite* piece : game->getPieces()) {
        EXPECT_EQ(piece->getParent(), game->getPieceLayer());
        landed += piece->getUserString() == "RV";
    }
    EXPECT_GT(landed, 0);
}

TEST_F(M030Test, IceFallsWithoutLandingSoundsAndEachIceDrinkTakesItsOwnCubes) {
    M030* game = juicer(74);
    // Both ice drinks name their cubes "ice_01" on; dish 74's come out of its own container.
    Node* fruit = game->getLayerJson()->getSubNode("fruitLayer");
    // A piece taken for the jar leaves its container, so the missing child shows which drink's
    // cubes were used; the other container still has its own.
    EXPECT_EQ(fruit->getChildByName("game_005")->getChildByName("ice_01"), nullptr);
    EXPECT_NE(fruit->getChildByName("game_004")->getChildByName("ice_01"), nullptr);
    EXPECT_EQ(game->getPieces().size(), 9u);
    waitForLid(game);
    EXPECT_FALSE(asked("P070:004"));
    for (GXSprite* piece : game->getPieces()) EXPECT_TRUE(piece->getUserString().empty());
}

TEST_F(M030Test, AfterAReleaseTheShakingCalmsDownToIdle) {
    M030* game = juicer(72);
    waitForLid(game);
    // 5.2 s lies in the band from 4 to 6, so level 3 is shown and the lid stays on.
    hold(game, 5.2f);
    EXPECT_EQ(game->getShownLevel(), 3);
    EXPECT_FALSE(game->isLidOff());
    seconds(2);
    EXPECT_EQ(game->getLevelValue(), 0);
    // A shown level of 0 is the resting state, although getShackLevel(0) gives 1.
    EXPECT_EQ(game->getShownLevel(), 0);
    EXPECT_EQ(game->getLid()->getPlayingAnimationName(0), "aniIdle");
    EXPECT_GT(game->getGauge()->getCurRate(), 0.2f);
    EXPECT_LT(game->getGauge()->getCurRate(), 0.4f);
}

TEST_F(M030Test, HoldingSixSecondsShakesTheLidOffUntilItIsPutBack) {
    M030* game = juicer(71);
    waitForLid(game);
    const Vec2 home = onScreen(game->getLid());
    hold(game, 7);
    EXPECT_TRUE(game->isLidOff());
    EXPECT_FALSE(game->getButton()->isEnabled());
    const float rate = game->getGauge()->getCurRate();
    hold(game, 2);
    // Exact equality is meant: a press on the disabled button must add nothing at all.
    EXPECT_EQ(game->getGauge()->getCurRate(), rate);

    seconds(3);  // the lid flies off and lands on the cloth
    ASSERT_TRUE(game->getLid()->isEnabled());
    const Vec2 down = onScreen(game->getLid());
    EXPECT_GT(down.distance(home), 200);
    touchBegin(2, down);
    for (int i = 1; i <= 20; ++i) {
        touchMove(2, down + (home - down) * (static_cast<float>(i) / 20));
        step();
    }
    touchEnd(2, home);
    seconds(2);
    EXPECT_FALSE(game->isLidOff());
    EXPECT_TRUE(game->getButton()->isEnabled());
    EXPECT_LT(onScreen(game->getLid()).distance(home), 1);
}

TEST_F(M030Test, TheGameEndsOnlyOnceTheFullGaugeIsLetGo) {
    M030* game = juicer(70);
    waitForLid(game);
    // Each hold stays under the six seconds at which the lid would fly off. The fourth press is
    // written out below so that the full gauge can be checked before the release.
    for (int i = 0; i < 3; ++i) hold(game, 5);
    touchBegin(1, onScreen(game->getButton()));
    seconds(5);
    EXPECT_TRUE(game->getGauge()->isComplete());
    EXPECT_EQ(_completed, 0);
    touchEnd(1, onScreen(game->getButton()));
    seconds(1);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), 100);
}

}  // namespace
}  // namespace marevo

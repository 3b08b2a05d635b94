/*
 * Cooks clams by touch: wine and shells are dragged into the pot, the stove is lit, and the moment
 * it is put out decides the score. begun() stops at the filled board, while lit() goes on until
 * the fire burns, so tests of the cooking start from there. Times are simulated seconds measured
 * against a gauge that reaches half after about 15 s of fire.
 */
#include "minigames/m037_clams.h"

#include "base/mg_stage.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "support/error_log.h"

namespace marevo {
namespace {

class M037Test : public test::MgStage {
protected:
    void SetUp() override {
        MgStage::SetUp();
        // These tests read positions, animation names and scores, never pixels, so drawing can
        // stay off.
        Director::instance().setRasterizing(false);
    }
    M037* begun() {
        M037* game = M037::create(60);
        EXPECT_NE(game, nullptr);
        if (!game) return nullptr;
        scene()->addChild(game);
        game->setOnComplete([this] { ++_completed; });
        game->beginGame();
        seconds(1.5f);
        return game;
    }
    static Vec2 worldOf(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    void drag(Vec2 from, Vec2 to) {
        touchBegin(8, from);
        step();
        for (int i = 1; i <= 10; ++i) {
            touchMove(8, from + (to - from) * (i / 10.0f));
            step();
        }
        touchEnd(8, to);
        step();
    }
    void tap(Node* node) {
        touchBegin(9, worldOf(node));
        step();
        touchEnd(9, worldOf(node));
        step();
    }
    /// Both into the pot, the board gone and the stove lit.
    M037* lit() {
        M037* game = begun();
        GXLayerJson* layout = game->getLayerJson();
        const Vec2 pot = worldOf(layout->getSubNode("pot_back"));
        drag(worldOf(layout->getSubNode("wineLayer")), pot);
        seconds(0.5f);
        drag(worldOf(layout->getSubNode("shell")), pot);
        // The stove can be lit once both are in the pot and the board has gone; a tap made too
        // early would leave the fire off.
        seconds(4);
        // The buttons are named for the state they show: tapping Button_fire_off lights the fire,
        // and tapping Button_fire_on puts it out.
        tap(layout->getSubNode("Button_fire_off"));
        return game;
    }
    int _completed = 0;
};

TEST_F(M037Test, TheMomentTheFireGoesOffDecidesTheScore) {
    struct Case {
        float seconds;  // of fire before the off button is pressed; 0 never
        int score;
    };
    // At about 3.3 % of the gauge a second, 17, 22 and 27 s are roughly 56, 73 and 89 %. A fire
    // never put out still ends the game, with 60.
    for (const Case& c : {Case{10, 0}, Case{17, 80}, Case{22, 100}, Case{27, 80}, Case{0, 60}}) {
        // The five games share one fixture, so the count starts again for each.
        _completed = 0;
        test::ErrorLog errors;
        M037* game = lit();
        if (c.seconds > 0) {
            seconds(c.seconds);
            tap(game->getLayerJson()->getSubNode("Button_fire_on"));
        }
        // Scored cases run to 36 s after lighting, for example 17 + 19. The early one stops at 10
        // + 3 = 13 s, still short of half the gauge.
        seconds(c.seconds > 0 && c.seconds < 15 ? 3 : 36 - c.seconds);
        if (c.seconds > 0 && c.seconds < 15) {
            EXPECT_EQ(_completed, 0) << "the fire cannot go off before half the gauge";
            EXPECT_EQ(game->getResult(), M037::kTooEarly);
        } else {
            EXPECT_EQ(_completed, 1) << c.seconds;
            EXPECT_EQ(game->getScore(), c.score) << c.seconds;
        }
        // front() is evaluated only if the check fails, so it is not called on an empty list.
        EXPECT_TRUE(errors.errors.empty()) << errors.errors.front();
        game->removeFromParent();
    }
}

TEST_F(M037Test, FifteenClamsGoInAndEveryOneIsOpenWhenTheFireHasBurntAWhile) {
    M037* game = lit();
    EXPECT_EQ(game->getClams().size(), static_cast<size_t>(M037::kClams));
    seconds(20);  // 66 %: the last clam opened 4.5 s after half the gauge
    // Half the gauge is at about 15 s and the last clam opens 4.5 s later, at 19.5 s, just inside
    // the 20 s waited.
    for (GXSkeletonAnimation* clam : game->getClams()) EXPECT_EQ(clam->getPlayingAnimationName(0), "aniOpen");
}

TEST_F(M037Test, AMissedDropGoesBackToTheBoardAndTheBoardStaysTillBothAreIn) {
    M037* game = begun();
    GXLayerJson* layout = game->getLayerJson();
    Node* shell = layout->getSubNode("shell");
    const Vec2 home = worldOf(shell);
    drag(home, home + Vec2(-60, 300));
    seconds(1);
    EXPECT_TRUE(shell->isVisible());
    EXPECT_LT(worldOf(shell).distance(home), 1);
    EXPECT_TRUE(game->getClams().empty());
    // The drag can start from `home` again because the shell has just been found back there.
    drag(home, worldOf(layout->getSubNode("pot_back")));
    seconds(2);
    EXPECT_EQ(game->getClams().size(), static_cast<size_t>(M037::kClams));
    EXPECT_FALSE(layout->getSubSprite("Button_fire_off")->isEnabled()) << "the wine is still on the board";
}

}  // namespace
}  // namespace marevo

/*
 * Plays the egg-frying game by touch and checks the score, the doneness class and the time of
 * completion, along with dragging the egg and the arrow at the switch. Most tests go through
 * frying(), which turns the stove on, cracks the egg and leaves the gauge running; fryUntil then
 * advances to a chosen percentage before the stove is switched off or the egg is left to burn. The
 * arrow test builds its game by hand, because it has to touch the stove before beginGame.
 */
#include "minigames/m045_frying_eggs.h"

#include "base/mg_stage.h"
#include "core/tip_arrow_sprite.h"
#include "framework/nodes/gx_button.h"
#include "framework/nodes/gx_layer.h"

#include <box2d/box2d.h>

namespace marevo {
namespace {

class M045Test : public test::MgStage {
protected:
    void SetUp() override {
        MgStage::SetUp();
        Director::instance().setRasterizing(false);
    }
    static Vec2 worldOf(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    // The step between down and up gives the game one frame with the finger on the button.
    void tapAt(Vec2 at) {
        touchBegin(9, at);
        step();
        touchEnd(9, at);
        step();
    }
    /// The stove on, the egg cracked into the pan and the gauge running.
    M045* frying() {
        M045* game = begin(make<M045>(23), _completed);
        tapAt(worldOf(game->getLayerJson()->getSubButton("Button_off")));
        seconds(4);
        Node* egg = game->getLayerJson()->getSubNode("egg");
        tapAt(egg->getParent()->convertToWorldSpace(egg->getPosition()) + Vec2(0, 10));
        seconds(3);
        EXPECT_NE(game->getEggBody(), nullptr);
        return game;
    }
    // Stops on the first frame at or past the percentage. The gauge must be running and able to
    // reach that value, or the loop does not end.
    void fryUntil(M045* game, float percent) {
        while (game->getGauge()->getPercent(false) < percent) step();
    }
    GXButton* onButton(M045* game) { return game->getLayerJson()->getSubButton("Button_on"); }
    int _completed = 0;
};

// Where the gauge stands when the stove goes off, and what the egg scores.
struct SwitchOff {
    float percent;
    int score;
    // The class does not follow frying time: 52 percent gives 2, 70 gives 3 and 88 gives 1.
    int doneness;
};

class M045SwitchOff : public M045Test, public ::testing::WithParamInterface<SwitchOff> {};

TEST_P(M045SwitchOff, TheMomentOfSwitchingOffDecidesTheScore) {
    M045* game = frying();
    fryUntil(game, GetParam().percent);
    tapAt(worldOf(onButton(game)));
    EXPECT_EQ(game->getScore(), GetParam().score);
    EXPECT_EQ(game->getDonenessClass(), GetParam().doneness);
    // A disabled Box2D body neither moves nor collides, so the egg is out of the simulation once
    // the stove is off.
    EXPECT_FALSE(game->getEggBody()->IsEnabled());
    // Completion must fall between 1.9 and 2.1 seconds after the tap.
    seconds(1.9f);
    EXPECT_EQ(_completed, 0);
    seconds(0.2f);
    EXPECT_EQ(_completed, 1);
}

INSTANTIATE_TEST_SUITE_P(Zones, M045SwitchOff,
                         ::testing::Values(SwitchOff{52, 80, 2}, SwitchOff{70, 100, 3}, SwitchOff{88, 80, 1}));

TEST_F(M045Test, TheStoveCannotGoOffBeforeTheEggIsHalfDone) {
    M045* game = frying();
    fryUntil(game, 40);
    tapAt(worldOf(onButton(game)));
    EXPECT_EQ(game->getScore(), 0);
    // The button still showing means the tap at 40 percent was refused, not merely left unscored.
    EXPECT_TRUE(onButton(game)->isVisible());
}

TEST_F(M045Test, AnEggLeftToBurnScoresSixtyWithTheCrossAndEndsFourSecondsLater) {
    M045* game = frying();
    fryUntil(game, 100);
    seconds(0.2f);
    EXPECT_EQ(game->getScore(), 60);
    EXPECT_TRUE(game->getLayerJson()->getSubNode("hint_wrong")->isVisible());
    // With the 0.2 seconds above, this makes 3.9 without completion; the next wait reaches 4.2.
    seconds(3.7f);
    EXPECT_EQ(_completed, 0);
    seconds(0.3f);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), 60);
}

TEST_F(M045Test, TheFryingEggFollowsAFingerRoundThePan) {
    M045* game = frying();
    const Vec2 from = worldOf(game->getEggLayer());
    touchBegin(1, from);
    step();
    EXPECT_NE(game->getMouseJoint(), nullptr);
    for (int i = 1; i <= 30; ++i) {
        touchMove(1, from + Vec2(2.f * static_cast<float>(i), 0));
        step();
    }
    // A mouse joint pulls the body towards the finger instead of placing it there, so the egg gets
    // time to catch up and need only cover 20 of the 60 points.
    seconds(0.5f);
    EXPECT_GT(worldOf(game->getEggLayer()).x, from.x + 20);
    touchEnd(1, from + Vec2(60, 0));
    step();
    EXPECT_EQ(game->getMouseJoint(), nullptr);
}

// The arrow shows the way to the switch while the stove is off; switched on while the game was still sliding in,
// before it began, the stove needs no arrow until the egg is done.
TEST_F(M045Test, TheSwitchArrowPointsOnlyAtAStoveStillOff) {
    for (const bool onBeforeBegin : {false, true}) {
        M045* game = make<M045>(23);
        scene()->addChild(game);
        game->initGame();
        if (onBeforeBegin) tapAt(worldOf(game->getLayerJson()->getSubButton("Button_off")));
        game->beginGame();
        seconds(2.5f);
        TipArrowSprite* arrow = nullptr;
        for (Node* child : game->getLayerJson()->getChildren())
            if (auto* found = dynamic_cast<TipArrowSprite*>(child)) arrow = found;
        // The arrow must exist in both passes; only its visibility depends on the stove.
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->isVisible(), !onBeforeBegin) << onBeforeBegin;
        // Both passes share one stage, so the first game has to leave before the second is added.
        game->removeFromParent();
    }
}

}  // namespace
}  // namespace marevo

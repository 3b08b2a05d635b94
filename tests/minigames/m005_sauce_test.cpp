/*
 * These tests take sauce pumps from a tray, hold them over the food and check which sauce ends up
 * covering it. A pump first presses, and only then does its sauce raise the completion rate;
 * leaving the food makes it press anew. The game counts how long each sauce was held over the
 * food, and at 100 it finishes with the sauce that has the highest count. The tray has to be
 * called in before a pump can be picked up, which the fixture does for most tests.
 */
#include "minigames/m005_sauce.h"

#include "base/mg_stage.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"

#include <cmath>
#include <string>

namespace marevo {
namespace {

constexpr float kTrayIn = 3;  // the tray waits 2 s, then slides in for half a second

class M005Test : public test::MgStage {
protected:
    M005* begun(eGameType dish) { return begin(M005::create(dish), _completed); }
    M005* trayIn(eGameType dish) {
        M005* game = begun(dish);
        game->moveInSlaverLayer(0.5f);
        seconds(kTrayIn);
        return game;
    }
    static GXLayer* pump(M005* game, const std::string& name) {
        // The result is null when the dish has no pump of that name, so the tests check it before
        // use.
        for (GXLayer* p : game->getPumps())
            if (p->getName() == name) return p;
        return nullptr;
    }
    static Vec2 worldOf(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    static Vec2 spout(GXLayer* pump) { return worldOf(pump->getChildByName("collision_pos")); }
    static Vec2 foodCentre(M005* game) {
        // The bounding box is given in the parent's space, so the parent converts it to the
        // screen, not the box itself.
        const Rect box = game->getBox()->getBoundingBox();
        return game->getBox()->getParent()->convertToWorldSpace(box.center());
    }
    /// Picks the pump up and brings its spout over the food (or `beside` it); returns the finger.
    Vec2 holdOver(GXLayer* held, Vec2 target, int id = 1) {
        // The pump is grabbed 20 units below its position and given 0.2 s to settle in the hand
        // before its spout is measured.
        Vec2 finger = worldOf(held) + Vec2(0, -20);
        touchBegin(id, finger);
        seconds(0.2f);
        for (int i = 0; i < 60; ++i) {
            const Vec2 left = target - spout(held);
            if (std::hypot(left.x, left.y) < 2) break;
            // A step covers at most 25 units: with 100 left the factor is 0.25, with 10 left it is
            // capped at 1 and the whole gap is closed. The check for a gap under 2 comes first, so
            // the division never meets a zero distance.
            finger = finger + left * std::min(1.f, 25 / std::hypot(left.x, left.y));
            touchMove(id, finger);
            step();
        }
        return finger;
    }
    int _completed = 0;
};

TEST_F(M005Test, NoPumpCanBeTakenBeforeTheTrayIsCalledAndASecondHasPassed) {
    M005* game = begun(11);
    // The wait before the call shows that time alone doesn't release the pumps; the second is
    // counted from moveInSlaverLayer().
    seconds(kTrayIn);
    EXPECT_FALSE(game->isPumpAllowed());
    game->moveInSlaverLayer(0.5f);
    seconds(0.9f);
    EXPECT_FALSE(game->isPumpAllowed());
    seconds(0.2f);
    EXPECT_TRUE(game->isPumpAllowed());
}

TEST_F(M005Test, ThePumpDropsSauceOnlyAfterItHasPressedAndPressesAgainAfterLeavingTheFood) {
    M005* game = trayIn(11);
    GXLayer* claret = pump(game, "ware_claret");
    ASSERT_NE(claret, nullptr);
    const Vec2 finger = holdOver(claret, foodCentre(game));
    seconds(0.3f);
    EXPECT_TRUE(game->isPressing());
    // While the pump is pressing, the rate must stay where it was: at 0 the first time, and at
    // `pumped` after the return to the food.
    EXPECT_FLOAT_EQ(game->getCompleteRate(), 0);
    seconds(1);
    EXPECT_FALSE(game->isPressing());
    const float pumped = game->getCompleteRate();
    EXPECT_GT(pumped, 0);
    // Off the food and back: the pump presses again before the next drop.
    const Vec2 away = finger + Vec2(0, 400);
    // The finger leaves by 400 units and rests there for half a second, so the pump is clearly off
    // the food before it comes back to the same point.
    touchMove(1, away);
    seconds(0.5f);
    touchMove(1, finger);
    seconds(0.3f);
    EXPECT_TRUE(game->isPressing());
    EXPECT_FLOAT_EQ(game->getCompleteRate(), pumped);
    touchEnd(1, finger);
    seconds(1);
    EXPECT_EQ(_completed, 0);
}

TEST_F(M005Test, TheSauceHeldLongestOverTheSteakIsTheOneThatCoversIt) {
    M005* game = trayIn(10);
    GXLayer* coco = pump(game, "ware_coco");
    GXLayer* curry = pump(game, "ware_curry");
    ASSERT_TRUE(coco && curry);
    Vec2 finger = holdOver(coco, foodCentre(game));
    // Coco gets a head start of 1.5 s, too short to finish. Curry is then held until completion,
    // so it wins by holding time even though it came second.
    seconds(1.5f);
    touchEnd(1, finger);
    seconds(1);
    // A second finger id keeps this drag apart from the one that has just ended.
    finger = holdOver(curry, foodCentre(game), 2);
    for (int i = 0; i < 100 && _completed == 0; ++i) seconds(0.2f);
    EXPECT_EQ(_completed, 1);
    EXPECT_GE(game->getCompleteRate(), 100);
    // Index 2 counts coco and index 3 curry. The winner sets both the sauce on the meat and the
    // pool around it.
    EXPECT_GT(game->getHeldCounts()[3], game->getHeldCounts()[2]);
    ASSERT_NE(game->getChosenSauce(true), nullptr);
    ASSERT_NE(game->getChosenSauce(false), nullptr);
    EXPECT_EQ(game->getChosenSauce(true)->getName(), "meat_curry");
    EXPECT_EQ(game->getChosenSauce(false)->getName(), "meat_curry_pool");
    // The game let go of the pump: the finger no longer carries it, and it does not come home.
    seconds(1.2f);
    // The position is taken after the pump has had time to fly off. The finger is still down, so
    // moving it shows whether the drag was really cut.
    const Vec2 flown = curry->getPosition();
    touchMove(2, finger + Vec2(-100, 0));
    step();
    EXPECT_EQ(curry->getPosition(), flown);
    touchEnd(2, finger);
    seconds(1);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getChosenSauce(true)->getOpacity(), 255);
}

TEST_F(M005Test, PastaGetsItsTomatoSauceOnTopAndNoPool) {
    M005* game = trayIn(30);
    GXLayer* tomato = pump(game, "ware_TomatoSauce");
    ASSERT_NE(tomato, nullptr);
    // The finger stays down after holdOver(), so the sauce keeps flowing while the loop waits up
    // to 20 s for completion.
    holdOver(tomato, foodCentre(game));
    for (int i = 0; i < 100 && _completed == 0; ++i) seconds(0.2f);
    EXPECT_EQ(_completed, 1);
    ASSERT_NE(game->getChosenSauce(true), nullptr);
    EXPECT_EQ(game->getChosenSauce(true)->getName(), "pasta_tomato");
    // Pasta has no pool picture, so code that asks for the pool sauce must expect null even after
    // the game is complete.
    EXPECT_EQ(game->getChosenSauce(false), nullptr);
    EXPECT_EQ(game->getBubbleCountX(), 6);
    EXPECT_EQ(game->getBubbleCountY(), 5);
}

}  // namespace
}  // namespace marevo

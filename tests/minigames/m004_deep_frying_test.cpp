/*
 * These tests fry a food in a pot simulated with Box2D, grip it with tongs and lay it on the
 * paper. The gauge runs from the moment the food lies in the oil, and its value when the tongs
 * grip decides the score. The fixture steers by feedback: on each frame it measures how far the
 * tongs or the food still are from the target and moves the finger by at most 20 units. Other
 * tests cover pulling the food with a bare finger, the pot's wall and dropping the food back into
 * the oil.
 */
#include "minigames/m004_deep_frying.h"

#include "base/mg_stage.h"
#include "core/interaction.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_button.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"

#include <cmath>
#include <numbers>

namespace marevo {
namespace {

// From the switch to the food lying in the oil: the oil heats for 3 s, then the food pops up and drops in.
constexpr float kUntilFrying = 5;
// Waited from a gauge that already stands above 60 percent, this is long enough for it to reach
// its end.
constexpr float kFryTime = 20;

class M004Test : public test::MgStage {
protected:
    M004* begun(eGameType dish) { return begin(M004::create(dish), _completed); }
    static Vec2 worldOf(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    void tap(Vec2 at) {
        touchBegin(1, at);
        step();
        touchEnd(1, at);
        step();
    }
    /// Switches the stove on and waits until the food lies in the oil and the gauge runs.
    M004* frying(eGameType dish) {
        M004* game = begun(dish);
        tap(worldOf(game->getLayerJson()->getSubButton("Button_off")));
        seconds(kUntilFrying);
        return game;
    }
    /// Waits until the first cursor has reached the percent.
    void fryTo(M004* game, float percent) {
        while (game->getGauge()->getPercent(false) < percent) seconds(0.1f);
    }
    /// Picks the tongs up and steers them, a finger's stride a frame, until their tips hold the food.
    Vec2 grip(M004* game) {
        // The tongs become usable only after the food is half done, so the gauge has to be running
        // when this is called; otherwise the wait would not end.
        GXLayer* tongs = game->getTongs();
        while (!tongs->isEnabled()) seconds(0.1f);
        Vec2 finger = worldOf(tongs) - Vec2(0, 120);
        touchBegin(2, finger);
        step();
        // The gap is measured afresh on each frame, since the tongs follow the finger and the food
        // can move in the oil. After 300 frames the loop gives up without an error, so callers
        // check isFoodGripped() themselves.
        for (int i = 0; i < 300 && !game->isFoodGripped(); ++i) {
            Node* trigger = tongs->getChildByName("trigger_layer");
            const Vec2 tips = trigger->convertToWorldSpace(
                Vec2(trigger->getContentSize().width / 2, trigger->getContentSize().height / 2));
            // The finger moves by the gap between tips and food, not to the food itself, because
            // it holds the tongs some way from their tips.
            finger = towards(finger, finger + (worldOf(game->getFoodLayer()->nodeInstance()) - tips));
            touchMove(2, finger);
            step();
        }
        // The carry starts from this point, so the finger doesn't jump while the food is held.
        return finger;
    }
    /// Carries the gripped food over the paper.
    void layOnPaper(M004* game, Vec2 finger) {
        Node* paper = game->getLayerJson()->getSubNode("touchLayer");
        const Size size = paper->getContentSize();
        const Vec2 target = paper->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        for (int i = 0; i < 300 && _completed == 0; ++i) {
            // Here the food's own position is steered, not the tips', because it is the food that
            // must reach the paper.
            finger = towards(finger, finger + (target - worldOf(game->getFoodLayer()->nodeInstance())));
            touchMove(2, finger);
            step();
        }
        touchEnd(2, finger);
        step();
    }
    static Vec2 towards(Vec2 from, Vec2 to) {
        const Vec2 left = to - from;
        const float distance = std::hypot(left.x, left.y);
        // From (0, 0) to (60, 80) the distance is 100, so the result is (12, 16), 20 units along
        // the way. Distances under 20 go straight to the goal, which also keeps a zero distance
        // out of the division.
        return distance < 20 ? to : from + left * (20 / distance);
    }
    int _completed = 0;
};

struct GripCase {
    float percent;
    int score;
};

class M004GripTest : public M004Test, public ::testing::WithParamInterface<GripCase> {};

// The gauge stands still while the food is held, so the zone at the grip decides however long the carry takes.
TEST_P(M004GripTest, TheZoneAtTheGripDecidesTheScore) {
    M004* game = frying(13);
    fryTo(game, GetParam().percent);
    const Vec2 finger = grip(game);
    ASSERT_TRUE(game->isFoodGripped());
    const float held = game->getGauge()->getPercent(false);
    // Three idle seconds with the food in the tongs would move a running gauge visibly.
    seconds(3);
    EXPECT_FLOAT_EQ(game->getGauge()->getPercent(false), held);
    layOnPaper(game, finger);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), GetParam().score);
    EXPECT_FALSE(game->isActive());
}

// The score drops on both sides of the best zone: gripping at 52 is too early, 90 is too late and
// 100 is worst. The gauge still runs while the tongs approach, so the grip itself comes slightly
// above these values.
INSTANTIATE_TEST_SUITE_P(Zones, M004GripTest,
                         ::testing::Values(GripCase{52, 80}, GripCase{70, 100}, GripCase{90, 80}, GripCase{100, 60}));

TEST_F(M004Test, TheTongsComeOnlyAtHalfDoneAndTheFoodFriesOnPastBurntUntilLifted) {
    M004* game = frying(14);
    const Vec2 away = worldOf(game->getTongs());
    EXPECT_GT(away.x, window().width);
    fryTo(game, 45);
    EXPECT_FALSE(game->getTongs()->isEnabled());
    fryTo(game, 60);
    seconds(1.2f);
    EXPECT_TRUE(game->getTongs()->isEnabled());
    EXPECT_LT(worldOf(game->getTongs()).x, window().width);
    // The gauge reaching its end must not finish the game. The food stays in the pot with its last
    // picture fully shown, and only lifting it out can lead to a score.
    seconds(kFryTime);
    EXPECT_TRUE(game->getGauge()->isEnd(false));
    EXPECT_EQ(_completed, 0);
    const auto& pictures = game->getFoodPictures();
    EXPECT_FALSE(pictures[2]->isVisible());
    EXPECT_EQ(pictures[3]->getOpacity(), 255);
}

TEST_F(M004Test, AFingerPullsTheFoodOnASoftSpringThatLetsGoWithTheFinger) {
    M004* game = frying(21);
    const Vec2 food = worldOf(game->getFoodLayer()->nodeInstance());
    touchBegin(3, food);
    step();
    b2MouseJoint* pull = game->getMouseJoint();
    ASSERT_NE(pull, nullptr);
    const float mass = game->getFoodBody()->GetMass();
    // Box2D takes stiffness and damping, so the expected values are derived from a frequency of 5
    // Hz and a damping ratio of 0.7: stiffness is mass * omega^2, damping 2 * mass * ratio *
    // omega. Omega is about 31.4, so a mass of 1 gives roughly 987 and 44. The tolerances scale
    // with the mass too, which keeps the check equally strict for a light or a heavy food.
    const float omega = 2 * std::numbers::pi_v<float> * 5;
    EXPECT_NEAR(pull->GetStiffness(), mass * omega * omega, mass * omega * omega * 1e-4f);
    EXPECT_NEAR(pull->GetDamping(), 2 * mass * 0.7f * omega, mass * omega * 1e-4f);
    EXPECT_FLOAT_EQ(pull->GetMaxForce(), 200 * mass);
    touchMove(3, food + Vec2(60, 0));
    seconds(0.5f);
    // The spring is soft, so the food is only required to have covered more than 20 of the 60
    // units after half a second.
    EXPECT_GT(worldOf(game->getFoodLayer()->nodeInstance()).x, food.x + 20);
    touchEnd(3, food + Vec2(60, 0));
    step();
    EXPECT_EQ(game->getMouseJoint(), nullptr);
}

// However far and fast a finger pulls, the pot's wall keeps the food in the oil.
TEST_F(M004Test, AFingerPulledFarPastTheRimCannotTakeTheFoodOutOfThePot) {
    for (eGameType dish : {13, 14, 21}) {
        M004* game = frying(dish);
        Node* pot = game->getLayerJson()->getSubNode("a005_pot_oil");
        Node* food = game->getFoodLayer()->nodeInstance();
        Vec2 finger = worldOf(food);
        touchBegin(3, finger);
        step();
        ASSERT_NE(game->getMouseJoint(), nullptr);
        for (Vec2 corner : {Vec2(0, 0), Vec2(window().width, window().height), Vec2(window().width, 0)}) {
            for (int i = 0; i < 60; ++i) {
                // Each frame halves the distance left to the corner, so the pull is violent at
                // first and then stays stretched while the next second passes.
                finger = finger + (corner - finger) * 0.5f;
                touchMove(3, finger);
                step();
            }
            seconds(1);
            const Vec2 off = worldOf(food) - worldOf(pot);
            EXPECT_LT(std::hypot(off.x, off.y), 232) << "dish " << dish;
        }
        touchEnd(3, finger);
        step();
        // Each dish gets a game of its own, and the old one is removed so that its nodes don't
        // stay on the stage for the next.
        game->removeFromParent();
    }
}

TEST_F(M004Test, AFoodLetGoOverThePotGoesBackIntoTheOilAndFriesOn) {
    M004* game = frying(13);
    fryTo(game, 55);
    const Vec2 finger = grip(game);
    ASSERT_TRUE(game->isFoodGripped());
    // The finger lets go right after the grip, while the food is still over the pot. The 1.5 s
    // leave time for it to drop back in before its body, its parent and the drag permission are
    // checked.
    touchEnd(2, finger);
    seconds(1.5f);
    EXPECT_FALSE(game->isFoodGripped());
    EXPECT_TRUE(game->isDragAllowed());
    EXPECT_TRUE(game->getFoodBody()->IsEnabled());
    EXPECT_EQ(game->getFoodLayer()->nodeInstance()->getParent(), game->getLayerJson());
    const float before = game->getGauge()->getPercent(false);
    seconds(1);
    EXPECT_GT(game->getGauge()->getPercent(false), before);
    EXPECT_EQ(_completed, 0);
    // The tongs, back home, wiggle again to be taken.
    seconds(1);
    EXPECT_TRUE(Interaction::isTip(game->getTongs()));
}

// Dishes such as 10 and 30, which other minigames do serve, yield null here, so a caller has to
// check the result of create().
TEST_F(M004Test, OnlyTheThreeFriedFoodsAreServed) {
    EXPECT_EQ(M004::create(10), nullptr);
    EXPECT_EQ(M004::create(30), nullptr);
}

}  // namespace
}  // namespace marevo

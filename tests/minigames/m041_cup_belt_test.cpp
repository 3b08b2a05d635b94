#include "minigames/m041_cup_belt.h"

#include "base/mg_stage.h"
#include "framework/nodes/gx_layer.h"
#include "framework/skeleton/gx_skeleton_animation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace marevo {
namespace {

// The belt comes up in a second; the layout turns to the jug in 2.5 s and its timeline ends a little later.
constexpr float kBeltIn = 1.2f;
constexpr float kJugIn = 2.8f;
constexpr float kJugSliding = 1.6f;

class M041Test : public test::MgStage {
protected:
    M041* game(eGameType dish) {
        M041* made = begin(M041::create(dish), _completed);
        made->setOnShowNextButton([this] { ++_nextAsked; });
        return made;
    }
    M041* withBelt(eGameType dish) {
        M041* made = game(dish);
        made->moveInCup();
        seconds(kBeltIn);
        return made;
    }
    static Vec2 worldOf(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    /// The belt cup of that name on the belt layer itself, which stays on screen at first.
    static Node* beltCup(M041* game, int index) {
        return game->getBeltCopies()[1]
            ->getChildByName("cupLayer")
            ->getChildByName(index == 0   ? "cup_01"
                             : index == 1 ? "cup_02"
                             : index == 2 ? "cup_03"
                             : index == 3 ? "cup_04"
                                          : "cup_05");
    }
    /// A point on a belt cup, a little above its foot.
    static Vec2 onCup(Node* cup) { return worldOf(cup) + Vec2(0, 80); }
    void tap(Vec2 at) {
        touchBegin(1, at);
        step();
        touchEnd(1, at);
        step();
    }
    void drag(Vec2 from, Vec2 to, int steps) {
        touchBegin(1, from);
        step();
        for (int i = 1; i <= steps; ++i) {
            touchMove(1, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            step();
        }
        touchEnd(1, to);
        step();
    }
    int _completed = 0;
    int _nextAsked = 0;
};

TEST_F(M041Test, RefusesTheBeltUntilItHasComeIn) {
    M041* cups = game(70);
    EXPECT_FALSE(cups->isBeltActive());
    cups->moveInCup();
    seconds(kBeltIn);
    EXPECT_TRUE(cups->isBeltActive());
    for (GXLayer* copy : cups->getBeltCopies()) EXPECT_NE(copy, nullptr);
}

// Wherever the belt is dragged, its three copies stand side by side without a gap, and one jumps at most per move.
TEST_F(M041Test, KeepsTheThreeCopiesSideBySideWhileDraggedFarEitherWay) {
    M041* cups = withBelt(70);
    const float width = cups->getBeltCopies()[1]->getContentSize().width;
    auto positions = [cups] {
        std::array<float, 3> out{};
        for (size_t i = 0; i < 3; ++i) out[i] = cups->getBeltCopies()[i]->getPositionX();
        return out;
    };
    const Vec2 grip = worldOf(cups->getBeltCopies()[1]) + Vec2(width / 2, 60);
    for (const float direction : {-1.f, 1.f}) {
        for (int stroke = 0; stroke < 3; ++stroke) {
            touchBegin(1, grip);
            step();
            std::array<float, 3> before = positions();
            for (int i = 1; i <= 20; ++i) {
                touchMove(1, grip + Vec2(direction * 40.f * static_cast<float>(i), 0));
                step();
                std::array<float, 3> now = positions();
                std::array<float, 3> sorted = now;
                std::sort(sorted.begin(), sorted.end());
                EXPECT_NEAR(sorted[1] - sorted[0], width, 0.5f);
                EXPECT_NEAR(sorted[2] - sorted[1], width, 0.5f);
                // Every copy moves with the finger; one that wraps round moves by three belts' widths more.
                int jumped = 0;
                for (size_t k = 0; k < 3; ++k) jumped += std::fabs(now[k] - before[k]) > width ? 1 : 0;
                EXPECT_LE(jumped, 1);
                before = now;
            }
            touchEnd(1, grip + Vec2(direction * 800, 0));
            seconds(0.6f);
        }
    }
}

TEST_F(M041Test, ATapPlacesACupAndASecondReplacesItAskingForNextOnce) {
    M041* cups = withBelt(71);
    tap(onCup(beltCup(cups, 1)));
    seconds(0.4f);
    ASSERT_NE(cups->getPlacedCup(), nullptr);
    EXPECT_EQ(cups->getPlacedCup()->getTag(), 1);
    EXPECT_FALSE(beltCup(cups, 1)->isVisible());
    EXPECT_EQ(_nextAsked, 1);

    tap(onCup(beltCup(cups, 3)));
    seconds(0.4f);
    EXPECT_EQ(cups->getPlacedCup()->getTag(), 3);
    EXPECT_TRUE(beltCup(cups, 1)->isVisible());
    EXPECT_FALSE(beltCup(cups, 3)->isVisible());
    EXPECT_EQ(_nextAsked, 1);
}

TEST_F(M041Test, ACupDroppedBesideTheSlotFliesBackWhileTheBeltWaits) {
    M041* cups = withBelt(72);
    Node* cup = beltCup(cups, 4);
    const Vec2 home = cup->getPosition();
    const Vec2 from = onCup(cup);
    // Straight up off the belt, then away from the slot.
    touchBegin(1, from);
    step();
    for (int i = 1; i <= 10; ++i) {
        touchMove(1, from + Vec2(0, 12.f * static_cast<float>(i)));
        step();
    }
    touchMove(1, from + Vec2(0, 150));
    step();
    touchEnd(1, from + Vec2(0, 150));
    step();
    EXPECT_FALSE(cups->isBeltActive());
    EXPECT_EQ(cups->getPlacedCup(), nullptr);
    seconds(0.3f);
    EXPECT_TRUE(cups->isBeltActive());
    EXPECT_EQ(cup->getPosition(), home);
    EXPECT_TRUE(cup->isVisible());
    EXPECT_EQ(cup->getUserObject(), nullptr);
}

// The jug cannot be taken while it slides in: its resting place is only known once it has arrived.
TEST_F(M041Test, TheJugTakesNoTouchUntilItHasArrivedAndPoursOnce) {
    M041* cups = withBelt(73);
    tap(onCup(beltCup(cups, 2)));
    seconds(0.5f);
    cups->nextSetp();
    seconds(kJugSliding);
    GXLayer* jug = cups->getJuicerCup();
    ASSERT_NE(jug, nullptr);
    EXPECT_FALSE(cups->isJuicerReady());
    touchBegin(1, worldOf(jug));
    step();
    touchEnd(1, worldOf(jug));
    step();
    seconds(kJugIn - kJugSliding);
    EXPECT_FALSE(cups->hasPourBegun());
    ASSERT_TRUE(cups->isJuicerReady());
    EXPECT_EQ(cups->getColorName(), "aniJuice_chocolate");
    EXPECT_EQ(cups->getCupIndex(), 2);

    // Over the cup for longer than the hold, then let go: it pours, leaves and the game ends once.
    Node* over = nullptr;
    for (Node* child : cups->getLayerJson()->getChildren())
        if (child->getName() == "juicer_cup_trigger") over = child;
    ASSERT_NE(over, nullptr);
    const Rect box = over->getBoundingBox();
    const Vec2 target = over->getParent()->convertToWorldSpace(box.center());
    const Vec2 start = worldOf(jug);
    touchBegin(1, start);
    step();
    for (int i = 1; i <= 20; ++i) {
        touchMove(1, start + (target - start) * (static_cast<float>(i) / 20));
        step();
    }
    seconds(0.5f);
    touchEnd(1, target);
    step();
    EXPECT_TRUE(cups->hasPourBegun());
    seconds(5);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(cups->getScore(), 0);
}

// A hold, once begun over the cup, still counts when the jug leaves the cup before it is up: the release then pours.
// A jug let go without a hold goes back to its place.
TEST_F(M041Test, AHoldBegunOverTheCupCountsEvenAfterTheJugLeftIt) {
    for (const bool touchedTheCup : {false, true}) {
        M041* cups = withBelt(70);
        tap(onCup(beltCup(cups, 0)));
        seconds(0.5f);
        cups->nextSetp();
        seconds(kJugIn);
        GXLayer* jug = cups->getJuicerCup();
        ASSERT_TRUE(cups->isJuicerReady());
        Node* over = cups->getLayerJson()->getSubNode("juicer_cup_trigger");
        ASSERT_NE(over, nullptr);
        const Vec2 inside = over->getParent()->convertToWorldSpace(over->getBoundingBox().center());
        const Vec2 home = worldOf(jug);
        const Vec2 beside = home + Vec2(0, -40);
        touchBegin(1, home);
        step();
        if (touchedTheCup) {
            touchMove(1, inside);
            step();
        }
        touchMove(1, beside);
        seconds(0.5f);
        touchEnd(1, beside);
        step();
        EXPECT_EQ(cups->hasPourBegun(), touchedTheCup) << touchedTheCup;
        seconds(5);
        EXPECT_EQ(_completed, touchedTheCup ? 1 : 0);
        if (!touchedTheCup) {
            EXPECT_LT(worldOf(jug).distance(home), 1.f);
        }
        cups->removeFromParent();
        _completed = 0;
    }
}

TEST_F(M041Test, TheDrinkOverIceLeavesTheCupWithoutAJuice) {
    M041* cups = game(74);
    EXPECT_EQ(cups->getCupAniName(), "");
    EXPECT_EQ(cups->getJuicerCupAniName(), "aniPour_ice");
}

}  // namespace
}  // namespace marevo

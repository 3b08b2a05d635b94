/*
 * Cooks whole soup dishes by touch on a stage and checks the score, the soup changes and the
 * pieces in the pot. The fixture starts a game with begun(), turns the stove on with light(), then
 * alternates waitForStep() with bring() for foods or circle() for stirs, and finish() turns the
 * stove off so that the game completes. step() and seconds() move game time on, so the order of
 * calls decides whether a touch falls inside a step's window.
 */
#include "minigames/m023_soup.h"

#include "base/mg_stage.h"
#include "engine/base/time_source.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "minigames/m011_stir_frying.h"
#include "support/error_log.h"

#include <cmath>
#include <map>

namespace marevo {
namespace {

// The steps that the dish table counts on.
const std::map<int, size_t> kLines{{60, 8}, {61, 7}, {62, 9}, {63, 7}, {64, 9}};

class M023Test : public test::MgStage {
protected:
    void SetUp() override {
        MgStage::SetUp();
        Director::instance().setRasterizing(false);
    }
    M023* begun(eGameType dish) {
        M023* game = M023::create(dish);
        EXPECT_NE(game, nullptr);
        if (!game) return nullptr;
        scene()->addChild(game);
        // The handler is set before beginGame(), so a game that ended at once would still be
        // counted.
        game->setOnComplete([this] { ++_completed; });
        game->beginGame();
        step();
        return game;
    }
    // A node's position is given in its parent's space, so the parent does the conversion and the
    // node must already have one.
    static Vec2 worldOf(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    void tap(Vec2 at) {
        touchBegin(9, at);
        step();
        touchEnd(9, at);
        step();
    }
    void light(M023* game) {
        seconds(1);
        tap(worldOf(game->getLayerJson()->getSubNode("Button_fire_off")));
    }
    Vec2 pot(M023* game) { return worldOf(game->getLayerJson()->getSubNode("touchLayer")); }
    /// Waits up to a minute for the next step to open.
    bool waitForStep(M023* game) {
        for (int i = 0; i < 600 && !game->isStepOpen(); ++i) seconds(0.1f);
        return game->isStepOpen();
    }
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
    /// Carries the ware of a food to the pot and lets go.
    void bring(M023* game, int food) {
        // The tray is read after this pause, so the drag starts from where the ware stands by
        // then.
        seconds(0.6f);
        for (Node* ware : game->getTrayWares())
            if (ware->getTag() == food) {
                drag(worldOf(ware), pot(game));
                return;
            }
        // Reached only when no ware in the tray has the food. It marks the test as failed but lets
        // it run on.
        ADD_FAILURE() << "no ware of food " << food;
    }
    /// Circles the finger round the pot's middle; each circle is 36 moves.
    void circle(M023* game, float circles) {
        const Vec2 middle = pot(game);
        const float radius = 120;
        touchBegin(7, middle + Vec2(radius, 0));
        step();
        // The cast drops a started move: 6.5 circles give 234 moves, while 2.2 circles give 79.2,
        // cut to 79, a little under 2.2 turns.
        const int moves = static_cast<int>(circles * 36);
        for (int i = 1; i <= moves; ++i) {
            // Each move goes 10 degrees further, so the finger keeps to the ring and does not cut
            // across the pot: i = 9 is a quarter turn, at (0, 120) from the middle.
            const float a = static_cast<float>(i) / 36 * 2 * static_cast<float>(M_PI);
            touchMove(7, middle + Vec2(radius * std::cos(a), radius * std::sin(a)));
            step();
        }
        touchEnd(
            7, middle + Vec2(radius * std::cos(moves / 36.0f * 2 * M_PI), radius * std::sin(moves / 36.0f * 2 * M_PI)));
        step();
    }
    void finish(M023* game) {
        for (int i = 0; i < 100 && !game->getLayerJson()->getSubSprite("Button_fire_on")->isEnabled(); ++i)
            seconds(0.1f);
        tap(worldOf(game->getLayerJson()->getSubNode("Button_fire_on")));
        seconds(4);
    }
    // A count and not a flag, so that a second completion of the same game would fail the checks
    // for 1.
    int _completed = 0;
};

// Each window has to open three seconds after the one before it closes: a step that starts at 10
// and lasts 8 is followed by one at 21. The first step has no predecessor, so only its flag is
// counted.
TEST_F(M023Test, EveryDishScriptLeavesThreeSecondsBetweenWindowsAndFlagsAtMostTwoSteps) {
    for (const auto& [dish, count] : kLines) {
        const std::vector<sFoodData> script = M023::getFoodData(dish);
        ASSERT_EQ(script.size(), count) << dish;
        int flagged = 0;
        for (size_t i = 0; i < script.size(); ++i) {
            flagged += script[i].extra == 1;
            if (i > 0) {
                EXPECT_FLOAT_EQ(script[i].start, script[i - 1].start + script[i - 1].length + 3) << dish;
            }
        }
        EXPECT_LE(flagged, 2) << dish;
        M023* game = begun(dish);
        ASSERT_NE(game->getProgress(), nullptr);
        for (const sProgressData& entry : game->getProgress()->getEntries()) EXPECT_NE(entry.icon, nullptr) << dish;
        game->removeFromParent();
    }
}

// Dish 62 has nine steps, and 9 x 20 gives the 180 expected below. A stir step carries kStirFood
// in place of a food, which decides whether the loop circles or brings a ware.
TEST_F(M023Test, EveryStepDoneRightScoresTwentyAndTheSoupChangesTwice) {
    test::ErrorLog errors;
    M023* game = begun(62);
    light(game);
    const std::vector<int> foods = game->getStepFoods();
    for (size_t i = 0; i < foods.size(); ++i) {
        ASSERT_TRUE(waitForStep(game)) << "step " << i;
        if (foods[i] == M023::kStirFood) {
            circle(game, 6.5f);
            EXPECT_FALSE(game->isStepOpen()) << "six circles finish a stir";
        } else {
            const std::vector<Node*> wares = game->getTrayWares();
            ASSERT_EQ(wares.size(), 3u);
            EXPECT_EQ(std::count_if(wares.begin(), wares.end(), [&](Node* w) { return w->getTag() == foods[i]; }), 1);
            bring(game, foods[i]);
            seconds(3.5f);
            EXPECT_FALSE(game->isStepOpen()) << "a right ware ends its step";
        }
    }
    EXPECT_EQ(game->getTotal(), 180);
    EXPECT_EQ(game->getSoupIndex(), 2);
    EXPECT_EQ(game->getPiecesAdded(), 25) << "five foods of five pieces fill the 25 places and stop there";
    finish(game);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), 180);
    EXPECT_EQ(game->getCaptureFullPath(), "game/k09_others/show_soup/03.png");
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.errors.empty()) << errors.errors.front();
}

// The total runs 20 + 20 for the two foods and 10 for the half stir, then stays at 50 through the
// wrong cream, the missed salt and the untouched stir. The soup index still reaches 2, because
// both flagged steps close.
TEST_F(M023Test, AnUntouchedStirScoresNothingAndAHalfStirOfAChangingStepScoresTen) {
    M023* game = begun(61);  // pumpkin, onion, stir (flag), cream, salt, stir (flag), mint
    light(game);
    ASSERT_TRUE(waitForStep(game));
    bring(game, 5);
    seconds(3.5f);
    ASSERT_TRUE(waitForStep(game));
    bring(game, 4);
    seconds(3.5f);
    EXPECT_EQ(game->getTotal(), 40);
    ASSERT_TRUE(waitForStep(game));
    ASSERT_FALSE(game->isStirLocked());
    circle(game, 2.2f);  // one counted turn, then the window closes
    // Waits for the window to run out, with a limit of 20 s so that a window that stays open
    // cannot hang the test.
    for (int i = 0; i < 200 && game->isStepOpen(); ++i) seconds(0.1f);
    EXPECT_EQ(game->getTotal(), 50);
    EXPECT_EQ(game->getSoupIndex(), 1) << "a changing step changes the soup, done or not";
    EXPECT_TRUE(game->isStirLocked());
    // The cream goes in wrong: another food is dropped instead, then the window closes on nothing.
    ASSERT_TRUE(waitForStep(game));
    seconds(0.6f);
    for (Node* ware : game->getTrayWares())
        if (ware->getTag() != 7) {
            drag(worldOf(ware), pot(game));
            break;
        }
    seconds(1);
    for (int i = 0; i < 200 && game->isStepOpen(); ++i) seconds(0.1f);
    EXPECT_EQ(game->getTotal(), 50);
    ASSERT_TRUE(waitForStep(game));
    for (int i = 0; i < 200 && game->isStepOpen(); ++i) seconds(0.1f);
    // The second stir is left alone: the operation of the step before does not count for it.
    ASSERT_TRUE(waitForStep(game));
    // -1 means that no operation has been recorded for this step. The earlier half stir earned 10,
    // so a value left over from it could earn points here.
    EXPECT_EQ(game->getOperation(), -1);
    for (int i = 0; i < 200 && game->isStepOpen(); ++i) seconds(0.1f);
    EXPECT_EQ(game->getTotal(), 50);
    EXPECT_EQ(game->getSoupIndex(), 2);
}

TEST_F(M023Test, TheRightWareDroppedAfterTheWindowShakesBackAndAPourEndsOnlyItsOwnStep) {
    M023* game = begun(60);
    light(game);
    ASSERT_TRUE(waitForStep(game));
    // Dropped outside the pot it goes home and the step stays open.
    seconds(0.6f);
    Node* onion = nullptr;
    for (Node* ware : game->getTrayWares())
        if (ware->getTag() == 4) onion = ware;
    ASSERT_NE(onion, nullptr);
    // A point 330 above the pot's middle counts as outside it, so the onion is not poured although
    // it is the right food.
    drag(worldOf(onion), pot(game) + Vec2(0, 330));
    seconds(1);
    EXPECT_TRUE(game->isStepOpen());
    EXPECT_EQ(game->getTotal(), 0);
    bring(game, 4);
    seconds(3.5f);
    EXPECT_EQ(game->getTotal(), 20);
    EXPECT_EQ(game->getStepIndex(), 1);
}

TEST_F(M023Test, TheSameSeedOffersTheSameTrayAndPutsThePiecesInTheSamePlaces) {
    // A seeded run must repeat: the tray's foods in their order, and where the first pour's pieces land.
    auto firstPour = [this] {
        M023* game = M023::create(62);
        scene()->addChild(game);
        // Seeded after create(), so random draws made while the game is built cannot shift the
        // sequence.
        seedRandom(11);
        // The game is never begun here: tray and pour are called directly, without stove, windows
        // or touches.
        game->randomWareFood();
        std::vector<float> seen;
        for (Node* ware : game->getTrayWares()) seen.push_back(static_cast<float>(ware->getTag()));
        game->addFoodInPot();
        for (Node* piece : game->getLayerJson()->getSubNode("touchLayer")->getChildren())
            if (dynamic_cast<GXSkeletonAnimation*>(piece)) {
                seen.push_back(piece->getPositionX());
                seen.push_back(piece->getPositionY());
            }
        game->removeFromParent(true);
        return seen;
    };
    const std::vector<float> first = firstPour();
    EXPECT_EQ(first.size(), 3u + 2 * 5) << "three wares, and the due food puts five pieces in the pot";
    // The places are compared as exact floats, since the same seed has to lead through the same
    // arithmetic.
    EXPECT_EQ(firstPour(), first);
}

TEST_F(M023Test, AScriptThatCannotBePlayedLogsAndLeavesOnlyTheStoveToTurnOff) {
    test::ErrorLog errors;
    M023* game = begun(65);  // no script
    EXPECT_EQ(game->getProgress(), nullptr);
    ASSERT_FALSE(errors.errors.empty());
    EXPECT_TRUE(std::any_of(errors.errors.begin(), errors.errors.end(),
                            [](const std::string& line) { return line.find("nothing to cook") != std::string::npos; }));
    light(game);
    // Even with the stove lit, the pot layer has to refuse touches when there is no step to play.
    EXPECT_FALSE(game->onTouchLayerTouchAble(game->getLayerJson()->getSubNode("touchLayer"), nullptr));
    finish(game);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), 0);
}

}  // namespace
}  // namespace marevo

/*
 * These tests drag seasonings from the tray over the meat and check how the completion rate grows
 * for each kind of tool. Brushes print repeatedly while they move, whereas a shaker counts once
 * for each stream it starts. The fixture lifts a tool, works out where the finger must go to bring
 * the tool's tip over a point, and steps the stage frame by frame. A full rate only asks for the
 * next button: seasoning can go on until the game is ended from outside.
 */
#include "minigames/m002_seasoning.h"

#include "base/mg_stage.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "minigames/base/rv_common.h"

#include <string>
#include <vector>

namespace marevo {
namespace {

constexpr float kTrayIn = 2;  // the tray waits a second, then slides in

class M002Test : public test::MgStage {
protected:
    M002* begun(eGameType dish) {
        M002* made = M002::create(dish);
        EXPECT_NE(made, nullptr);
        scene()->addChild(made);
        made->setVisible(false);
        made->initGame();
        // The two callbacks are counted apart because reaching 100 must ask for the next button
        // without completing the game. They are set before beginGame(), so nothing that happens
        // during play is missed.
        made->setOnShowNextButton([this] { ++_nextAsked; });
        made->setOnComplete([this] { ++_completed; });
        made->beginGame();
        seconds(kTrayIn);
        return made;
    }
    static GXSprite* item(M002* game, const std::string& seasoning) {
        // Empty tray slots are held as null, hence the check before the name is read. The result
        // is null when the dish doesn't offer the seasoning.
        for (GXSprite* held : game->getItems())
            if (held && held->getUserString() == seasoning) return held;
        return nullptr;
    }
    static Vec2 worldOf(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    /// The centre of a grid cell on the screen.
    static Vec2 cellCentre(M002* game, int cell) {
        const Size box = game->getBox()->getContentSize();
        const float w = box.width / game->getBubbleCountX(), h = box.height / game->getBubbleCountY();
        return game->getBox()->convertToWorldSpace(
            Vec2((static_cast<float>(cell % game->getBubbleCountX()) + 0.5f) * w,
                 (static_cast<float>(cell / game->getBubbleCountX()) + 0.5f) * h));
    }
    static std::vector<int> meatCells(M002* game) {
        std::vector<int> cells;
        // Every cell not marked as outside counts as meat, whatever other value it has, in
        // ascending cell order. Taking the middle entry of the list gives a point on the meat even
        // though the corners are bare.
        for (size_t i = 0; i < game->getBubbles().size(); ++i)
            if (game->getBubbles()[i] != kCellOutside) cells.push_back(static_cast<int>(i));
        return cells;
    }
    /// Picks the item up and makes the first move, which only lifts (and tips a shaker); the finger stays down.
    Vec2 pickUp(GXSprite* held) {
        // The position is read before the touch because the tool moves once it is lifted. The
        // returned point is where the finger now rests, which fingerFor() needs to measure the gap
        // to the tip.
        const Vec2 at = worldOf(held);
        touchBegin(1, at);
        step();
        touchMove(1, at + Vec2(2, 2));
        seconds(0.3f);
        return at + Vec2(2, 2);
    }
    /// Where the finger goes so that the item's tip lies over `target`.
    static Vec2 fingerFor(GXSprite* held, Vec2 finger, Vec2 target) {
        // The tip is the origin of the `collision_pos` child, and the gap between finger and tip
        // is added to the target. With the finger at (300, 200), the tip at (260, 170) and the
        // target at (500, 400), the finger has to go to (540, 430).
        const Vec2 tip = held->getChildByName("collision_pos")->convertToWorldSpace(Vec2());
        return target + (finger - tip);
    }
    int _nextAsked = 0;
    int _completed = 0;
};

struct Tray {
    eGameType dish;
    int columns, rows;
    const char* food;
    // The list needs an entry for each of the four slots, because the test indexes it by slot
    // number.
    std::vector<std::string> seasonings;  // empty for an empty slot
};

class M002TrayTest : public M002Test, public ::testing::WithParamInterface<Tray> {};

TEST_P(M002TrayTest, PutsTheDishsSeasoningsOnTheTrayInOrderAndShowsItsMeat) {
    const Tray& c = GetParam();
    M002* game = begun(c.dish);
    EXPECT_EQ(game->getBubbleCountX(), c.columns);
    EXPECT_EQ(game->getBubbleCountY(), c.rows);
    ASSERT_EQ(game->getItems().size(), 4u);
    for (size_t slot = 0; slot < 4; ++slot) {
        GXSprite* held = game->getItems()[slot];
        // An empty name expects a null item in that slot, not a missing entry: dish 11 has three
        // seasonings but still four slots.
        if (c.seasonings[slot].empty()) {
            EXPECT_EQ(held, nullptr) << "slot " << slot;
            continue;
        }
        ASSERT_NE(held, nullptr) << "slot " << slot;
        EXPECT_EQ(held->getUserString(), c.seasonings[slot]);
        EXPECT_EQ(held->getTag(), static_cast<int>(slot));
        // The slot decides the kind of tool: 0 and 1 hold the shakers, 2 and 3 whatever is handled
        // as a liquid, peameal included.
        EXPECT_EQ(M002::isLiqud(held), slot >= 2);
        EXPECT_TRUE(held->isVisible());
    }
    EXPECT_FALSE(game->getBox()->isVisible());
    EXPECT_TRUE(game->getBox()->getParent()->getChildByName(c.food)->isVisible());
    EXPECT_FALSE(meatCells(game).empty());
    EXPECT_LT(meatCells(game).size(), game->getBubbles().size()) << "the meat's picture has bare corners";
}

INSTANTIATE_TEST_SUITE_P(Dishes, M002TrayTest,
                         ::testing::Values(Tray{10, 8, 6, "steak", {"p_salt", "p_pepper", "p_water", "p_oil"}},
                                           Tray{11, 8, 6, "steak", {"p_salt", "p_pepper", "p_claret", ""}},
                                           Tray{12, 8, 6, "pork", {"p_salt", "p_pepper", "p_water", "p_oil"}},
                                           Tray{13, 8, 6, "pork", {"p_salt", "p_pepper", "p_egg", "p_peameal"}},
                                           Tray{14, 9, 8, "fish", {"p_salt", "p_pepper", "p_egg", "p_peameal"}}));

// One print adds 2 to the rate. The first comes when the brush reaches the meat, and holding still
// for 30 frames must add nothing to it.
TEST_F(M002Test, ABrushPrintsAtMostEveryTenthOfASecondAndOnlyWhenItMoves) {
    M002* game = begun(10);
    GXSprite* brush = item(game, "p_oil");
    const Vec2 finger = pickUp(brush);
    const Vec2 middle = cellCentre(game, meatCells(game)[meatCells(game).size() / 2]);
    const Vec2 over = fingerFor(brush, finger, middle);
    // A step tests where the tip was before it, then takes the brush on.
    touchMove(1, over);
    step();
    touchMove(1, over);
    step();
    EXPECT_FLOAT_EQ(game->getCompleteRate(), 2);
    for (int frame = 0; frame < 30; ++frame) {  // held still for half a second
        touchMove(1, over);
        step();
    }
    EXPECT_FLOAT_EQ(game->getCompleteRate(), 2);
    for (int frame = 0; frame < 60; ++frame) {  // a second of strokes, a few units a frame
        // The target jumps 16 units from one frame to the next, so the brush is always moving and
        // only the time limit holds prints back. Sixty frames at six per print allow 10 prints,
        // which gives at most 2 + 20 = 22; two fewer are tolerated.
        touchMove(1, over + Vec2(frame % 2 ? 8.f : -8.f, 0));
        step();
    }
    // One print every six frames at the most.
    EXPECT_GE(game->getCompleteRate(), 2 + 2 * 8);
    EXPECT_LE(game->getCompleteRate(), 2 + 2 * 10);
    touchEnd(1, over);
    // The brush needs time to travel home before its position, its enabled state and its cleared
    // user object can be checked.
    seconds(1);
    EXPECT_TRUE(brush->isEnabled());
    EXPECT_EQ(brush->getPosition(), brush->getSavedPosition());
    EXPECT_EQ(brush->getUserObject(), nullptr);
}

// One stream adds 6 however long it lasts: 40 frames of shaking give 6, and only a second pick-up
// brings the rate to 12.
TEST_F(M002Test, AShakerCountsOnceForEachStreamThatStartsOverTheMeat) {
    M002* game = begun(10);
    GXSprite* salt = item(game, "p_salt");
    const Vec2 middle = cellCentre(game, meatCells(game)[meatCells(game).size() / 2]);
    for (int shake = 1; shake <= 2; ++shake) {
        const Vec2 finger = pickUp(salt);
        const Vec2 over = fingerFor(salt, finger, middle);
        for (int frame = 0; frame < 40; ++frame) {
            touchMove(1, over + Vec2(frame % 2 ? 20.f : -20.f, 0));
            step();
        }
        EXPECT_FLOAT_EQ(game->getCompleteRate(), 6.f * static_cast<float>(shake));
        EXPECT_NE(salt->getChildByName("particle_pos")->getChildByName("salt"), nullptr);
        touchEnd(1, over);
        // The particle node must be gone before the next pass, or the second shake would not start
        // a stream of its own.
        seconds(1);
        EXPECT_EQ(salt->getChildByName("particle_pos")->getChildByName("salt"), nullptr);
        EXPECT_FLOAT_EQ(salt->getRotation(), salt->getSavedRotation());
    }
    EXPECT_TRUE(asked("P010:002"));
}

TEST_F(M002Test, NothingCountsBesideTheMeat) {
    M002* game = begun(14);
    GXSprite* brush = item(game, "p_egg");
    const Vec2 finger = pickUp(brush);
    const Vec2 box = worldOf(game->getBox());
    for (int frame = 0; frame < 60; ++frame) {  // well left of the fish
        // The target keeps shifting by 20 units because a still brush doesn't print anyway, and a
        // rate of 0 would then prove nothing about the place.
        touchMove(1, fingerFor(brush, finger, box + Vec2(-400 + (frame % 2 ? 10.f : -10.f), 0)));
        step();
    }
    EXPECT_FLOAT_EQ(game->getCompleteRate(), 0);
    touchEnd(1, finger);
}

TEST_F(M002Test, AsksForTheNextButtonOnceWhenFullAndKeepsSeasoning) {
    M002* game = begun(10);
    GXSprite* brush = item(game, "p_water");
    const Vec2 finger = pickUp(brush);
    const std::vector<int> cells = meatCells(game);
    float before = 0;
    // The loop stops at the first request, or after 30 s of frames so that a failure can't hang
    // the run. `before` keeps the rate from ahead of the last step, which shows that the request
    // came in the very step that crossed 100.
    for (int frame = 0; _nextAsked == 0 && frame < 60 * 30; ++frame) {
        before = game->getCompleteRate();
        touchMove(1, fingerFor(brush, finger, cellCentre(game, cells[static_cast<size_t>(frame) % cells.size()])));
        step();
    }
    EXPECT_LT(before, 100);
    EXPECT_GE(game->getCompleteRate(), 100);
    EXPECT_EQ(_nextAsked, 1);
    for (int frame = 0; frame < 120; ++frame) {
        touchMove(1, fingerFor(brush, finger, cellCentre(game, cells[static_cast<size_t>(frame) % cells.size()])));
        step();
    }
    EXPECT_GT(game->getCompleteRate(), 100);
    EXPECT_EQ(_nextAsked, 1);
    EXPECT_EQ(_completed, 0);
    EXPECT_EQ(game->getScore(), 0);
    touchEnd(1, finger);

    // Ending the game disables the layer and sends the tray out past the right edge of the screen.
    game->endGame();
    seconds(2);
    EXPECT_FALSE(game->getLayerJson()->isEnabled());
    EXPECT_GT(game->getTray()->getPositionX(), Director::instance().getVisibleSize().width);
}

// Each tool marks itself as lifted during a drag; the mark must not hold the tool, or the tool is never freed.
TEST_F(M002Test, AToolInTheHandIsFreedWithItsGame) {
    M002* game = begun(12);
    // A weak reference doesn't keep the tool alive, so it turns null once the last owner lets go.
    // The pool is drained before the check because an object still waiting there would look like a
    // leak.
    WeakRef<GXSprite> tool = item(game, "p_pepper");
    pickUp(tool.get());
    game->removeFromParent();
    step();
    drainAutoreleasePool();
    EXPECT_EQ(tool.get(), nullptr);
}

}  // namespace
}  // namespace marevo

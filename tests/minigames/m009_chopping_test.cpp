/*
 * Plays M009 on a test stage, tapping and dragging the knife and swiping at the shrimp, and checks
 * the cuts, the slices left behind, the change of foods and the end of the game. chopping returns
 * when the first knife should be ready, tapCut makes one full cut and waits for the next mark, and
 * cutUntil repeats that until a given food is on the board. The tests do not count on the order of
 * a dish's foods: they sort the list, or look at its last entry and check whichever course
 * follows. Time is advanced by hand, so each wait must cover the animation before it.
 */
#include "minigames/m009_chopping.h"

#include "base/mg_stage.h"
#include "core/tip_arrow_sprite.h"
#include "engine/render/render_texture.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "minigames/base/rv_render.h"

#include <algorithm>

namespace marevo {
namespace {

// The first food drops in 1.5 s after the beginning, rests, and the knife takes 0.5 s to its first mark.
constexpr float kFirstKnifeReady = 1.5f + 0.5f + 0.5f + 0.5f + 0.1f;
// For a stroke of 130 px at 600 px a second the cut takes about 0.22 s, which leaves nearly 0.7 s
// for the way to the next mark.
constexpr float kKnifeToNextMark = 0.9f;
// A point on the standing knife's blade, above its tip.
const Vec2 kOnBlade(20, 80);

class M009Test : public test::MgStage {
protected:
    // A null game is handed back without waiting, since an ASSERT cannot be used in a function
    // that returns a value.
    M009* chopping(eGameType dish) {
        M009* game = begin(M009::create(dish), _completed);
        if (game) seconds(kFirstKnifeReady);
        return game;
    }
    // Worked out anew on each call, because the knife stands somewhere else after every cut.
    Vec2 onKnife(M009* game) const { return game->getKnife()->getPositionWorld() + kOnBlade; }
    /// A tap on the ready knife, and the time the knife takes to finish the stroke and stand at its next mark.
    void tapCut(M009* game) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(game->isKnifeReady());
        touchBegin(1, onKnife(game));
        touchEnd(1, onKnife(game));
        seconds(kKnifeToNextMark);
    }
    /// Cuts on until the food on the board is the one asked for.
    void cutUntil(M009* game, int food) {
        // The limit counts passes, not just cuts, so a food that never comes fails the assertion
        // below instead of looping forever. After a food's last cut the knife is not ready, and
        // the loop then waits in half seconds for the next food.
        for (int cuts = 0; game->getCurrentFood() != food && cuts < 40; ++cuts) {
            if (game->isKnifeReady()) {
                tapCut(game);
            } else {
                seconds(0.5f);
            }
        }
        ASSERT_EQ(game->getCurrentFood(), food);
        seconds(2.2f);  // the board is cleared, the food drops in and the knife comes to its first mark
    }
    // The sign of dx gives the direction, negative being left. The touch starts on the shell even
    // when the head is meant to come off, so the shell must still be in the layout.
    void swipeShell(M009* game, float dx) {
        GXSprite* shell = game->getLayerJson()->getSubSprite("shrimpsShell");
        const Vec2 at = shell->getPositionWorld();
        touchBegin(2, at);
        for (int i = 1; i <= 4; ++i) touchMove(2, at + Vec2(dx * static_cast<float>(i) / 4, 0));
        touchEnd(2, at + Vec2(dx, 0));
        seconds(0.5f);
    }
    int _completed = 0;
};

TEST_F(M009Test, TheDishesChopTheirOwnFoodsAndAnyOtherDishNone) {
    struct Case {
        eGameType dish;
        std::vector<int> foods;
    };
    for (const Case& row : {Case{20, {5}}, Case{33, {16, 6, 1}}, Case{41, {0, 1, 2, 3, 4}}, Case{64, {7, 5}},
                            Case{10, {}}, Case{21, {}}}) {
        M009* game = M009::create(row.dish);
        ASSERT_NE(game, nullptr);
        // Sorting needs a copy of the list. Both sides are sorted because only the contents
        // matter, and a food listed twice would still show up as a difference.
        std::vector<int> shuffled = game->getFoodList();
        std::sort(shuffled.begin(), shuffled.end());
        std::vector<int> expected = row.foods;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shuffled, expected) << "dish " << row.dish;
    }
}

TEST_F(M009Test, ATapOnTheReadyKnifeFinishesTheStrokeAtSixHundredPixelsASecond) {
    M009* game = chopping(20);
    ASSERT_TRUE(game->isKnifeReady());
    const Vec2 start = game->getKnife()->getPosition();
    touchBegin(1, onKnife(game));
    touchEnd(1, onKnife(game));
    EXPECT_FALSE(game->isKnifeReady());
    step();
    // The cucumber's stroke is 130 px: the cut lands after 13/60 s.
    seconds(0.15f);
    // After one frame and 0.15 s the knife has gone roughly 100 of its 130 px, so it is lower but
    // has not cut; the next 0.1 s takes it past the end.
    EXPECT_EQ(game->getCutIndex(), 0);
    EXPECT_LT(game->getKnife()->getPositionY(), start.y);
    seconds(0.1f);
    EXPECT_EQ(game->getCutIndex(), 1);
}

TEST_F(M009Test, TheKnifeMovesOnlyStraightDownFromItsMark) {
    M009* game = chopping(20);
    const Vec2 start = game->getKnife()->getPosition();
    const Vec2 at = onKnife(game);
    touchBegin(1, at);
    touchMove(1, at + Vec2(60, 40));
    // The finger went up and sideways, and neither may move the knife.
    EXPECT_EQ(game->getKnife()->getPosition(), start);
    // The knife follows each step of the finger, and only its downward part.
    touchMove(1, at + Vec2(20, 10));
    EXPECT_FLOAT_EQ(game->getKnife()->getPositionX(), start.x);
    // From (60, 40) to (20, 10) the finger drops by 30, and so does the knife, although the finger
    // is still 10 above where it first touched. The release then finishes the remaining 100 px by
    // itself.
    EXPECT_FLOAT_EQ(game->getKnife()->getPositionY(), start.y - 30);
    touchEnd(1, at + Vec2(20, 10));
    seconds(kKnifeToNextMark);
    EXPECT_EQ(game->getCutIndex(), 1);
    EXPECT_TRUE(game->isKnifeReady());
}

TEST_F(M009Test, TheLastCutLeavesNothingOfTheFoodAndTheBoardEndsWithoutPoints) {
    M009* game = chopping(20);
    const int cuts = game->getCutCount();
    ASSERT_EQ(cuts, 6);
    // Starting at 1 makes five of the six cuts, leaving the last to be done by hand with the
    // picture compared before and after it.
    for (int cut = 1; cut < cuts; ++cut) tapCut(game);
    const std::optional<Image> before = game->getRender()->newImage(true);
    ASSERT_TRUE(before);
    EXPECT_GT(RVRender::traverseNotAlphaPixel(*before), 0);
    const float maskBefore = game->getMask()->getPositionX();
    touchBegin(1, onKnife(game));
    touchEnd(1, onKnife(game));
    // Long enough for the last stroke to land, yet short of the completion, which is checked to
    // come later.
    seconds(0.5f);
    EXPECT_FLOAT_EQ(game->getMask()->getPositionX(), maskBefore - 250);
    const std::optional<Image> after = game->getRender()->newImage(true);
    ASSERT_TRUE(after);
    EXPECT_EQ(RVRender::traverseNotAlphaPixel(*after), 0);
    EXPECT_EQ(game->getSliceLayer()->getChildrenCount(), static_cast<size_t>(cuts));
    EXPECT_EQ(_completed, 0);
    seconds(3);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), 0);
}

TEST_F(M009Test, AFoodWithOneMarkIsHalvedOnceAndTheNextFollowsASecondLater) {
    M009* game = chopping(64);
    cutUntil(game, M009::kMushrooms);
    ASSERT_EQ(game->getCutCount(), 1);
    touchBegin(1, onKnife(game));
    touchEnd(1, onKnife(game));
    // Stops on the very frame the halves appear, so the waits below are measured from the cut
    // itself. It relies on the slice layer being empty beforehand, which the wait at the end of
    // cutUntil allows for.
    for (int frame = 0; frame < kFramesPerSecond && game->getSliceLayer()->getChildrenCount() == 0; ++frame) step();
    EXPECT_EQ(game->getSliceLayer()->getChildrenCount(), 2u);
    EXPECT_FALSE(game->getFood()->isVisible());
    // When the mushrooms come last there is no next food: the current one stays and the game
    // completes instead. Otherwise the dish's other food, 5, must be up about 1.1 s after the cut.
    const bool last = game->getFoodList().back() == M009::kMushrooms;
    seconds(0.9f);
    EXPECT_EQ(game->getCurrentFood(), M009::kMushrooms);
    seconds(0.2f);
    if (last) {
        EXPECT_EQ(game->getCurrentFood(), M009::kMushrooms);
        seconds(3);
        EXPECT_EQ(_completed, 1);
    } else {
        EXPECT_EQ(game->getCurrentFood(), 5);
    }
}

TEST_F(M009Test, TheShrimpIsPeeledHeadFirstBySwipesOfFiftyPixels) {
    M009* game = chopping(53);
    cutUntil(game, M009::kShrimp);
    for (int cut = 0; cut < 3; ++cut) tapCut(game);
    seconds(0.5f);
    GXLayerJson* layout = game->getLayerJson();
    ASSERT_NE(layout->getSubSprite("shrimpsHead"), nullptr);
    swipeShell(game, 45);   // too short, and the wrong way
    swipeShell(game, -45);  // too short
    swipeShell(game, 80);   // the head must come off first
    EXPECT_NE(layout->getSubSprite("shrimpsHead"), nullptr);
    EXPECT_NE(layout->getSubSprite("shrimpsShell"), nullptr);
    // Copied before the swipe that changes it. Once the head is off, the arrow's rest moves 200 to
    // the right and turns half round, matching the opposite swipe that the shell needs.
    const Vec2 restBefore = game->getArrow()->getSavedPosition();
    swipeShell(game, -60);
    EXPECT_EQ(layout->getSubSprite("shrimpsHead"), nullptr);
    EXPECT_EQ(game->getArrow()->getSavedPosition(), restBefore + Vec2(200, 0));
    EXPECT_FLOAT_EQ(game->getArrow()->getSavedRotation(), 180);
    swipeShell(game, 60);
    EXPECT_EQ(game->getArrow(), nullptr);
    EXPECT_EQ(layout->getSubSprite("shrimpsShell"), nullptr);
    // Read half a second after the shell has come off, because swipeShell waits that long; only
    // movement after that moment is compared.
    const Vec2 shrimpAt = game->getShrimpLayer()->getPosition();
    const bool last = game->getFoodList().back() == M009::kShrimp;
    seconds(1);
    if (last) {
        // Nothing slides away: the peeled shrimp stays on the board for the end.
        EXPECT_EQ(game->getShrimpLayer()->getPosition(), shrimpAt);
        seconds(2);
        EXPECT_EQ(_completed, 1);
    } else {
        EXPECT_NE(game->getShrimpLayer()->getPosition(), shrimpAt);
        EXPECT_EQ(game->getCurrentFood(), 10);
    }
}

TEST_F(M009Test, ADishWithNothingToChopFinishesAtOnceWithoutAFood) {
    // Calls begin directly, since chopping would wait for a knife that has nothing to cut. The
    // food node exists even so, and its unchanged position shows that nothing was dropped onto the
    // board.
    M009* game = begin(M009::create(21), _completed);
    ASSERT_NE(game, nullptr);
    const Vec2 foodAt = game->getFood()->getPosition();
    seconds(3);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getFood()->getPosition(), foodAt);
    EXPECT_EQ(game->getCurrentFood(), -1);
}

}  // namespace
}  // namespace marevo

/*
 * These tests play the hammering game through simulated touches and check what each tap does to
 * the completion rate, the grid cells, the clock and the score. The fixture turns a grid cell into
 * a screen point, taps it and lets the rest after a blow pass. A blow on a fresh cell adds 8 and
 * one on a worked cell adds 2, and the meat is done once the rate reaches 100. The clock starts
 * with the first blow that lands, and the time it shows at the end sets the score.
 */
#include "minigames/m001_hammering.h"

#include "base/mg_stage.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "minigames/base/rv_clipping_node.h"
#include "minigames/base/rv_common.h"

#include <vector>

namespace marevo {
namespace {

constexpr float kRest = 0.6f;  // a little more than the pause after a blow

class M001Test : public test::MgStage {
protected:
    // The game is made ready but not begun, so taps are refused; begun() goes on from here. The
    // tests read `_completed` as the number of times the game has finished.
    M001* game(eGameType dish) { return ready(M001::create(dish), _completed); }
    M001* begun(eGameType dish) {
        M001* made = game(dish);
        made->beginGame();
        seconds(1);
        return made;
    }
    /// The centre of a grid cell on the screen.
    static Vec2 cellCentre(M001* game, int cell) {
        // The box is invisible during play, yet its content size and transform still define the
        // grid. Cells are numbered row by row: with 8 columns, cell 10 is column 2, row 1, so its
        // centre is (2.5w, 1.5h) in the box's own space.
        const Size box = game->getBox()->getContentSize();
        const float w = box.width / game->getBubbleCountX();
        const float h = box.height / game->getBubbleCountY();
        const int column = cell % game->getBubbleCountX();
        const int row = cell / game->getBubbleCountX();
        return game->getBox()->convertToWorldSpace(Vec2((column + 0.5f) * w, (row + 0.5f) * h));
    }
    static std::vector<int> cellsOf(M001* game, int value) {
        std::vector<int> cells;
        for (size_t i = 0; i < game->getBubbles().size(); ++i)
            if (game->getBubbles()[i] == value) cells.push_back(static_cast<int>(i));
        return cells;
    }
    void tap(Vec2 at) {
        touchBegin(1, at);
        step();
        touchEnd(1, at);
        step();
    }
    /// Hits fresh cells, resting after each blow, until `count` have been hit or the meat is done.
    void hitFresh(M001* game, int count) {
        // cellsOf() returns a copy, so blows that change cell values don't disturb the loop. The
        // count is tested before the tap, so a count of 0 hits nothing.
        for (int cell : cellsOf(game, kCellFresh)) {
            if (count-- == 0 || _completed > 0) return;
            tap(cellCentre(game, cell));
            seconds(kRest);
        }
    }
    int _completed = 0;
};

struct DishCase {
    eGameType dish;
    int columns, rows;
    const char* food;
};

class M001DishTest : public M001Test, public ::testing::WithParamInterface<DishCase> {};

// Twelve fresh blows give 12 * 8 = 96, still short of 100; the thirteenth makes 104. The rate is
// therefore not capped at 100.
TEST_P(M001DishTest, ThirteenFreshBlowsInTheFirstTurnFinishTheMeatForTheFullScore) {
    const DishCase& c = GetParam();
    M001* mini = begun(c.dish);
    ASSERT_EQ(mini->getBubbleCountX(), c.columns);
    ASSERT_EQ(mini->getBubbleCountY(), c.rows);
    EXPECT_EQ(mini->getFood()->getName(), c.food);
    EXPECT_TRUE(mini->getFood()->isVisible());
    EXPECT_FALSE(mini->getBox()->isVisible());
    // With fewer than 13 fresh cells hitFresh() would run out early, and the rate below would fail
    // for a reason unrelated to scoring.
    ASSERT_GE(cellsOf(mini, kCellFresh).size(), 13u);
    EXPECT_FALSE(cellsOf(mini, kCellOutside).empty()) << "the meat's picture has bare corners";

    hitFresh(mini, 13);
    EXPECT_FLOAT_EQ(mini->getCompleteRate(), 104);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(mini->getScore(), 100);
    EXPECT_EQ(mini->getFinger(), nullptr);
    EXPECT_TRUE(asked("P010:001"));
    EXPECT_EQ(mini->getBubbles()[static_cast<size_t>(cellsOf(mini, kCellWorked).front())], kCellWorked);

    tap(cellCentre(mini, cellsOf(mini, kCellFresh).front()));  // the meat is done: no more blows
    seconds(kRest);
    EXPECT_FLOAT_EQ(mini->getCompleteRate(), 104);
    EXPECT_EQ(_completed, 1);
    seconds(10);
    EXPECT_EQ(mini->getFinger(), nullptr);
}

// The red flecks and dents are clipped to the meat: the stencil covers the box picture exactly, and both are centred
// where the meat is drawn.
TEST_P(M001DishTest, TheStencilLiesOnTheMeat) {
    M001* mini = game(GetParam().dish);
    GXSprite* box = mini->getBox();
    ASSERT_NE(box, nullptr);
    RVClippingNode* clip = nullptr;
    // The clipping node is found by type among the box's siblings; if there were several, the last
    // would be taken.
    for (Node* child : box->getParent()->getChildren())
        if (auto* found = dynamic_cast<RVClippingNode*>(child)) clip = found;
    ASSERT_NE(clip, nullptr);
    auto middle = [](Node* node) {
        const Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    };
    // The stencil is drawn by the clipping node, not as its child: its middle is placed in the node's space.
    Sprite* shape = clip->getStencilSprite();
    // A sprite's position is that of its anchor, so the middle lies (0.5 - anchor) of the scaled
    // size away from it. With anchor 0, width 200 and scale 1 the middle is 100 to the right of
    // the position; with anchor 0.5 nothing is added.
    const Size shapeSize = shape->getContentSize();
    const Vec2 stencil = clip->convertToWorldSpace(
        shape->getPosition() + Vec2((0.5f - shape->getAnchorPoint().x) * shapeSize.width * shape->getScaleX(),
                                    (0.5f - shape->getAnchorPoint().y) * shapeSize.height * shape->getScaleY()));
    const Vec2 picture = middle(box);
    const Vec2 meat = mini->getFood()->getParent()->convertToWorldSpace(mini->getFood()->getPosition());
    EXPECT_NEAR(stencil.x, picture.x, 0.5f);
    EXPECT_NEAR(stencil.y, picture.y, 0.5f);
    EXPECT_NEAR(picture.x, meat.x, 0.5f);
    EXPECT_NEAR(picture.y, meat.y, 0.5f);
    EXPECT_EQ(clip->getStencilSprite()->getContentSize(), box->getContentSize());
}

INSTANTIATE_TEST_SUITE_P(Dishes, M001DishTest,
                         ::testing::Values(DishCase{10, 8, 6, "steak"}, DishCase{11, 8, 6, "steak"},
                                           DishCase{12, 7, 5, "pork"}, DishCase{13, 7, 5, "pork"}));

// The cheaper blows take the rate from 96 to 98 and then to 100, which also shows that reaching
// exactly 100 is enough to finish.
TEST_F(M001Test, RepeatedBlowsCountLessButStillFinish) {
    M001* mini = begun(10);
    hitFresh(mini, 12);
    EXPECT_FLOAT_EQ(mini->getCompleteRate(), 96);
    const Vec2 again = cellCentre(mini, cellsOf(mini, kCellWorked).front());
    tap(again);
    seconds(kRest);
    EXPECT_FLOAT_EQ(mini->getCompleteRate(), 98);
    EXPECT_EQ(_completed, 0);
    tap(again);
    seconds(kRest);
    EXPECT_FLOAT_EQ(mini->getCompleteRate(), 100);
    EXPECT_EQ(_completed, 1);
}

TEST_F(M001Test, ASecondTapWithinTheRestAfterABlowIsNotTaken) {
    M001* mini = begun(10);
    const std::vector<int> fresh = cellsOf(mini, kCellFresh);
    tap(cellCentre(mini, fresh[0]));
    seconds(0.3f);
    tap(cellCentre(mini, fresh[1]));
    EXPECT_FLOAT_EQ(mini->getCompleteRate(), 8);
    seconds(kRest);
    // The refused tap must have left this cell fresh. Had it been marked as worked, this blow
    // would add only 2 and give 10 instead of 16.
    tap(cellCentre(mini, fresh[1]));
    EXPECT_FLOAT_EQ(mini->getCompleteRate(), 16);
}

TEST_F(M001Test, NoTapIsTakenBeforeTheGameBegins) {
    M001* mini = game(10);
    tap(cellCentre(mini, cellsOf(mini, kCellFresh).front()));
    seconds(kRest);
    EXPECT_FLOAT_EQ(mini->getCompleteRate(), 0);
    EXPECT_FALSE(mini->getClock()->isRunning());
}

TEST_F(M001Test, RefusedTapsGiveTheMissSoundLateAndNeitherCountNorStartTheClock) {
    M001* mini = begun(12);
    const Vec2 bareCorner = cellCentre(mini, cellsOf(mini, kCellOutside).front());
    // The first point lies off the meat's box altogether, the second inside the box but on a cell
    // outside the meat. Both must be refused in the same way.
    for (Vec2 at : {Vec2(40, 40), bareCorner}) {
        // Sounds are cleared on each pass, so the second point can't pass on the miss sound left
        // by the first.
        Common::sound.clearAllExcept(nullptr);
        tap(at);
        EXPECT_FALSE(mini->canHammer());
        // The sound has to start between 0.2 and 0.35 s after the tap, and by about 1 s in all the
        // hammer can be used again.
        seconds(0.2f);
        EXPECT_FALSE(sounding("P010:001_1"));
        seconds(0.15f);
        EXPECT_TRUE(sounding("P010:001_1"));
        seconds(0.65f);  // the wobble and the fade
        EXPECT_TRUE(mini->canHammer());
    }
    EXPECT_FLOAT_EQ(mini->getCompleteRate(), 0);
    EXPECT_FALSE(mini->getClock()->isRunning());
    EXPECT_FALSE(asked("P010:001"));
}

TEST_F(M001Test, ATapOnTheBoxsTopEdgeIsIgnoredAndTheNextTapIsTaken) {
    M001* mini = begun(10);
    GXSprite* box = mini->getBox();
    const Size size = box->getContentSize();
    // A point at the full height falls one row past the last. With 8 columns and 6 rows it would
    // be column 4 of row 6, cell 52 of a grid that ends at 47. Unlike a refused tap, it must not
    // block the hammer either.
    tap(box->convertToWorldSpace(Vec2(size.width / 2, size.height)));
    EXPECT_TRUE(mini->canHammer());
    EXPECT_FLOAT_EQ(mini->getCompleteRate(), 0);
    tap(cellCentre(mini, cellsOf(mini, kCellFresh).front()));
    EXPECT_FLOAT_EQ(mini->getCompleteRate(), 8);
}

struct TurnCase {
    float wait;
    int score;
};

class M001ScoreTest : public M001Test, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(M001ScoreTest, TheScoreFollowsTheClocksTurnWhenTheMeatIsDone) {
    M001* mini = begun(10);
    // One blow comes before the wait because the clock runs only from the first blow. The 12 after
    // it complete the 13 needed, so the cases finish roughly 13, 26 and 46 s after the first blow.
    hitFresh(mini, 1);
    EXPECT_TRUE(mini->getClock()->isRunning());
    seconds(GetParam().wait);
    hitFresh(mini, 12);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(mini->getScore(), GetParam().score);
}

// Twelve more blows take about 7.5 s after the wait.
INSTANTIATE_TEST_SUITE_P(Turns, M001ScoreTest, ::testing::Values(TurnCase{5, 100}, TurnCase{18, 80}, TurnCase{38, 60}));

}  // namespace
}  // namespace marevo

#include "minigames/m049_fish_scaling.h"

#include "base/mg_stage.h"
#include "framework/nodes/gx_sprite.h"

namespace marevo {
namespace {

constexpr float kFishIn = 2;           // from the beginning until the fish has slid in
constexpr float kBetweenRubs = 0.12f;  // more than the 100 ms that two rubs must lie apart
constexpr float kSideAway = 1.5f;      // from the last scale until the next side has come in

class M049Test : public test::MgStage {
protected:
    M049* begun() {
        M049* game = begin(M049::create(43), _completed);
        seconds(kFishIn);
        return game;
    }
    static Vec2 centreOf(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    /// One stroke across the scale's middle, longer than the reach a rub needs.
    void stroke(GXSprite* scale, float reach) {
        const Vec2 middle = centreOf(scale);
        touchBegin(1, middle - Vec2(reach, 0));
        step();
        touchMove(1, middle + Vec2(reach, 0));
        step();
        touchEnd(1, middle + Vec2(reach, 0));
        step();
    }
    void rub(GXSprite* scale, float reach = 15) {
        stroke(scale, reach);
        seconds(kBetweenRubs);
    }
    void scaleSide(M049* game) {
        for (GXSprite* scale : game->getScales())
            for (int n = 0; n < 4 && scale->isVisible(); ++n) rub(scale);
        seconds(kSideAway);
    }
    int _completed = 0;
};

TEST_F(M049Test, ThreeRubsThinAScaleToSixtyThreeAndTheNextRubAnywhereSweepsItAway) {
    M049* game = begun();
    ASSERT_GE(game->getScales().size(), 2u);
    GXSprite* scale = game->getScales()[0];
    rub(scale);
    EXPECT_EQ(scale->getOpacity(), 191);
    rub(scale);
    EXPECT_EQ(scale->getOpacity(), 127);
    rub(scale);
    EXPECT_EQ(scale->getOpacity(), 63);
    EXPECT_TRUE(scale->isVisible());
    rub(game->getScales()[1]);
    seconds(0.2f);
    EXPECT_FALSE(scale->isVisible());
    EXPECT_EQ(game->getScales()[1]->getOpacity(), 191);
}

TEST_F(M049Test, AShortStrokeOrOneTooSoonRubsNothing) {
    M049* game = begun();
    GXSprite* scale = game->getScales()[0];
    rub(scale, 8);
    EXPECT_EQ(scale->getOpacity(), 255);
    // Two strokes 50 ms apart: the second is refused.
    stroke(scale, 15);
    stroke(scale, 15);
    seconds(0.2f);
    EXPECT_EQ(scale->getOpacity(), 191);
}

struct ClockCase {
    float waitFirst;
    int score;
};
class M049ClockTest : public M049Test, public ::testing::WithParamInterface<ClockCase> {};

// The clock starts at the first rub; the game ends itself after the third side, its points after the praise check.
TEST_P(M049ClockTest, ThreeSidesScoreByTheClocksTurn) {
    M049* game = begun();
    rub(game->getScales()[0]);
    seconds(GetParam().waitFirst);
    for (int side = 0; side < 3; ++side) scaleSide(game);
    EXPECT_EQ(game->getSidesDone(), 3);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(Turns, M049ClockTest,
                         ::testing::Values(ClockCase{0, 100}, ClockCase{25, 80}, ClockCase{60, 60}));

}  // namespace
}  // namespace marevo

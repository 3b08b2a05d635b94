#include "minigames/m025_blender_speed.h"

#include "base/mg_stage.h"
#include "support/error_log.h"

namespace marevo {
namespace {

struct Draw {
    int current;
    int streak;
    int roll;
    BlenderSpeed next;
};

class BlenderSpeedDraw : public ::testing::TestWithParam<Draw> {};

TEST_P(BlenderSpeedDraw, TheSameSpeedWeighsLessAndAFifthRunInARowIsAStop) {
    const Draw& draw = GetParam();
    const BlenderSpeed next = BlenderSpeed::next(draw.current, draw.streak, draw.roll);
    EXPECT_EQ(next.speed, draw.next.speed);
    EXPECT_EQ(next.streak, draw.next.streak);
}

// Weights 40, 35, 35 with the current speed's lowered by 10.
INSTANTIATE_TEST_SUITE_P(Weights, BlenderSpeedDraw,
                         ::testing::Values(Draw{0, 0, 29, {0, 0}}, Draw{0, 0, 30, {1, 1}}, Draw{0, 0, 64, {1, 1}},
                                           Draw{0, 0, 65, {2, 1}}, Draw{1, 1, 39, {0, 0}}, Draw{1, 1, 40, {1, 2}},
                                           Draw{1, 1, 64, {1, 2}}, Draw{1, 1, 65, {2, 2}}, Draw{2, 3, 74, {1, 4}},
                                           Draw{2, 3, 75, {2, 4}}, Draw{2, 4, 75, {0, 0}}, Draw{1, 4, 50, {0, 0}}));

TEST(BlenderSpeedSum, TheDrawIsBelowTheLoweredSum) {
    EXPECT_EQ(BlenderSpeed::weightSum(0), 100);
    EXPECT_EQ(BlenderSpeed::weightSum(1), 100);
    EXPECT_EQ(BlenderSpeed::weightSum(-1), 110);
}

class M025Test : public test::MgStage {};

TEST_F(M025Test, ADishTheBlenderDoesNotKnowLogsAnErrorAndEndsWithoutPoints) {
    test::ErrorLog log;
    int completed = 0;
    M025* game = begin(make<M025>(70), completed);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
}  // namespace marevo

/*
 * Plays step 19 for dish 50 with the players that everyPlayer lists, and expects completion
 * without errors, full points for Expert and at least 70 for everyone.
 */
#include "alone.h"
#include "minigames/m019_lettuce_leaves.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

// The last leaf lands, and the sparkle plays before the step completes.
constexpr float kSettle = 3;
constexpr int kFullScore = 100;
constexpr int kLeastScore = 70;

std::string nameOf(const ::testing::TestParamInfo<AloneCase>& info) { return caseName(info.param); }

class LettuceLeavesPlayer : public ::testing::TestWithParam<AloneCase> {};

TEST_P(LettuceLeavesPlayer, EveryLeafEndsInTheBowl) {
    const auto& param = GetParam();
    // pull() reports the end as soon as no leaf hangs on the head, which is before the step
    // completes, so kSettle is passed along.
    const AloneRun run = playAlone(
        19, [](eGameType dish) -> MBase* { return M019::create(dish); }, "lettuce", param, kSettle);
    EXPECT_EQ(run.completed, 1);
    // Even hasty swipes, about 0.6 of a clumsy player's pulls, must leave the errors at 0.
    EXPECT_EQ(run.errors, 0);
    if (param.style == Style::Expert) {
        EXPECT_EQ(run.score, kFullScore);
    }
    EXPECT_GE(run.score, kLeastScore);
}

INSTANTIATE_TEST_SUITE_P(Dish50, LettuceLeavesPlayer, ::testing::ValuesIn(everyPlayer(50)), nameOf);

}  // namespace
}  // namespace marevo::playtest

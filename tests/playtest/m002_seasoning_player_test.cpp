#include "alone.h"
#include "minigames/m002_seasoning.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

// Plays the seasoning game of one dish on a scene of its own, until its bar is full.
AloneRun playSeasoning(eGameType dish, Style style, long seed) {
    return playAlone(
        2, [dish] { return M002::create(dish); }, "seasoning-" + std::to_string(dish), style, seed);
}

struct Run {
    eGameType dish;
    Style style;
    long seed;
};

// One run to a test: each run has its own off-screen view. Seasoning gives no points and never completes: the recipe
// scene ends it from its next button once the bar is full.
class SeasoningRun : public ::testing::TestWithParam<Run> {};

TEST_P(SeasoningRun, SeasonsTheMeatUntilTheBarIsFullWithoutAnError) {
    const AloneRun run = playSeasoning(GetParam().dish, GetParam().style, GetParam().seed);
    EXPECT_EQ(run.score, 0);
    EXPECT_EQ(run.completed, 0);
    EXPECT_EQ(run.errors, 0);
    EXPECT_LT(run.seconds, 60);
}

INSTANTIATE_TEST_SUITE_P(DishesAndPlayers, SeasoningRun,
                         ::testing::Values(Run{10, Style::Expert, 1}, Run{11, Style::Expert, 1},
                                           Run{12, Style::Expert, 1}, Run{14, Style::Expert, 1},
                                           Run{10, Style::Clumsy, 2}, Run{14, Style::Clumsy, 5},
                                           Run{10, Style::Toddler, 2}, Run{11, Style::Toddler, 5}));

}  // namespace
}  // namespace marevo::playtest

#include "alone.h"
#include "minigames/m002_seasoning.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

constexpr int kWide = 1363, kFourThree = 1024;

struct Run {
    eGameType dish;
    Style style;
    long seed;
    int width;
};

// Plays the seasoning game of one dish on a scene of its own, until its bar is full.
AloneRun playSeasoning(const Run& run) {
    return playAlone(
        2, [dish = run.dish] { return M002::create(dish); },
        "seasoning-" + std::to_string(run.dish) + "-" + std::to_string(run.width), run.style, run.seed, 1, run.width);
}

// One run to a test: each run has its own off-screen view. Seasoning gives no points and never completes: the recipe
// scene ends it from its next button once the bar is full.
class SeasoningRun : public ::testing::TestWithParam<Run> {};

TEST_P(SeasoningRun, SeasonsTheMeatUntilTheBarIsFullWithoutAnError) {
    const AloneRun run = playSeasoning(GetParam());
    EXPECT_EQ(run.score, 0);
    EXPECT_EQ(run.completed, 0);
    EXPECT_EQ(run.errors, 0);
    EXPECT_LT(run.seconds, 60);
}

INSTANTIATE_TEST_SUITE_P(DishesAndPlayers, SeasoningRun,
                         ::testing::Values(Run{10, Style::Expert, 1, kWide}, Run{11, Style::Expert, 1, kWide},
                                           Run{12, Style::Expert, 1, kWide}, Run{14, Style::Expert, 1, kWide},
                                           Run{10, Style::Expert, 1, kFourThree}, Run{11, Style::Expert, 3, kFourThree},
                                           Run{12, Style::Expert, 4, kFourThree}, Run{14, Style::Expert, 1, kFourThree},
                                           Run{10, Style::Clumsy, 2, kWide}, Run{14, Style::Clumsy, 5, kFourThree},
                                           Run{12, Style::Clumsy, 3, kWide}, Run{10, Style::Toddler, 2, kWide},
                                           Run{11, Style::Toddler, 5, kFourThree}, Run{14, Style::Toddler, 3, kWide}));

}  // namespace
}  // namespace marevo::playtest

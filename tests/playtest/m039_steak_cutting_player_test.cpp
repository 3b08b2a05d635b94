#include "alone.h"
#include "minigames/m039_steak_cutting.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

struct Run {
    eGameType dish;
    Style style;
    long seed;
    int width;
};

// Plays the steak-cutting game of one dish on a scene of its own, on a wide or a 4:3 screen.
AloneRun playSteakCutting(const Run& run) {
    const std::string name = "cutting-" + std::to_string(run.dish) + "-" + std::to_string(run.width);
    return playAlone(39, [dish = run.dish] { return M039::create(dish); }, name, run.style, run.seed, 2.5f,
                     {.width = run.width, .height = 768});
}

// One run to a test: each run has its own off-screen view, and a test program runs each test on its own.
class SteakCuttingExpert : public ::testing::TestWithParam<Run> {};

TEST_P(SteakCuttingExpert, CutsEveryLineInTheFirstTurnForTheFullScore) {
    const AloneRun run = playSteakCutting(GetParam());
    EXPECT_EQ(run.score, 100);
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    EXPECT_LT(run.seconds, 20);
}

INSTANTIATE_TEST_SUITE_P(SeedsAndScreens, SteakCuttingExpert,
                         ::testing::Values(Run{11, Style::Expert, 1, 1363}, Run{11, Style::Expert, 3, 1363},
                                           Run{11, Style::Expert, 2, 1024}, Run{11, Style::Expert, 4, 1024}));

class SteakCuttingChild : public ::testing::TestWithParam<Run> {};

TEST_P(SteakCuttingChild, StillCutsEveryLine) {
    const AloneRun run = playSteakCutting(GetParam());
    EXPECT_EQ(run.completed, 1);
    EXPECT_GE(run.score, 60);
    EXPECT_EQ(run.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(ClumsyAndToddler, SteakCuttingChild,
                         ::testing::Values(Run{11, Style::Clumsy, 2, 1363}, Run{11, Style::Clumsy, 5, 1024},
                                           Run{11, Style::Toddler, 2, 1024}, Run{11, Style::Toddler, 5, 1363}));

}  // namespace
}  // namespace marevo::playtest

#include "alone.h"
#include "minigames/m031_coating.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

struct Run {
    eGameType dish;
    Style style;
    long seed;
    int width;
};

// Plays the coating game of one dish on a scene of its own, on a wide or a 4:3 screen.
AloneRun playCoating(const Run& run) {
    const std::string name = "coating-" + std::to_string(run.dish) + "-" + std::to_string(run.width);
    return playAlone(31, [dish = run.dish] { return M031::create(dish); }, name, run.style, run.seed, 1,
                     {.width = run.width, .height = 768});
}

// One run to a test: each run has its own off-screen view, and a test program runs each test on its own.
class CoatingExpert : public ::testing::TestWithParam<Run> {};

TEST_P(CoatingExpert, CoatsTheFoodInTheFirstTurnForTheFullScore) {
    const AloneRun run = playCoating(GetParam());
    EXPECT_EQ(run.score, 100);
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    EXPECT_LT(run.seconds, 20);
}

INSTANTIATE_TEST_SUITE_P(DishesAndScreens, CoatingExpert,
                         ::testing::Values(Run{13, Style::Expert, 1, 1363}, Run{14, Style::Expert, 1, 1363},
                                           Run{13, Style::Expert, 2, 1024}, Run{14, Style::Expert, 2, 1024}));

class CoatingChild : public ::testing::TestWithParam<Run> {};

TEST_P(CoatingChild, StillCoatsTheFood) {
    const AloneRun run = playCoating(GetParam());
    EXPECT_EQ(run.completed, 1);
    EXPECT_GE(run.score, 60);
    EXPECT_EQ(run.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(ClumsyAndToddler, CoatingChild,
                         ::testing::Values(Run{13, Style::Clumsy, 2, 1363}, Run{14, Style::Clumsy, 5, 1024},
                                           Run{13, Style::Toddler, 2, 1024}, Run{14, Style::Toddler, 5, 1363}));

}  // namespace
}  // namespace marevo::playtest

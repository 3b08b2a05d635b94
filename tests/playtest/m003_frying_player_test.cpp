#include "alone.h"
#include "minigames/m003_frying.h"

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

// Plays the pan-frying game of one dish on a scene of its own, until the stove is off again.
AloneRun playFrying(const Run& run) {
    return playAlone(
        3, [dish = run.dish] { return M003::create(dish); },
        "frying-" + std::to_string(run.dish) + "-" + std::to_string(run.width), run.style, run.seed, 1, run.width);
}

// One run to a test: each run has its own off-screen view.
class FryingExpert : public ::testing::TestWithParam<Run> {};

TEST_P(FryingExpert, SwitchesOffInTheGoodZoneForTheFullScore) {
    const AloneRun run = playFrying(GetParam());
    EXPECT_EQ(run.score, 100);
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    // Pressed by the turner the meat browns well before the minute it takes alone.
    EXPECT_LT(run.seconds, 40);
}

INSTANTIATE_TEST_SUITE_P(Dishes, FryingExpert,
                         ::testing::Values(Run{10, Style::Expert, 1, kWide}, Run{11, Style::Expert, 1, kWide},
                                           Run{12, Style::Expert, 1, kWide}, Run{10, Style::Expert, 1, kFourThree},
                                           Run{11, Style::Expert, 2, kFourThree},
                                           Run{12, Style::Expert, 3, kFourThree}));

class FryingChild : public ::testing::TestWithParam<Run> {};

TEST_P(FryingChild, StillGetsTheMeatOffTheStove) {
    const AloneRun run = playFrying(GetParam());
    EXPECT_EQ(run.completed, 1);
    EXPECT_GE(run.score, 60);
    if (GetParam().style == Style::Clumsy) {
        EXPECT_LT(run.score, 100);
    }
    EXPECT_EQ(run.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(ClumsyAndToddler, FryingChild,
                         ::testing::Values(Run{10, Style::Clumsy, 2, kWide}, Run{12, Style::Clumsy, 5, kFourThree},
                                           Run{11, Style::Clumsy, 3, kWide}, Run{10, Style::Toddler, 2, kWide},
                                           Run{11, Style::Toddler, 5, kFourThree}, Run{12, Style::Toddler, 3, kWide}));

}  // namespace
}  // namespace marevo::playtest

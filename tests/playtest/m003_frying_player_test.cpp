#include "alone.h"
#include "minigames/m003_frying.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

// Plays the pan-frying game of one dish on a scene of its own, until the stove is off again.
AloneRun playFrying(eGameType dish, Style style, long seed) {
    return playAlone(
        3, [dish] { return M003::create(dish); }, "frying-" + std::to_string(dish), style, seed);
}

// One run to a test: each run has its own off-screen view.
class FryingExpert : public ::testing::TestWithParam<eGameType> {};

TEST_P(FryingExpert, SwitchesOffInTheGoodZoneForTheFullScore) {
    const AloneRun run = playFrying(GetParam(), Style::Expert, 1);
    EXPECT_EQ(run.score, 100);
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    // Pressed by the turner the meat browns well before the minute it takes alone.
    EXPECT_LT(run.seconds, 40);
}

INSTANTIATE_TEST_SUITE_P(Dishes, FryingExpert, ::testing::Values(10, 11, 12));

struct Child {
    eGameType dish;
    Style style;
    long seed;
};

class FryingChild : public ::testing::TestWithParam<Child> {};

TEST_P(FryingChild, StillGetsTheMeatOffTheStove) {
    const AloneRun run = playFrying(GetParam().dish, GetParam().style, GetParam().seed);
    EXPECT_EQ(run.completed, 1);
    EXPECT_GE(run.score, 60);
    if (GetParam().style == Style::Clumsy) {
        EXPECT_LT(run.score, 100);
    }
    EXPECT_EQ(run.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(ClumsyAndToddler, FryingChild,
                         ::testing::Values(Child{10, Style::Clumsy, 2}, Child{12, Style::Clumsy, 5},
                                           Child{10, Style::Toddler, 2}, Child{11, Style::Toddler, 5},
                                           Child{12, Style::Toddler, 3}));

}  // namespace
}  // namespace marevo::playtest

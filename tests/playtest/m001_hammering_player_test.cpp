#include "alone.h"
#include "minigames/m001_hammering.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

// Plays the hammering game of one dish on a scene of its own; the last hammer lands and the clock leaves in a second.
AloneRun playHammering(eGameType dish, Style style, long seed) {
    return playAlone(
        1, [dish] { return M001::create(dish); }, "hammering-" + std::to_string(dish), style, seed);
}

// One run to a test: each run has its own off-screen view, and a test program runs each test on its own.
class HammeringExpert : public ::testing::TestWithParam<eGameType> {};

TEST_P(HammeringExpert, TenderisesTheMeatInTheFirstTurnForTheFullScore) {
    const AloneRun run = playHammering(GetParam(), Style::Expert, 1);
    EXPECT_EQ(run.score, 100);
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    EXPECT_LT(run.seconds, 20);
}

INSTANTIATE_TEST_SUITE_P(Dishes, HammeringExpert, ::testing::Values(10, 12, 13));

struct Clumsy {
    Style style;
    long seed;
};

class HammeringChild : public ::testing::TestWithParam<Clumsy> {};

TEST_P(HammeringChild, StillFinishesTheMeat) {
    const AloneRun run = playHammering(10, GetParam().style, GetParam().seed);
    EXPECT_EQ(run.completed, 1);
    EXPECT_GE(run.score, 60);
    EXPECT_EQ(run.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(ClumsyAndToddler, HammeringChild,
                         ::testing::Values(Clumsy{Style::Clumsy, 2}, Clumsy{Style::Clumsy, 5},
                                           Clumsy{Style::Toddler, 2}, Clumsy{Style::Toddler, 5}));

}  // namespace
}  // namespace marevo::playtest

/*
 * Plays step 36 through playUnusedGame for several dishes, styles, seeds and screen widths,
 * expecting zero points from even the expert.
 */
#include "unused_games.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

class CreamCake : public ::testing::TestWithParam<AloneCase> {};

TEST_P(CreamCake, TheCakeIsCreamedTrimmedAndLiftedOutWithoutPoints) {
    const AloneCase& game = GetParam();
    const AloneRun run = playUnusedGame(36, game.dish, game.style, game.seed, game.width);
    // Equality also catches a game that reports its end twice.
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    EXPECT_EQ(run.score, 0);
}

// Each style meets both dishes and both screen shapes once, not all four pairings: the expert
// plays 73 wide and 74 on 4:3.
INSTANTIATE_TEST_SUITE_P(Drinks, CreamCake,
                         ::testing::Values(AloneCase{73, Style::Expert, 1, kWideScreen},
                                           AloneCase{74, Style::Expert, 2, kFourThreeScreen},
                                           AloneCase{73, Style::Clumsy, 3, kFourThreeScreen},
                                           AloneCase{74, Style::Clumsy, 4, kWideScreen},
                                           AloneCase{73, Style::Toddler, 5, kWideScreen},
                                           AloneCase{74, Style::Toddler, 6, kFourThreeScreen}));

}  // namespace
}  // namespace marevo::playtest

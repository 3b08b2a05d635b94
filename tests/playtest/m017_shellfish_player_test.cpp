/*
 * Plays step 17 to its end and checks completion, errors and score for each case. Only Expert runs
 * must reach the full score; the lower bound holds for all styles, because the slower ones lose
 * time and not correctness.
 */
#include "alone.h"
#include "minigames/m017_shellfish.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

MBase* makeShellfish(eGameType dish) { return M017::create(dish); }

class Shellfish : public ::testing::TestWithParam<AloneCase> {};

// Three shells opened within the clock's first turn score 100; a clumsy child, slower, still finishes.
TEST_P(Shellfish, OpensThreeShellsAndScoresByTheClock) {
    const AloneCase run = GetParam();
    const AloneRun result = playAlone(17, makeShellfish, "shellfish", run);
    EXPECT_EQ(result.completed, 1);
    // A clumsy player drops the knife beside the shell in about three carries out of ten, and this
    // must not count as an error.
    EXPECT_EQ(result.errors, 0);
    if (run.style == Style::Expert) {
        // The seconds are printed only when the check fails, to show how slow the run was.
        EXPECT_EQ(result.score, 100) << result.seconds;
    }
    EXPECT_GE(result.score, 60);
}

// Each style plays dish 42 once on either screen.
INSTANTIATE_TEST_SUITE_P(PlayersAndScreens, Shellfish,
                         ::testing::Values(AloneCase{42, Style::Expert, 1, kWideScreen},
                                           AloneCase{42, Style::Expert, 2, kFourThreeScreen},
                                           AloneCase{42, Style::Clumsy, 2, kFourThreeScreen},
                                           AloneCase{42, Style::Clumsy, 5, kWideScreen},
                                           AloneCase{42, Style::Toddler, 2, kWideScreen},
                                           AloneCase{42, Style::Toddler, 5, kFourThreeScreen}),
                         [](const auto& info) { return caseName(info.param); });

}  // namespace
}  // namespace marevo::playtest

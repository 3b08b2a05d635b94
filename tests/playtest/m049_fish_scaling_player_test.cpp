/*
 * Step 49 is played alone on dish 43 by three styles on two screens, with makeScaling as the
 * factory for the game. Every run must complete once without errors and score at least 60. The
 * expert must also reach exactly 100.
 */
#include "alone.h"
#include "minigames/m049_fish_scaling.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

MBase* makeScaling(eGameType dish) { return M049::create(dish); }

class Scaling : public ::testing::TestWithParam<AloneCase> {};

// Three sides scaled within the clock's first turn score 100; a clumsy child, slower, still finishes.
TEST_P(Scaling, ScalesThreeSidesAndScoresByTheClock) {
    const AloneCase run = GetParam();
    const AloneRun result = playAlone(49, makeScaling, "scaling", run);
    EXPECT_EQ(result.completed, 1);
    EXPECT_EQ(result.errors, 0);
    if (run.style == Style::Expert) {
        // The score follows the clock, so a failure prints how long the run took.
        EXPECT_EQ(result.score, 100) << result.seconds;
    }
    // There is no upper limit: a clumsy run that scores 100 passes too.
    EXPECT_GE(result.score, 60);
}

// GoogleTest refuses two equal test names in a suite, so a new case needs a caseName result not
// yet taken.
INSTANTIATE_TEST_SUITE_P(PlayersAndScreens, Scaling,
                         ::testing::Values(AloneCase{43, Style::Expert, 1, kWideScreen},
                                           AloneCase{43, Style::Expert, 2, kFourThreeScreen},
                                           AloneCase{43, Style::Clumsy, 2, kFourThreeScreen},
                                           AloneCase{43, Style::Clumsy, 5, kWideScreen},
                                           AloneCase{43, Style::Toddler, 2, kWideScreen},
                                           AloneCase{43, Style::Toddler, 5, kFourThreeScreen}),
                         [](const auto& info) { return caseName(info.param); });

}  // namespace
}  // namespace marevo::playtest

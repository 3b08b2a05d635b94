/*
 * Step 44 is played alone on dish 71 by an expert, a clumsy hand and a toddler, each on both
 * screens. Whatever the style, the run must complete exactly once without errors. The style in the
 * test parameter then picks the score limit.
 */
#include "alone.h"
#include "minigames/m044_pineapple_eyes.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

class PineappleEyes : public ::testing::TestWithParam<AloneCase> {};

TEST_P(PineappleEyes, SevenEyesInTheFirstTurnOfTheClockScoreTheMost) {
    const AloneRun run = playAlone(
        44, [](eGameType dish) -> MBase* { return M044::create(dish); }, "pineapple_eyes", GetParam());
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    switch (GetParam().style) {
        case Style::Expert: EXPECT_EQ(run.score, 100); break;
        case Style::Clumsy: EXPECT_LT(run.score, 100); break;
        case Style::Toddler: EXPECT_GE(run.score, 60); break;
    }
}

// With no name function given, GoogleTest numbers the cases from 0: the clumsy run with seed 3
// ends in /2, and a case inserted before it moves it to /3.
INSTANTIATE_TEST_SUITE_P(Dish71, PineappleEyes,
                         ::testing::Values(AloneCase{71, Style::Expert, 1, kWideScreen},
                                           AloneCase{71, Style::Expert, 2, kFourThreeScreen},
                                           AloneCase{71, Style::Clumsy, 3, kWideScreen},
                                           AloneCase{71, Style::Clumsy, 4, kFourThreeScreen},
                                           AloneCase{71, Style::Toddler, 5, kWideScreen},
                                           AloneCase{71, Style::Toddler, 6, kFourThreeScreen}));

}  // namespace
}  // namespace marevo::playtest

/*
 * Step 47 is played alone on dish 70, with two runs for each style, one on each screen. Every run
 * must complete exactly once without errors. Only then does the style matter, as it picks the
 * score limit.
 */
#include "alone.h"
#include "minigames/m047_cutting_fruit.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

class CuttingFruit : public ::testing::TestWithParam<AloneCase> {};

TEST_P(CuttingFruit, FourPullsInTheFirstTurnOfTheClockScoreTheMost) {
    const AloneRun run = playAlone(
        47, [](eGameType dish) -> MBase* { return M047::create(dish); }, "cutting_fruit", GetParam());
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    switch (GetParam().style) {
        case Style::Expert: EXPECT_EQ(run.score, 100); break;
        // A clumsy hand waits 6 s before each pull, so four cuts take at least 24 s, and each pull
        // that stops short costs another 6 s.
        case Style::Clumsy: EXPECT_LT(run.score, 100); break;
        case Style::Toddler: EXPECT_GE(run.score, 60); break;
    }
}

INSTANTIATE_TEST_SUITE_P(Dish70, CuttingFruit,
                         ::testing::Values(AloneCase{70, Style::Expert, 1, kWideScreen},
                                           AloneCase{70, Style::Expert, 2, kFourThreeScreen},
                                           AloneCase{70, Style::Clumsy, 3, kWideScreen},
                                           AloneCase{70, Style::Clumsy, 4, kFourThreeScreen},
                                           AloneCase{70, Style::Toddler, 5, kWideScreen},
                                           AloneCase{70, Style::Toddler, 6, kFourThreeScreen}));

}  // namespace
}  // namespace marevo::playtest

/*
 * Step 44 is played on dish 71 and step 47 on dish 70, once for each case everyPlayer returns.
 * Each finished run goes to expectScore with the style that played it. Changing a limit there
 * changes it for both games.
 */
#include "alone.h"
#include "minigames/m044_pineapple_eyes.h"
#include "minigames/m047_cutting_fruit.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

// The expert beats the clock's first turn, the clumsy hand its second at best, and the toddler finishes.
void expectScore(const AloneRun& run, Style style) {
    // EXPECT does not stop the test, so the score is still checked after a run that did not
    // complete.
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    // A clumsy 99 passes and 100 fails; a toddler may score anything from 60 up, 100 included.
    switch (style) {
        case Style::Expert: EXPECT_EQ(run.score, 100); break;
        case Style::Clumsy: EXPECT_LT(run.score, 100); break;
        case Style::Toddler: EXPECT_GE(run.score, 60); break;
    }
}

class PineappleEyes : public ::testing::TestWithParam<AloneCase> {};

TEST_P(PineappleEyes, SevenEyesInTheFirstTurnOfTheClockScoreTheMost) {
    expectScore(playAlone(
                    44, [](eGameType dish) -> MBase* { return M044::create(dish); }, "pineapple_eyes", GetParam()),
                GetParam().style);
}

INSTANTIATE_TEST_SUITE_P(Dish71, PineappleEyes, ::testing::ValuesIn(everyPlayer(71)));

class CuttingFruit : public ::testing::TestWithParam<AloneCase> {};

TEST_P(CuttingFruit, FourPullsInTheFirstTurnOfTheClockScoreTheMost) {
    expectScore(playAlone(
                    47, [](eGameType dish) -> MBase* { return M047::create(dish); }, "cutting_fruit", GetParam()),
                GetParam().style);
}

INSTANTIATE_TEST_SUITE_P(Dish70, CuttingFruit, ::testing::ValuesIn(everyPlayer(70)));

}  // namespace
}  // namespace marevo::playtest

/*
 * Plays step 18 for two dishes and checks that the plate is finished without errors, with a score
 * that depends on how well the garnishes were placed. Expert runs must score in full, while the
 * others need only reach the lower bound.
 */
#include "alone.h"
#include "minigames/m018_decorating.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

MBase* makeDecorating(eGameType dish) { return M018::create(dish); }

class Decorating : public ::testing::TestWithParam<AloneCase> {};

// Nine garnishes, each on its circle, score 90, which counts as 100; a clumsy child scores less.
TEST_P(Decorating, GarnishesEveryPlaceAndScoresByTheDistances) {
    const AloneCase run = GetParam();
    const AloneRun result = playAlone(18, makeDecorating, "decorating", run);
    EXPECT_EQ(result.completed, 1);
    // Garnishes dropped beside the plate must not count as errors either.
    EXPECT_EQ(result.errors, 0);
    if (run.style == Style::Expert) {
        EXPECT_EQ(result.score, 100);
    }
    // A clumsy player misses the plate in 0.2 of the drops and lands 40 off the circle in 0.8 *
    // 0.4 = 0.32 of them, which leaves about 0.48 on the circle.
    EXPECT_GE(result.score, 54);
}

INSTANTIATE_TEST_SUITE_P(
    PlayersAndScreens, Decorating,
    ::testing::Values(AloneCase{42, Style::Expert, 1, kWideScreen}, AloneCase{42, Style::Expert, 2, kFourThreeScreen},
                      AloneCase{43, Style::Expert, 3, kWideScreen}, AloneCase{43, Style::Expert, 4, kFourThreeScreen},
                      AloneCase{42, Style::Clumsy, 2, kFourThreeScreen}, AloneCase{43, Style::Clumsy, 5, kWideScreen},
                      AloneCase{42, Style::Toddler, 2, kWideScreen},
                      AloneCase{43, Style::Toddler, 5, kFourThreeScreen}),
    [](const auto& info) { return caseName(info.param); });

}  // namespace
}  // namespace marevo::playtest

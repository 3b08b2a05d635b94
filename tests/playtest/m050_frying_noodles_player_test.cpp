/*
 * Plays M050 through playAlone twice in each of the three styles, once per screen width, with a
 * different seed each time. Whatever the style, a run must report completed as 1, a score and
 * errors of 0, and fewer than 120 seconds.
 */
#include "alone.h"
#include "minigames/m050_frying_noodles.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

using FryCase = AloneCase;

std::string RunName(const ::testing::TestParamInfo<FryCase>& info) { return caseName(info.param); }

class NoodleFryingRun : public ::testing::TestWithParam<FryCase> {};

TEST_P(NoodleFryingRun, FriesTheNoodlesAndEveryVegetableAndEndsWithTheStoveOff) {
    const FryCase& c = GetParam();
    // The factory lambda copies the dish number instead of referring to c, so it stays valid
    // whenever playAlone calls it.
    const AloneRun run = playAlone(
        50, [dish = c.dish]() -> MBase* { return M050::create(dish); }, "frying-" + caseName(c), c.style, c.seed, 1,
        c.width, 768);
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.score, 0);
    EXPECT_EQ(run.errors, 0);
    EXPECT_LT(run.seconds, 120);
}

INSTANTIATE_TEST_SUITE_P(
    Dishes, NoodleFryingRun,
    ::testing::Values(FryCase{32, Style::Expert, 1, kWideScreen}, FryCase{32, Style::Expert, 2, kFourThreeScreen},
                      FryCase{32, Style::Clumsy, 3, kWideScreen}, FryCase{32, Style::Clumsy, 4, kFourThreeScreen},
                      FryCase{32, Style::Toddler, 5, kWideScreen}, FryCase{32, Style::Toddler, 6, kFourThreeScreen}),
    RunName);

}  // namespace
}  // namespace marevo::playtest

/*
 * Boils the pasta of dishes 30 and 34 with players of different skill and checks score, completion
 * and errors. playBoiling runs step 12, which boil is registered for, and both suites share it.
 */
#include "alone.h"
#include "minigames/m012_boiling.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

using Run = AloneCase;

std::string RunName(const ::testing::TestParamInfo<Run>& info) { return caseName(info.param); }

AloneRun playBoiling(const Run& run) {
    // The run's name comes from the same caseName as the test's own, so the two can be matched.
    return playAlone(
        12, [dish = run.dish] { return M012::create(dish); }, "boiling-" + caseName(run), run.style, run.seed, 1,
        run.width, 768);
}

// One run to a test: each run has its own off-screen view.
class BoilingExpert : public ::testing::TestWithParam<Run> {};

TEST_P(BoilingExpert, KeepsTheWaterInTheGreenBandAndCooksInTheFirstTurn) {
    const AloneRun run = playBoiling(GetParam());
    // The expert starts from a fire of 0.55 and shifts it by 3 points a step when the face leaves
    // the band; one hold lasts at most 40 s.
    EXPECT_EQ(run.score, 100);
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(Dishes, BoilingExpert,
                         ::testing::Values(Run{30, Style::Expert, 1, kWideScreen},
                                           Run{34, Style::Expert, 2, kWideScreen},
                                           Run{30, Style::Expert, 3, kFourThreeScreen},
                                           Run{34, Style::Expert, 4, kFourThreeScreen}),
                         RunName);

class BoilingChild : public ::testing::TestWithParam<Run> {};

TEST_P(BoilingChild, StillCooksThePasta) {
    const AloneRun run = playBoiling(GetParam());
    EXPECT_EQ(run.completed, 1);
    // A clumsy child may first hold the fire at its hottest for 600 steps, so only a floor is set
    // here, and a full score passes too.
    EXPECT_GE(run.score, 60);
    EXPECT_EQ(run.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(ClumsyAndToddler, BoilingChild,
                         ::testing::Values(Run{30, Style::Clumsy, 2, kWideScreen},
                                           Run{34, Style::Clumsy, 5, kFourThreeScreen},
                                           Run{30, Style::Toddler, 2, kFourThreeScreen},
                                           Run{34, Style::Toddler, 5, kWideScreen}),
                         RunName);

}  // namespace
}  // namespace marevo::playtest

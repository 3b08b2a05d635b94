#include "alone.h"
#include "minigames/m004_deep_frying.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

using Run = AloneCase;

std::string RunName(const ::testing::TestParamInfo<Run>& info) { return caseName(info.param); }

// Plays the deep-frying game of one dish alone; once the food lies on the paper the game completes at once, or
// after the drumstick's stars.
AloneRun playFrying(const Run& run) {
    return playAlone(
        4, [dish = run.dish] { return M004::create(dish); }, "frying-" + caseName(run), run.style, run.seed, 3.5f,
        run.width, 768);
}

// One run to a test: each run has its own off-screen view.
class DeepFryingExpert : public ::testing::TestWithParam<Run> {};

TEST_P(DeepFryingExpert, LiftsTheFoodWhenGoldenForTheFullScore) {
    const AloneRun run = playFrying(GetParam());
    EXPECT_EQ(run.score, 100);
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    // The food needs 13 s from the drop to turn golden, and it never goes past burnt before the tongs take it.
    EXPECT_GT(run.seconds, 13);
    EXPECT_LT(run.seconds, 30);
}

INSTANTIATE_TEST_SUITE_P(Dishes, DeepFryingExpert,
                         ::testing::Values(Run{13, Style::Expert, 1, 1363}, Run{14, Style::Expert, 2, 1363},
                                           Run{21, Style::Expert, 3, 1363}, Run{13, Style::Expert, 4, 1024},
                                           Run{14, Style::Expert, 5, 1024}, Run{21, Style::Expert, 6, 1024}),
                         RunName);

class DeepFryingChild : public ::testing::TestWithParam<Run> {};

TEST_P(DeepFryingChild, StillLaysTheFoodOnThePaper) {
    const AloneRun run = playFrying(GetParam());
    EXPECT_EQ(run.completed, 1);
    EXPECT_GE(run.score, 60);
    if (GetParam().style == Style::Clumsy) {
        EXPECT_LT(run.score, 100);
    }
    EXPECT_EQ(run.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(ClumsyAndToddler, DeepFryingChild,
                         ::testing::Values(Run{13, Style::Clumsy, 2, 1363}, Run{14, Style::Clumsy, 5, 1024},
                                           Run{21, Style::Clumsy, 7, 1363}, Run{13, Style::Toddler, 2, 1024},
                                           Run{14, Style::Toddler, 5, 1363}, Run{21, Style::Toddler, 8, 1024}),
                         RunName);

}  // namespace
}  // namespace marevo::playtest

#include "alone.h"
#include "minigames/m019_lettuce_leaves.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

// The last leaf lands, and the sparkle plays before the step completes.
constexpr float kSettle = 3;
constexpr int kFullScore = 100;
constexpr int kLeastScore = 70;

struct Run {
    Style style;
    long seed;
    int width = kWideScreen;
};

std::string nameOf(const ::testing::TestParamInfo<Run>& info) {
    return caseName({50, info.param.style, info.param.seed, info.param.width});
}

class LettuceLeavesPlayer : public ::testing::TestWithParam<Run> {};

TEST_P(LettuceLeavesPlayer, EveryLeafEndsInTheBowl) {
    const auto& param = GetParam();
    const AloneRun run = playAlone(
        19, [] { return M019::create(50); }, "lettuce-50-" + std::to_string(param.width), param.style, param.seed,
        kSettle, param.width, 768);
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    if (param.style == Style::Expert) {
        EXPECT_EQ(run.score, kFullScore);
    }
    EXPECT_GE(run.score, kLeastScore);
}

INSTANTIATE_TEST_SUITE_P(Dish50, LettuceLeavesPlayer,
                         ::testing::Values(Run{Style::Expert, 1}, Run{Style::Expert, 2, kFourThreeScreen},
                                           Run{Style::Clumsy, 3}, Run{Style::Clumsy, 4, kFourThreeScreen},
                                           Run{Style::Toddler, 5}, Run{Style::Toddler, 6, kFourThreeScreen}),
                         nameOf);

}  // namespace
}  // namespace marevo::playtest

#include "alone.h"
#include "minigames/m020_corn_kernels.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

constexpr int kDish = 63;
// The last kernel's fall, the sparkle over the bowl and the half second after it.
constexpr float kSettle = 4;

class CornKernels : public ::testing::TestWithParam<AloneCase> {};

TEST_P(CornKernels, RubsEveryKernelIntoTheBowlForNoPoints) {
    const AloneCase& run = GetParam();
    const AloneRun played = playAlone(
        20, [dish = run.dish] { return static_cast<MBase*>(M020::create(dish)); },
        "corn-" + std::to_string(run.dish) + "-" + std::to_string(run.width), run.style, run.seed, kSettle, run.width,
        768);
    EXPECT_EQ(played.completed, 1);
    EXPECT_EQ(played.errors, 0);
    EXPECT_EQ(played.score, 0);
}

INSTANTIATE_TEST_SUITE_P(Players, CornKernels,
                         ::testing::Values(AloneCase{kDish, Style::Expert, 1, kWideScreen},
                                           AloneCase{kDish, Style::Expert, 2, kFourThreeScreen},
                                           AloneCase{kDish, Style::Clumsy, 3, kWideScreen},
                                           AloneCase{kDish, Style::Clumsy, 4, kFourThreeScreen},
                                           AloneCase{kDish, Style::Toddler, 5, kWideScreen},
                                           AloneCase{kDish, Style::Toddler, 6, kFourThreeScreen}));

}  // namespace
}  // namespace marevo::playtest

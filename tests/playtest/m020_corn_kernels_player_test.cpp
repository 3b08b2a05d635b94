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
        20, [](eGameType dish) -> MBase* { return M020::create(dish); }, "corn", run, kSettle);
    EXPECT_EQ(played.completed, 1);
    EXPECT_EQ(played.errors, 0);
    EXPECT_EQ(played.score, 0);
}

INSTANTIATE_TEST_SUITE_P(Players, CornKernels, ::testing::ValuesIn(everyPlayer(kDish)));

}  // namespace
}  // namespace marevo::playtest

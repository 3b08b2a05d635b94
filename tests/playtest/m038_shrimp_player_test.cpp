#include "alone.h"
#include "minigames/m038_shrimp.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

constexpr int kDish = 64;
constexpr float kSettle = 3;

class Shrimp : public ::testing::TestWithParam<AloneCase> {};

// The step scores nothing: every player peels the shrimp to its end, and the game says so once.
TEST_P(Shrimp, PeelsTheHeadTheBackAndTheBelly) {
    const AloneCase& c = GetParam();
    const AloneRun run = playAlone(
        38, [dish = c.dish] { return static_cast<MBase*>(M038::create(dish)); },
        "shrimp-" + std::to_string(c.dish) + "-" + std::to_string(c.width), c.style, c.seed, kSettle, c.width, 768);
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    EXPECT_EQ(run.score, 0);
}

INSTANTIATE_TEST_SUITE_P(Players, Shrimp,
                         ::testing::Values(AloneCase{kDish, Style::Expert, 1, kWideScreen},
                                           AloneCase{kDish, Style::Expert, 2, kFourThreeScreen},
                                           AloneCase{kDish, Style::Clumsy, 3, kWideScreen},
                                           AloneCase{kDish, Style::Clumsy, 4, kFourThreeScreen},
                                           AloneCase{kDish, Style::Toddler, 5, kWideScreen},
                                           AloneCase{kDish, Style::Toddler, 6, kFourThreeScreen}),
                         [](const auto& info) { return caseName(info.param); });

}  // namespace
}  // namespace marevo::playtest

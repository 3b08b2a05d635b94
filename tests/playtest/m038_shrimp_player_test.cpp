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
        38, [](eGameType dish) -> MBase* { return M038::create(dish); }, "shrimp", c, kSettle);
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    EXPECT_EQ(run.score, 0);
}

INSTANTIATE_TEST_SUITE_P(Players, Shrimp, ::testing::ValuesIn(everyPlayer(kDish)),
                         [](const auto& info) { return caseName(info.param); });

}  // namespace
}  // namespace marevo::playtest

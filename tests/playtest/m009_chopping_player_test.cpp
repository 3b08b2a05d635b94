#include "alone.h"
#include "minigames/m009_chopping.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

AloneRun playChopping(const AloneCase& run) {
    return playAlone(
        9, [](eGameType dish) -> MBase* { return M009::create(dish); }, "chopping", run);
}

// One run to a test: each run has its own off-screen view, and a test program runs each test on its own.
class Chopping : public ::testing::TestWithParam<AloneCase> {};

TEST_P(Chopping, CutsEveryFoodOfTheDishAndEndsWithoutPoints) {
    const AloneRun run = playChopping(GetParam());
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.score, 0);
    EXPECT_EQ(run.errors, 0);
}

// Every dish that chops, each at one screen and by one player, and the shrimp dishes by all three.
INSTANTIATE_TEST_SUITE_P(
    Dishes, Chopping,
    ::testing::Values(AloneCase{20, Style::Expert, 1, kWideScreen}, AloneCase{30, Style::Expert, 2, kFourThreeScreen},
                      AloneCase{32, Style::Clumsy, 3, kWideScreen}, AloneCase{33, Style::Expert, 4, kWideScreen},
                      AloneCase{33, Style::Clumsy, 5, kFourThreeScreen},
                      AloneCase{33, Style::Toddler, 6, kFourThreeScreen}, AloneCase{34, Style::Toddler, 7, kWideScreen},
                      AloneCase{40, Style::Expert, 8, kFourThreeScreen}, AloneCase{41, Style::Clumsy, 9, kWideScreen},
                      AloneCase{53, Style::Expert, 10, kWideScreen},
                      AloneCase{53, Style::Toddler, 11, kFourThreeScreen},
                      AloneCase{60, Style::Clumsy, 12, kFourThreeScreen}, AloneCase{62, Style::Expert, 13, kWideScreen},
                      AloneCase{64, Style::Toddler, 14, kWideScreen}),
    [](const ::testing::TestParamInfo<AloneCase>& info) { return caseName(info.param); });

}  // namespace
}  // namespace marevo::playtest

#include "alone.h"
#include "minigames/m002_seasoning.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

AloneRun play(const AloneCase& run) {
    return playAlone(
        2, [](eGameType dish) -> MBase* { return M002::create(dish); }, "seasoning", run);
}

// One run to a test: each run has its own off-screen view. Seasoning gives no points and never completes: the recipe
// scene ends it from its next button once the bar is full.
class SeasoningRun : public ::testing::TestWithParam<AloneCase> {};

TEST_P(SeasoningRun, SeasonsTheMeatUntilTheBarIsFullWithoutAnError) {
    const AloneRun run = play(GetParam());
    EXPECT_EQ(run.score, 0);
    EXPECT_EQ(run.completed, 0);
    EXPECT_EQ(run.errors, 0);
    EXPECT_LT(run.seconds, 60);
}

INSTANTIATE_TEST_SUITE_P(
    DishesAndPlayers, SeasoningRun,
    ::testing::Values(AloneCase{10, Style::Expert, 1, kWideScreen}, AloneCase{11, Style::Expert, 1, kWideScreen},
                      AloneCase{12, Style::Expert, 1, kWideScreen}, AloneCase{14, Style::Expert, 1, kWideScreen},
                      AloneCase{10, Style::Expert, 1, kFourThreeScreen},
                      AloneCase{11, Style::Expert, 3, kFourThreeScreen},
                      AloneCase{12, Style::Expert, 4, kFourThreeScreen},
                      AloneCase{14, Style::Expert, 1, kFourThreeScreen}, AloneCase{10, Style::Clumsy, 2, kWideScreen},
                      AloneCase{14, Style::Clumsy, 5, kFourThreeScreen}, AloneCase{12, Style::Clumsy, 3, kWideScreen},
                      AloneCase{10, Style::Toddler, 2, kWideScreen}, AloneCase{11, Style::Toddler, 5, kFourThreeScreen},
                      AloneCase{14, Style::Toddler, 3, kWideScreen}));

}  // namespace
}  // namespace marevo::playtest

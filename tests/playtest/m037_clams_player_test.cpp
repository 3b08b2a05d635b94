#include "alone.h"
#include "minigames/m037_clams.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

constexpr int kDish = 60;
constexpr int kFullScore = 100;
constexpr float kSettle = 3;

AloneRun play(const AloneCase& run) {
    return playAlone(
        37, [dish = run.dish] { return static_cast<MBase*>(M037::create(dish)); },
        "clams-" + std::to_string(run.dish) + "-" + std::to_string(run.width), run.style, run.seed, kSettle, run.width,
        768);
}

class Clams : public ::testing::TestWithParam<AloneCase> {};

TEST_P(Clams, SteamsTheClamsAndTurnsTheFireOff) {
    const AloneRun run = play(GetParam());
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    if (GetParam().style == Style::Expert) {
        EXPECT_EQ(run.score, kFullScore);
    } else if (GetParam().style == Style::Clumsy) {
        EXPECT_LT(run.score, kFullScore);
    }
}

INSTANTIATE_TEST_SUITE_P(Players, Clams,
                         ::testing::Values(AloneCase{kDish, Style::Expert, 1, kWideScreen},
                                           AloneCase{kDish, Style::Expert, 2, kFourThreeScreen},
                                           AloneCase{kDish, Style::Clumsy, 3, kWideScreen},
                                           AloneCase{kDish, Style::Clumsy, 4, kFourThreeScreen},
                                           AloneCase{kDish, Style::Toddler, 5, kWideScreen},
                                           AloneCase{kDish, Style::Toddler, 6, kFourThreeScreen}));

}  // namespace
}  // namespace marevo::playtest

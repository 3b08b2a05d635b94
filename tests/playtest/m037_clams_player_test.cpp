/*
 * Runs the clams step alone for each case that everyPlayer gives for one dish, and judges the
 * score by playing style.
 */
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
        37, [](eGameType dish) -> MBase* { return M037::create(dish); }, "clams", run, kSettle);
}

class Clams : public ::testing::TestWithParam<AloneCase> {};

TEST_P(Clams, SteamsTheClamsAndTurnsTheFireOff) {
    const AloneRun run = play(GetParam());
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    // A clumsy player may turn the fire off before the arrow returns, so must lose points; a
    // toddler's score is left unchecked.
    if (GetParam().style == Style::Expert) {
        EXPECT_EQ(run.score, kFullScore);
    } else if (GetParam().style == Style::Clumsy) {
        EXPECT_LT(run.score, kFullScore);
    }
}

INSTANTIATE_TEST_SUITE_P(Players, Clams, ::testing::ValuesIn(everyPlayer(kDish)));

}  // namespace
}  // namespace marevo::playtest

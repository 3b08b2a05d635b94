/*
 * Steps 45 and 46 both run through the play template, which builds the game, labels the run and
 * passes kSettle on to playAlone. Each test then judges the score by style, with a clumsy limit of
 * its own. The egg is played on dish 23, the pineapple on dish 24.
 */
#include "alone.h"
#include "minigames/m045_frying_eggs.h"
#include "minigames/m046_scooping_pineapple.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

// Both games end themselves: the egg 2 s after the stove goes off, the pineapple after its closing sparkle.
constexpr float kSettle = 3;

template <class Game>
AloneRun play(int step, const char* name, const AloneCase& run) {
    // The capture copies the dish into the factory, and the cast makes the lambda's deduced return
    // type MBase*. The label for dish 23 at width 1024 is frying_eggs-23-1024.
    return playAlone(
        step, [dish = run.dish] { return static_cast<MBase*>(MBase::makeGame<Game>(dish)); },
        std::string(name) + "-" + std::to_string(run.dish) + "-" + std::to_string(run.width), run.style, run.seed,
        kSettle, run.width, 768);
}

class FryingEggs : public ::testing::TestWithParam<AloneCase> {};

TEST_P(FryingEggs, TheExpertSwitchesOffInTheGoodZoneAndTheOthersStillFinish) {
    const AloneRun run = play<M045>(45, "frying_eggs", GetParam());
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    switch (GetParam().style) {
        case Style::Expert: EXPECT_EQ(run.score, 100); break;
        // The clumsy cook waits for the browned look before switching off, so 100 fails here.
        // EXPECT_TRUE alone would not show the score, hence the streamed value.
        case Style::Clumsy: EXPECT_TRUE(run.score == 80 || run.score == 60) << run.score; break;
        case Style::Toddler: EXPECT_GE(run.score, 60); break;
    }
}

INSTANTIATE_TEST_SUITE_P(Dish23, FryingEggs, ::testing::ValuesIn(everyPlayer(23)));

class ScoopingPineapple : public ::testing::TestWithParam<AloneCase> {};

TEST_P(ScoopingPineapple, SixSpoonsInTheFirstTurnOfTheClockScoreTheMost) {
    const AloneRun run = play<M046>(46, "scooping_pineapple", GetParam());
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    switch (GetParam().style) {
        case Style::Expert: EXPECT_EQ(run.score, 100); break;
        // A clumsy hand waits 1.8 s before each tap, at least 10.8 s over six spoons.
        case Style::Clumsy: EXPECT_LT(run.score, 100); break;
        case Style::Toddler: EXPECT_GE(run.score, 60); break;
    }
}

INSTANTIATE_TEST_SUITE_P(Dish24, ScoopingPineapple, ::testing::ValuesIn(everyPlayer(24)));

}  // namespace
}  // namespace marevo::playtest

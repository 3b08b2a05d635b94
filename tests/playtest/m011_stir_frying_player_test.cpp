/*
 * Fries each listed dish with a scripted player and compares the score with the dish's full score.
 * Both suites go through play, which runs step 11, the number that stirFry is registered for. The
 * expert suite asks for the exact score, the other for a finished dish with some points.
 */
#include "alone.h"
#include "minigames/m011_stir_frying.h"

#include <gtest/gtest.h>

#include <map>

namespace marevo::playtest {
namespace {

// Twenty points a step of the dish's script.
const std::map<int, int> kFullScore{{20, 160}, {22, 220}, {23, 180}, {24, 220}, {31, 200}, {33, 200}};

// The completion comes 2 s after the stove goes off.
constexpr float kSettle = 3;

AloneRun play(const AloneCase& run) {
    // stirFry reports its end as soon as it sees the stove off again, so the settling time has to
    // outlast the 2 s until the completion, or the run could be read too early.
    return playAlone(
        11, [dish = run.dish] { return static_cast<MBase*>(MBase::makeGame<M011>(dish)); },
        "stir_frying-" + std::to_string(run.dish) + "-" + std::to_string(run.width), run.style, run.seed, kSettle,
        run.width, 768);
}

class StirFryingExpert : public ::testing::TestWithParam<AloneCase> {};

TEST_P(StirFryingExpert, BringsEveryIngredientInItsWindowForTheFullScore) {
    const AloneRun run = play(GetParam());
    // A dish without an entry makes at() throw, so add its score to kFullScore before adding a
    // case. Dish 20 has eight steps of twenty points, hence 160.
    EXPECT_EQ(run.score, kFullScore.at(GetParam().dish));
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
}

// Seeds 7 to 9 repeat dishes 20, 23 and 33 on the screen width that their first run did not use.
INSTANTIATE_TEST_SUITE_P(
    Dishes, StirFryingExpert,
    ::testing::Values(AloneCase{20, Style::Expert, 1, kWideScreen}, AloneCase{22, Style::Expert, 2, kFourThreeScreen},
                      AloneCase{23, Style::Expert, 3, kWideScreen}, AloneCase{24, Style::Expert, 4, kFourThreeScreen},
                      AloneCase{31, Style::Expert, 5, kWideScreen}, AloneCase{33, Style::Expert, 6, kFourThreeScreen},
                      AloneCase{20, Style::Expert, 7, kFourThreeScreen},
                      AloneCase{23, Style::Expert, 8, kFourThreeScreen}, AloneCase{33, Style::Expert, 9, kWideScreen}));

class StirFryingChild : public ::testing::TestWithParam<AloneCase> {};

TEST_P(StirFryingChild, StillSwitchesTheStoveOffAtTheEnd) {
    const AloneRun run = play(GetParam());
    EXPECT_EQ(run.completed, 1);
    EXPECT_GT(run.score, 0);
    // A clumsy cook lets windows pass or drops food halfway, so the full score must stay out of
    // reach. The toddler has no upper bound.
    if (GetParam().style == Style::Clumsy) {
        EXPECT_LT(run.score, kFullScore.at(GetParam().dish));
    }
    EXPECT_EQ(run.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(ClumsyAndToddler, StirFryingChild,
                         ::testing::Values(AloneCase{20, Style::Clumsy, 2, kWideScreen},
                                           AloneCase{24, Style::Clumsy, 3, kFourThreeScreen},
                                           AloneCase{31, Style::Clumsy, 4, kWideScreen},
                                           AloneCase{22, Style::Toddler, 2, kFourThreeScreen},
                                           AloneCase{23, Style::Toddler, 3, kWideScreen},
                                           AloneCase{33, Style::Toddler, 5, kFourThreeScreen}));

}  // namespace
}  // namespace marevo::playtest

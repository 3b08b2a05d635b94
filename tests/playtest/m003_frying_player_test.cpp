/*
 * Plays the pan-frying game by itself, once per combination of dish, style, seed and screen width,
 * and judges the score, completion and errors. The cases form two groups sharing one helper:
 * experts must reach the full score in time, while clumsy and toddler players only have to finish
 * acceptably.
 */
#include "alone.h"
#include "minigames/m003_frying.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

AloneRun play(const AloneCase& run) {
    // The 3 matches the step number the frying player registers under.
    return playAlone(
        3, [](eGameType dish) -> MBase* { return M003::create(dish); }, "frying", run);
}

// One run to a test: each run has its own off-screen view.
class PanFryingExpert : public ::testing::TestWithParam<AloneCase> {};

TEST_P(PanFryingExpert, SwitchesOffInTheGoodZoneForTheFullScore) {
    const AloneRun run = play(GetParam());
    // The expert stops pressing at brown 190, looks again every 0.2 s, and switches off once brown
    // reaches 255.
    EXPECT_EQ(run.score, 100);
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    // Pressed by the turner the meat browns well before the minute it takes alone.
    EXPECT_LT(run.seconds, 40);
}

// Each dish runs on both screen widths.
INSTANTIATE_TEST_SUITE_P(Dishes, PanFryingExpert,
                         ::testing::Values(AloneCase{10, Style::Expert, 1, kWideScreen},
                                           AloneCase{11, Style::Expert, 1, kWideScreen},
                                           AloneCase{12, Style::Expert, 1, kWideScreen},
                                           AloneCase{10, Style::Expert, 1, kFourThreeScreen},
                                           AloneCase{11, Style::Expert, 2, kFourThreeScreen},
                                           AloneCase{12, Style::Expert, 3, kFourThreeScreen}));

class PanFryingChild : public ::testing::TestWithParam<AloneCase> {};

TEST_P(PanFryingChild, StillGetsTheMeatOffTheStove) {
    const AloneRun run = play(GetParam());
    EXPECT_EQ(run.completed, 1);
    EXPECT_GE(run.score, 60);
    // The clumsy player keeps waiting 2.5 s at a time while burnt is still 0, so it switches off
    // late and must lose points. The toddler has no such upper bound.
    if (GetParam().style == Style::Clumsy) {
        EXPECT_LT(run.score, 100);
    }
    EXPECT_EQ(run.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(ClumsyAndToddler, PanFryingChild,
                         ::testing::Values(AloneCase{10, Style::Clumsy, 2, kWideScreen},
                                           AloneCase{12, Style::Clumsy, 5, kFourThreeScreen},
                                           AloneCase{11, Style::Clumsy, 3, kWideScreen},
                                           AloneCase{10, Style::Toddler, 2, kWideScreen},
                                           AloneCase{11, Style::Toddler, 5, kFourThreeScreen},
                                           AloneCase{12, Style::Toddler, 3, kWideScreen}));

}  // namespace
}  // namespace marevo::playtest

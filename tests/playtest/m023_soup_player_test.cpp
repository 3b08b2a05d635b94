/*
 * Plays the soup step alone for dishes 60 to 64 and compares the score with the full score of the
 * dish's script. The expert suite demands that score exactly, while the suite for clumsy players
 * and toddlers demands that the step still completes. Both run through the same play helper, so
 * they share the settle time and the screen height of 768.
 */
#include "alone.h"
#include "minigames/m023_soup.h"

#include <gtest/gtest.h>

#include <map>

namespace marevo::playtest {
namespace {

// Twenty points a step of the dish's script.
const std::map<int, int> kFullScore{{60, 160}, {61, 140}, {62, 180}, {63, 140}, {64, 180}};

// The completion comes after the pot's sparkle, about 1 s after the stove goes off.
constexpr float kSettle = 3;

AloneRun play(const AloneCase& run) {
    return playAlone(
        23, [dish = run.dish] { return static_cast<MBase*>(M023::create(dish)); },
        "soup-" + std::to_string(run.dish) + "-" + std::to_string(run.width), run.style, run.seed, kSettle, run.width,
        768);
}

class SoupExpert : public ::testing::TestWithParam<AloneCase> {};

TEST_P(SoupExpert, DoesEveryStepInItsWindowForTheFullScore) {
    const AloneRun run = play(GetParam());
    // Dish 60 expects 160, which is eight steps at twenty points. The lookup throws for a dish
    // that the map lacks, so a new dish needs its entry there first.
    EXPECT_EQ(run.score, kFullScore.at(GetParam().dish));
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
}

// Each dish is played once on either screen width, every time with a different seed.
INSTANTIATE_TEST_SUITE_P(
    Dishes, SoupExpert,
    ::testing::Values(AloneCase{60, Style::Expert, 1, kWideScreen}, AloneCase{61, Style::Expert, 2, kFourThreeScreen},
                      AloneCase{62, Style::Expert, 3, kWideScreen}, AloneCase{63, Style::Expert, 4, kFourThreeScreen},
                      AloneCase{64, Style::Expert, 5, kWideScreen}, AloneCase{60, Style::Expert, 6, kFourThreeScreen},
                      AloneCase{62, Style::Expert, 7, kFourThreeScreen},
                      AloneCase{64, Style::Expert, 8, kFourThreeScreen}, AloneCase{61, Style::Expert, 9, kWideScreen},
                      AloneCase{63, Style::Expert, 10, kWideScreen}));

class SoupChild : public ::testing::TestWithParam<AloneCase> {};

TEST_P(SoupChild, StillTurnsTheStoveOffAtTheEnd) {
    const AloneRun run = play(GetParam());
    EXPECT_EQ(run.completed, 1);
    // A clumsy cook stirs 2.2 circles where three counted turns take six, and by chance lets a
    // window pass or carries the wrong food, so the full score must be out of reach. A toddler's
    // score is left unchecked.
    if (GetParam().style == Style::Clumsy) {
        EXPECT_LT(run.score, kFullScore.at(GetParam().dish));
    }
    EXPECT_EQ(run.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(ClumsyAndToddler, SoupChild,
                         ::testing::Values(AloneCase{60, Style::Clumsy, 2, kWideScreen},
                                           AloneCase{62, Style::Clumsy, 3, kFourThreeScreen},
                                           AloneCase{64, Style::Clumsy, 4, kWideScreen},
                                           AloneCase{61, Style::Toddler, 2, kFourThreeScreen},
                                           AloneCase{63, Style::Toddler, 3, kWideScreen},
                                           AloneCase{62, Style::Toddler, 5, kFourThreeScreen}));

}  // namespace
}  // namespace marevo::playtest

/*
 * Plays step 16 with ready-made skewers and expects the same outcome for every style: completed,
 * with neither points nor errors. The lists stand in for the step before, so each case can run
 * alone.
 */
#include "alone.h"
#include "minigames/m016_grilling.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

// What the skewering game would have handed over: meat, vegetables, or fruit for the fruit dish.
const std::vector<std::vector<int>> kLists{{0, 3, 1, 4, 2, 5}, {2, 2, 5, 0, 4, 1}, {3, 1, 0, 5, 5, 2}};

MBase* makeGrilling(eGameType dish) { return M016::create(dish, kLists); }

class Grilling : public ::testing::TestWithParam<AloneCase> {};

// No style gets a branch of its own here. A clumsy player brushes 8 strokes instead of 20 and
// drops a tool halfway about one time in four, and still has to finish without an error.
TEST_P(Grilling, OilsSaltsAndSpicesEverySkewerWithoutPoints) {
    const AloneRun result = playAlone(16, makeGrilling, "grilling", GetParam());
    // A score of 0 alone would not show that the grilling was finished, so completion is checked
    // first.
    EXPECT_EQ(result.completed, 1);
    EXPECT_EQ(result.score, 0);
    EXPECT_EQ(result.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(PlayersAndScreens, Grilling,
                         ::testing::Values(AloneCase{40, Style::Expert, 1, kWideScreen},
                                           AloneCase{41, Style::Expert, 2, kFourThreeScreen},
                                           AloneCase{40, Style::Clumsy, 3, kFourThreeScreen},
                                           AloneCase{41, Style::Clumsy, 4, kWideScreen},
                                           AloneCase{40, Style::Toddler, 2, kFourThreeScreen},
                                           AloneCase{41, Style::Toddler, 5, kWideScreen}),
                         [](const auto& info) { return caseName(info.param); });

}  // namespace
}  // namespace marevo::playtest

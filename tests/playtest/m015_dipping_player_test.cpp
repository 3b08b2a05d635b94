/*
 * Plays step 15 from fixed skewers, so no skewering game has to be played first, and lets
 * expectScored judge each result by the case's style.
 */
#include "alone_checks.h"
#include "minigames/m015_dipping.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

// Three lists of six match the three icons and the slots front_01 to front_06 that dip() looks
// for. The second list holds 2 twice and the third 5 twice, so repeated pieces are played too.
const std::vector<std::vector<int>> kLists{{0, 3, 1, 4, 2, 5}, {2, 2, 5, 0, 4, 1}, {3, 1, 0, 5, 5, 2}};

MBase* makeDipping(eGameType dish) { return M015::create(dish, kLists); }

class Dipping : public ::testing::TestWithParam<AloneCase> {};

// A lift once every piece is under the sauce is never wrong: 33 three times, counted as 100.
TEST_P(Dipping, DipsThreeSkewersAndScoresByTheErrors) {
    const AloneCase run = GetParam();
    // The number 15 is also the kStep under which dip() is registered; change them together.
    const AloneRun result = playAlone(15, makeDipping, "dipping", run);
    expectScored(result, run.style, 100, 60);
}

INSTANTIATE_TEST_SUITE_P(
    PlayersAndScreens, Dipping,
    ::testing::Values(AloneCase{41, Style::Expert, 1, kWideScreen}, AloneCase{41, Style::Expert, 2, kFourThreeScreen},
                      AloneCase{44, Style::Expert, 3, kWideScreen}, AloneCase{44, Style::Expert, 4, kFourThreeScreen},
                      AloneCase{41, Style::Clumsy, 2, kFourThreeScreen}, AloneCase{44, Style::Clumsy, 5, kWideScreen},
                      AloneCase{41, Style::Toddler, 2, kWideScreen},
                      AloneCase{44, Style::Toddler, 5, kFourThreeScreen}),
    [](const auto& info) { return caseName(info.param); });

}  // namespace
}  // namespace marevo::playtest

/*
 * Plays step 14 once for each listed case and judges the outcome by the case's style. Each case
 * goes to playAlone together with a factory rather than a finished game, and the result then goes
 * to expectScored.
 */
#include "alone_checks.h"
#include "minigames/m014_skewering.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

MBase* makeSkewering(eGameType dish) { return M014::create(dish, nullptr); }

class Skewering : public ::testing::TestWithParam<AloneCase> {};

// Six taps for six pieces on each skewer is the best there is: 33 three times, counted as 100.
TEST_P(Skewering, FillsThreeSkewersAndScoresByTheTaps) {
    const AloneCase run = GetParam();
    const AloneRun result = playAlone(14, makeSkewering, "skewering", run);
    // Three skewers at 33 make 99, so 100 is the counted score and not the plain sum.
    expectScored(result, run.style, 100, 60);
}

// GoogleTest needs different names within a suite, so caseName must tell these eight cases apart.
INSTANTIATE_TEST_SUITE_P(
    PlayersAndScreens, Skewering,
    ::testing::Values(AloneCase{40, Style::Expert, 1, kWideScreen}, AloneCase{40, Style::Expert, 2, kFourThreeScreen},
                      AloneCase{44, Style::Expert, 3, kWideScreen}, AloneCase{44, Style::Expert, 4, kFourThreeScreen},
                      AloneCase{40, Style::Clumsy, 2, kWideScreen}, AloneCase{44, Style::Clumsy, 5, kFourThreeScreen},
                      AloneCase{40, Style::Toddler, 2, kFourThreeScreen},
                      AloneCase{44, Style::Toddler, 5, kWideScreen}),
    [](const auto& info) { return caseName(info.param); });

}  // namespace
}  // namespace marevo::playtest

/*
 * Plays the juicer alone on dishes 61, 63 and 70 to 74 and checks score, completion and errors.
 * The expert suite wants exactly 100, the suite for clumsy players and toddlers at least 60. Both
 * go through playJuicer, which picks the settle time by dish.
 */
#include "alone.h"
#include "minigames/m030_juicer.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

// The soups' juicer hands its dish on 3 s after its sparkle.
constexpr float kSoupSettle = 4;

AloneRun playJuicer(const AloneCase& run) {
    // Dishes 61 and 63 need the run to last beyond their 3 s hand-over, or the completion would go
    // uncounted; the others get 1 s.
    const float settle = run.dish == 61 || run.dish == 63 ? kSoupSettle : 1;
    return playAlone(
        30, [dish = run.dish] { return M030::create(dish); },
        "juicer-" + std::to_string(run.dish) + "-" + std::to_string(run.width), run.style, run.seed, settle, run.width,
        768);
}

// One run to a test: each run has its own off-screen view, and a test program runs each test on its own.
class JuicerExpert : public ::testing::TestWithParam<AloneCase> {};

TEST_P(JuicerExpert, ShakesTheJuiceInTheFirstTurnForTheFullScore) {
    const AloneRun run = playJuicer(GetParam());
    // The expert holds the button 3.6 s at a time, under the 6 s at which the lid flies off, so
    // nothing should cost points.
    EXPECT_EQ(run.score, 100);
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
}

// Dishes 70 and 73 are played on both widths; 61, 63, 71 and 72 get their other width in the suite
// for children below.
INSTANTIATE_TEST_SUITE_P(
    Dishes, JuicerExpert,
    ::testing::Values(AloneCase{61, Style::Expert, 1, kWideScreen}, AloneCase{63, Style::Expert, 2, kFourThreeScreen},
                      AloneCase{70, Style::Expert, 3, kWideScreen}, AloneCase{70, Style::Expert, 4, kFourThreeScreen},
                      AloneCase{71, Style::Expert, 5, kFourThreeScreen}, AloneCase{72, Style::Expert, 6, kWideScreen},
                      AloneCase{73, Style::Expert, 7, kWideScreen}, AloneCase{73, Style::Expert, 8, kFourThreeScreen},
                      AloneCase{74, Style::Expert, 9, kFourThreeScreen}),
    [](const auto& info) { return caseName(info.param); });

class JuicerChild : public ::testing::TestWithParam<AloneCase> {};

TEST_P(JuicerChild, StillFillsTheJar) {
    const AloneRun run = playJuicer(GetParam());
    EXPECT_EQ(run.completed, 1);
    // There is no upper limit, because a clumsy player overholds the button only by chance and a
    // lucky run may lose nothing.
    EXPECT_GE(run.score, 60);
    EXPECT_EQ(run.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(ClumsyAndToddler, JuicerChild,
                         ::testing::Values(AloneCase{70, Style::Clumsy, 2, kWideScreen},
                                           AloneCase{72, Style::Clumsy, 5, kFourThreeScreen},
                                           AloneCase{63, Style::Clumsy, 3, kWideScreen},
                                           AloneCase{73, Style::Toddler, 2, kFourThreeScreen},
                                           AloneCase{71, Style::Toddler, 5, kWideScreen},
                                           AloneCase{61, Style::Toddler, 4, kFourThreeScreen}),
                         [](const auto& info) { return caseName(info.param); });

}  // namespace
}  // namespace marevo::playtest

// The timed games of the steak dishes, coating and cutting, played alone by touches for each dish they serve, on a
// wide and a 4:3 screen.
#include "alone.h"
#include "minigames/m031_coating.h"
#include "minigames/m039_steak_cutting.h"

#include <gtest/gtest.h>

#include <ostream>

namespace marevo::playtest {
namespace {

struct Run {
    int step;
    eGameType dish;
    Style style;
    long seed;
    int width;
};

constexpr int kCoating = 31, kCutting = 39;

void PrintTo(const Run& run, std::ostream* out) {
    *out << "step " << run.step << ", dish " << run.dish << ", seed " << run.seed << ", width " << run.width;
}

AloneRun play(const Run& run) {
    const auto make = [run]() -> MBase* {
        if (run.step == kCoating) return M031::create(run.dish);
        return M039::create(run.dish);
    };
    const std::string name =
        (run.step == kCoating ? "coating-" : "cutting-") + std::to_string(run.dish) + "-" + std::to_string(run.width);
    // The cutting game calls its completion 2 s after the last cut.
    const float settle = run.step == kCutting ? 2.5f : 1;
    return playAlone(run.step, make, name, run.style, run.seed, settle, {.width = run.width, .height = 768});
}

// One run to a test: each run has its own off-screen view, and a test program runs each test on its own.
class ClockGameExpert : public ::testing::TestWithParam<Run> {};

TEST_P(ClockGameExpert, FinishesInTheFirstTurnForTheFullScore) {
    const AloneRun run = play(GetParam());
    EXPECT_EQ(run.score, 100);
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    EXPECT_LT(run.seconds, 20);
}

INSTANTIATE_TEST_SUITE_P(
    DishesAndScreens, ClockGameExpert,
    ::testing::Values(Run{kCoating, 13, Style::Expert, 1, 1363}, Run{kCoating, 14, Style::Expert, 1, 1363},
                      Run{kCoating, 13, Style::Expert, 2, 1024}, Run{kCoating, 14, Style::Expert, 2, 1024},
                      Run{kCutting, 11, Style::Expert, 1, 1363}, Run{kCutting, 11, Style::Expert, 3, 1363},
                      Run{kCutting, 11, Style::Expert, 2, 1024}, Run{kCutting, 11, Style::Expert, 4, 1024}));

class ClockGameChild : public ::testing::TestWithParam<Run> {};

TEST_P(ClockGameChild, StillFinishes) {
    const AloneRun run = play(GetParam());
    EXPECT_EQ(run.completed, 1);
    EXPECT_GE(run.score, 60);
    EXPECT_EQ(run.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(
    ClumsyAndToddler, ClockGameChild,
    ::testing::Values(Run{kCoating, 13, Style::Clumsy, 2, 1363}, Run{kCoating, 14, Style::Clumsy, 5, 1024},
                      Run{kCoating, 13, Style::Toddler, 2, 1024}, Run{kCoating, 14, Style::Toddler, 5, 1363},
                      Run{kCutting, 11, Style::Clumsy, 2, 1363}, Run{kCutting, 11, Style::Clumsy, 5, 1024},
                      Run{kCutting, 11, Style::Toddler, 2, 1024}, Run{kCutting, 11, Style::Toddler, 5, 1363}));

}  // namespace
}  // namespace marevo::playtest

#include "alone.h"
#include "framework/nodes/gx_sprite.h"
#include "minigames/m048_sawing.h"

#include <gtest/gtest.h>

#include <ostream>

namespace marevo::playtest {
namespace {

struct Run {
    Style style;
    long seed;
    int width;
};

constexpr uint8_t kOpaque = 255;

void PrintTo(const Run& run, std::ostream* out) { *out << "seed " << run.seed << ", width " << run.width; }

// Plays the sawing game of the pork dish on a scene of its own, after a pan that fried the pork well: the steak
// scene copies the pan's doneness onto the meat and asks for the slices before the game begins.
AloneRun playSawing(const Run& run) {
    const std::string name = "sawing-12-" + std::to_string(run.width);
    AloneStage stage{.width = run.width, .height = 768, .prepare = [](MBase* game) {
                         auto* sawing = dynamic_cast<M048*>(game);
                         sawing->getMeat()->setOpacity(kOpaque);
                         sawing->getMeatOverlay()->setOpacity(0);
                         sawing->initRender();
                     }};
    return playAlone(
        48, [] { return M048::create(12); }, name, run.style, run.seed, 1, stage);
}

// One run to a test: each run has its own off-screen view, and a test program runs each test on its own.
class Sawing : public ::testing::TestWithParam<Run> {};

TEST_P(Sawing, CutsThePorkIntoFiveSlicesWithoutPoints) {
    const AloneRun run = playSawing(GetParam());
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.score, 0);
    EXPECT_EQ(run.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(PlayersAndScreens, Sawing,
                         ::testing::Values(Run{Style::Expert, 1, 1363}, Run{Style::Expert, 2, 1024},
                                           Run{Style::Clumsy, 2, 1363}, Run{Style::Clumsy, 5, 1024},
                                           Run{Style::Toddler, 2, 1024}, Run{Style::Toddler, 5, 1363}));

}  // namespace
}  // namespace marevo::playtest

#include "alone_checks.h"
#include "minigames/m028_chocolate.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

AloneRun playChocolate(const AloneCase& run) {
    return playAlone(
        28, [](eGameType dish) -> MBase* { return M028::create(dish); }, "chocolate", run);
}

// One run to a test: each run has its own off-screen view, and a test program runs each test on its own.
class Chocolate : public ::testing::TestWithParam<AloneCase> {};

TEST_P(Chocolate, CrumblesEveryPiece) {
    const AloneCase& run = GetParam();
    const AloneRun played = playChocolate(run);
    expectScored(played, run.style, 100, 60);
}

INSTANTIATE_TEST_SUITE_P(PlayersAndScreens, Chocolate, ::testing::ValuesIn(everyPlayer(73)),
                         [](const auto& info) { return caseName(info.param); });

}  // namespace
}  // namespace marevo::playtest

#include "alone_checks.h"
#include "minigames/m029_kiwi.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

// The drink scene brings the hand in a second after the game begins; the game hands the dish on a second after the
// last side is bare.
constexpr float kHandDelay = 1;
constexpr float kSettle = 1.5f;

AloneRun playKiwi(const AloneCase& run) {
    AloneStage stage{.width = run.width, .height = 768, .enter = [](MBase* game) {
                         dynamic_cast<M029*>(game)->moveInHand(kHandDelay);
                     }};
    return playAlone(
        29, [dish = run.dish] { return M029::create(dish); }, "kiwi-72-" + std::to_string(run.width), run.style,
        run.seed, kSettle, stage);
}

// One run to a test: each run has its own off-screen view, and a test program runs each test on its own.
class Kiwi : public ::testing::TestWithParam<AloneCase> {};

TEST_P(Kiwi, PeelsBothSides) {
    const AloneCase& run = GetParam();
    const AloneRun played = playKiwi(run);
    expectScored(played, run.style, 100, 60);
}

INSTANTIATE_TEST_SUITE_P(PlayersAndScreens, Kiwi, ::testing::ValuesIn(everyPlayer(72)),
                         [](const auto& info) { return caseName(info.param); });

}  // namespace
}  // namespace marevo::playtest

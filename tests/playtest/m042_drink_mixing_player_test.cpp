#include "alone.h"
#include "minigames/m042_drink_mixing.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

// The drink scene's next button hands over from the belt to the mixing.
AloneRun playMixing(const AloneCase& run) {
    AloneStage scene;
    scene.width = run.width;
    scene.next = [](MBase* game) { game->nextSetp(); };
    return playAlone(
        42, [dish = run.dish] { return M042::create(dish); },
        "mixing-" + std::to_string(run.dish) + "-" + std::to_string(run.width), run.style, run.seed, 1, scene);
}

class MixingRun : public ::testing::TestWithParam<AloneCase> {};

// The game adds no points: every player fills the cup and it ends once, with nothing logged.
TEST_P(MixingRun, PoursTheJuicesAndFillsTheCupWithTheirMix) {
    const AloneRun run = playMixing(GetParam());
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.score, 0);
    EXPECT_EQ(run.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(Dishes, MixingRun,
                         ::testing::Values(AloneCase{74, Style::Expert, 1, kWideScreen},
                                           AloneCase{74, Style::Expert, 2, kFourThreeScreen},
                                           AloneCase{74, Style::Clumsy, 2, kFourThreeScreen},
                                           AloneCase{74, Style::Clumsy, 5, kWideScreen},
                                           AloneCase{74, Style::Toddler, 2, kWideScreen},
                                           AloneCase{74, Style::Toddler, 5, kFourThreeScreen}),
                         [](const ::testing::TestParamInfo<AloneCase>& info) { return caseName(info.param); });

}  // namespace
}  // namespace marevo::playtest

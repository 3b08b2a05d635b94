#include "alone.h"
#include "minigames/m041_cup_belt.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

// The drink scene brings the belt in once the slide has ended, and its next button hands over to the jug.
AloneRun playCupBelt(const AloneCase& run) {
    AloneStage scene;
    scene.width = run.width;
    scene.enter = [](MBase* game) { static_cast<M041*>(game)->moveInCup(); };
    scene.next = [](MBase* game) { game->nextSetp(); };
    return playAlone(
        41, [dish = run.dish] { return M041::create(dish); },
        "cup_belt-" + std::to_string(run.dish) + "-" + std::to_string(run.width), run.style, run.seed, 1, scene);
}

class CupBeltRun : public ::testing::TestWithParam<AloneCase> {};

// The game adds no points: every player ends it once, with nothing logged.
TEST_P(CupBeltRun, PlacesACupAndPoursTheJuiceIntoIt) {
    const AloneRun run = playCupBelt(GetParam());
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.score, 0);
    EXPECT_EQ(run.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Dishes, CupBeltRun,
    ::testing::Values(AloneCase{70, Style::Expert, 1, kWideScreen}, AloneCase{71, Style::Expert, 1, kFourThreeScreen},
                      AloneCase{72, Style::Expert, 2, kWideScreen}, AloneCase{73, Style::Expert, 3, kFourThreeScreen},
                      AloneCase{70, Style::Clumsy, 2, kFourThreeScreen}, AloneCase{73, Style::Clumsy, 5, kWideScreen},
                      AloneCase{71, Style::Toddler, 2, kWideScreen},
                      AloneCase{72, Style::Toddler, 5, kFourThreeScreen}),
    [](const ::testing::TestParamInfo<AloneCase>& info) { return caseName(info.param); });

}  // namespace
}  // namespace marevo::playtest

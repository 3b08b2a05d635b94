#include "alone.h"
#include "engine/actions/actions.h"
#include "minigames/m005_sauce.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

using Run = AloneCase;

std::string RunName(const ::testing::TestParamInfo<Run>& info) { return caseName(info.param); }

// The steak scene brings the tray in once its slide has ended, half a second after the game begins.
constexpr float kSlide = 0.5f;

AloneRun playSauce(const Run& run) {
    return playAlone(
        5,
        [dish = run.dish] {
            M005* game = M005::create(dish);
            game->runAction(Sequence::create(
                {DelayTime::create(kSlide), CallFunc::create([game] { game->moveInSlaverLayer(kSlide); })}));
            return game;
        },
        "sauce-" + caseName(run), run.style, run.seed, 1.5f, run.width, 768);
}

// One run to a test: each run has its own off-screen view. The game gives no points: every player ends with 0.
class SauceRun : public ::testing::TestWithParam<Run> {};

TEST_P(SauceRun, CoversTheFoodWithSauceAndCompletesOnce) {
    const AloneRun run = playSauce(GetParam());
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.score, 0);
    EXPECT_EQ(run.errors, 0);
    EXPECT_LT(run.seconds, 60);
}

INSTANTIATE_TEST_SUITE_P(Dishes, SauceRun,
                         ::testing::Values(Run{10, Style::Expert, 1, 1363}, Run{11, Style::Expert, 2, 1363},
                                           Run{30, Style::Expert, 3, 1363}, Run{10, Style::Expert, 4, 1024},
                                           Run{11, Style::Expert, 5, 1024}, Run{30, Style::Expert, 6, 1024},
                                           Run{10, Style::Clumsy, 2, 1363}, Run{11, Style::Clumsy, 5, 1024},
                                           Run{30, Style::Clumsy, 7, 1363}, Run{10, Style::Toddler, 2, 1024},
                                           Run{11, Style::Toddler, 5, 1363}, Run{30, Style::Toddler, 8, 1024}),
                         RunName);

}  // namespace
}  // namespace marevo::playtest

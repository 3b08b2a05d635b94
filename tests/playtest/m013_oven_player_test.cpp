/*
 * Bakes dish 34 in each style on both screen widths and checks the finished run and the name of
 * the picture it took. The stage's prepare hook keeps hold of the game that playAlone builds,
 * because the AloneRun alone does not give the picture's path.
 */
#include "alone.h"
#include "engine/base/ref.h"
#include "minigames/m013_oven.h"

#include <gtest/gtest.h>

#include <string>

namespace marevo::playtest {
namespace {

using OvenCase = AloneCase;

std::string RunName(const ::testing::TestParamInfo<OvenCase>& info) { return caseName(info.param); }

// The step completes 2 s after the bake ends.
constexpr float kSettle = 3;

class OvenRun : public ::testing::TestWithParam<OvenCase> {};

TEST_P(OvenRun, BakesTheGratinPhotographsItAndCompletesOnce) {
    const OvenCase& c = GetParam();
    RefPtr<M013> oven;
    AloneStage stage{.width = c.width};
    // The RefPtr shares ownership, so the oven can still be asked for its path after playAlone has
    // returned.
    stage.prepare = [&oven](MBase* game) { oven = dynamic_cast<M013*>(game); };
    const AloneRun run = playAlone(
        13, [dish = c.dish]() -> MBase* { return M013::create(dish); }, "oven-" + caseName(c), c.style, c.seed, kSettle,
        stage);
    // A failed cast leaves the pointer null, and the assertion stops before the next line uses it.
    ASSERT_TRUE(oven);
    const std::string picture = oven->getCaptureFullPath();
    EXPECT_EQ(run.completed, 1);
    // Zero is expected of every style, the expert included.
    EXPECT_EQ(run.score, 0);
    EXPECT_EQ(run.errors, 0);
    EXPECT_LT(run.seconds, 60);
    // The run's temporary folder is gone with the run: the name is what is left to see.
    EXPECT_TRUE(picture.ends_with("endscreenshot_" + std::to_string(c.dish) + ".png")) << picture;
}

INSTANTIATE_TEST_SUITE_P(
    Dishes, OvenRun,
    ::testing::Values(OvenCase{34, Style::Expert, 1, kWideScreen}, OvenCase{34, Style::Expert, 2, kFourThreeScreen},
                      OvenCase{34, Style::Clumsy, 3, kWideScreen}, OvenCase{34, Style::Clumsy, 4, kFourThreeScreen},
                      OvenCase{34, Style::Toddler, 5, kWideScreen}, OvenCase{34, Style::Toddler, 6, kFourThreeScreen}),
    RunName);

}  // namespace
}  // namespace marevo::playtest

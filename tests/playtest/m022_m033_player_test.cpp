/*
 * Plays the papaya and pomelo minigames on their own and checks how each run ends. Both suites
 * take their cases from everyPlayer, for dish 54 and dish 51, and go through play, which hands
 * playAlone a factory for the game and a settle time. The score, completions and errors that come
 * back are what the tests judge.
 */
#include "alone.h"
#include "minigames/m022_papaya.h"
#include "minigames/m033_pomelo.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

// The last strand lands and the closing sparkle plays before either step completes.
constexpr float kSettle = 3;
constexpr int kQuickGrating = 100;
constexpr int kLateGrating = 60;

// GoogleTest accepts only unique names of letters, digits and underscores, so caseName must tell
// the cases of one suite apart.
std::string nameOf(const ::testing::TestParamInfo<AloneCase>& info) { return caseName(info.param); }

AloneRun play(int step, const std::function<MBase*(eGameType)>& make, const std::string& game, const AloneCase& run) {
    return playAlone(step, make, game, run, kSettle);
}

class PapayaPlayer : public ::testing::TestWithParam<AloneCase> {};

TEST_P(PapayaPlayer, GratesThePapayaDownToTheBlades) {
    const AloneCase& run = GetParam();
    const AloneRun played = play(
        22, [](eGameType dish) -> MBase* { return M022::create(dish); }, "papaya", run);
    EXPECT_EQ(played.completed, 1);
    EXPECT_EQ(played.errors, 0);
    if (run.style == Style::Expert) {
        EXPECT_EQ(played.score, kQuickGrating);
    }
    // Clumsy grating must cost something yet stay at 60 or above; a style other than expert and
    // clumsy has only that floor.
    if (run.style == Style::Clumsy) {
        EXPECT_LT(played.score, kQuickGrating);
    }
    EXPECT_GE(played.score, kLateGrating);
}

INSTANTIATE_TEST_SUITE_P(Dish54, PapayaPlayer, ::testing::ValuesIn(everyPlayer(54)), nameOf);

class PomeloPlayer : public ::testing::TestWithParam<AloneCase> {};

TEST_P(PomeloPlayer, TwelveSegmentsEndInTheBowl) {
    const AloneCase& run = GetParam();
    const AloneRun played = play(
        33, [](eGameType dish) -> MBase* { return M033::create(dish); }, "pomelo", run);
    EXPECT_EQ(played.completed, 1);
    EXPECT_EQ(played.errors, 0);
    // The pomelo is expected to end at zero for every style, so completion is what shows success
    // here.
    EXPECT_EQ(played.score, 0);
}

INSTANTIATE_TEST_SUITE_P(Dish51, PomeloPlayer, ::testing::ValuesIn(everyPlayer(51)), nameOf);

}  // namespace
}  // namespace marevo::playtest

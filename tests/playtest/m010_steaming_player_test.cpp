/*
 * Plays the steaming step through once for each dish, style and screen width in the table and
 * checks how it ended. playSteaming gives the game a stage that stands in for its scene, and
 * playAlone runs it under step number 10, the number that steam is registered for. The test then
 * reads only the AloneRun that comes back.
 */
#include "alone.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "minigames/m010_steaming.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

// Plays the steaming game on a scene of its own, as the rice scene would: the game is constructed, its next button
// is the scene's, and the game takes that button away itself once both spoons are put away.
AloneRun playSteaming(const AloneCase& run) {
    AloneStage stage{.width = run.width,
                     .enter =
                         [](MBase* game) {
                             // The cast is unchecked, so this stage fits only a factory that makes
                             // an M010, as the one below does.
                             static_cast<M010*>(game)->setCloseNextButton([] {
                                 Scene* scene = Director::instance().getRunningScene();
                                 // The button is looked up when the game calls back; without a
                                 // running scene or such a button nothing happens.
                                 if (Node* button = scene ? scene->getChildByName("Button_next") : nullptr)
                                     button->setVisible(false);
                             });
                         },
                     .next = [](MBase* game) { game->nextSetp(); }};
    return playAlone(
        10, [dish = run.dish] { return make<M010>(dish); },
        "steaming-" + std::to_string(run.dish) + "-" + std::to_string(run.width), run.style, run.seed, 1, stage);
}

class Steaming : public ::testing::TestWithParam<AloneCase> {};

TEST_P(Steaming, FillsTheLeafFoldsItAndScoresByTheGauge) {
    const AloneCase& run = GetParam();
    const AloneRun result = playSteaming(run);
    EXPECT_EQ(result.completed, 1);
    EXPECT_EQ(result.errors, 0);
    // The clumsy player aims at 92 for the rice and 55 for the topping, both outside the 65 to 85
    // zone, so it must lose points. The toddler falls in the else branch and needs the full 100.
    if (run.style == Style::Clumsy)
        EXPECT_LT(result.score, 100);
    else
        EXPECT_EQ(result.score, 100);
    EXPECT_GE(result.score, 60);
}

INSTANTIATE_TEST_SUITE_P(Dishes, Steaming,
                         ::testing::Values(AloneCase{20, Style::Expert, 1, kWideScreen},
                                           AloneCase{21, Style::Expert, 2, kFourThreeScreen},
                                           AloneCase{20, Style::Clumsy, 3, kFourThreeScreen},
                                           AloneCase{21, Style::Clumsy, 4, kWideScreen},
                                           AloneCase{20, Style::Toddler, 5, kWideScreen},
                                           AloneCase{21, Style::Toddler, 6, kFourThreeScreen}),
                         [](const ::testing::TestParamInfo<AloneCase>& info) { return caseName(info.param); });

}  // namespace
}  // namespace marevo::playtest

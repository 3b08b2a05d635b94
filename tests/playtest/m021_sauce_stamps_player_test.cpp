#include "alone.h"
#include "framework/nodes/gx_layer.h"
#include "minigames/base/json_transition_slide_in.h"
#include "minigames/m021_sauce_stamps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace marevo::playtest {
namespace {

// The tossed salad that the salad scene would hand over: the salad's own dish picture.
std::string saladPicture(eGameType dish) {
    return "game/k09_others/show_other/p050_00" + std::to_string(dish - 49) + ".png";
}

struct Result {
    std::string photo;
    bool written = false;
    size_t stamps = 0;
};

// The scene slides the game in; the steak scene lays the fried food where the sauce goes and ends the step from its
// next button; the salad scene's next button runs the game's own next step.
AloneStage asTheScene(eGameType dish, int width, Result& result) {
    AloneStage scene;
    scene.width = width;
    scene.enter = [dish](MBase* game) {
        // The scene's slide shows the game, which does not show itself, and pops its plate or mat in.
        JsonTransitionSlideIn::getInstance()->transition(game);
        auto* sauce = static_cast<M021*>(game);
        if ((dish == 13 || dish == 14) && sauce->getDishNode()) sauce->getDishNode()->setVisible(true);
    };
    scene.next = [dish, &result](MBase* game) {
        auto* sauce = static_cast<M021*>(game);
        if (dish == 13 || dish == 14) {
            game->nextSetp();
            game->endGame();
        } else {
            game->nextSetp();
        }
        result.stamps = sauce->getStampLayer() ? sauce->getStampLayer()->getChildrenCount() : 0;
        result.photo = sauce->getCaptureFullPath();
        result.written = !result.photo.empty() && std::filesystem::is_regular_file(result.photo);
        const char* shots = std::getenv("MAREVO_SHOTS");
        if (result.written && shots)
            std::filesystem::copy_file(result.photo,
                                       std::filesystem::path(shots) / std::filesystem::path(result.photo).filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    };
    return scene;
}

struct Run {
    eGameType dish;
    Style style;
    long seed;
    int width = 1363;
};

AloneRun playSauce(const Run& run, Result& result) {
    return playAlone(
        21,
        [dish = run.dish]() -> MBase* {
            M021* game = M021::create(dish);
            if (game && dish >= 50) game->setSpritePath(saladPicture(dish));
            return game;
        },
        "sauce-" + std::to_string(run.dish) + "-" + std::to_string(run.seed) + "-" + std::to_string(run.width),
        run.style, run.seed, 1.5f, asTheScene(run.dish, run.width, result));
}

class SauceStamps : public ::testing::TestWithParam<Run> {};

TEST_P(SauceStamps, StampsTheFoodAndEndsFromTheNextButton) {
    Result result;
    const AloneRun run = playSauce(GetParam(), result);
    const eGameType dish = GetParam().dish;
    EXPECT_EQ(run.score, 0);
    EXPECT_EQ(run.errors, 0);
    // Three sweeps of the expert leave a row of stamps each.
    EXPECT_GE(result.stamps, GetParam().style == Style::Expert ? 20u : 1u);
    if (dish == 13 || dish == 14) {
        EXPECT_TRUE(result.photo.empty());
        EXPECT_EQ(run.completed, 0);
    } else {
        EXPECT_TRUE(result.written);
        EXPECT_EQ(std::filesystem::path(result.photo).filename(), "endscreenshot_" + std::to_string(dish) + ".png");
        EXPECT_EQ(run.completed, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Dishes, SauceStamps,
                         ::testing::Values(Run{13, Style::Expert, 1}, Run{14, Style::Expert, 1},
                                           Run{50, Style::Expert, 1}, Run{51, Style::Expert, 1},
                                           Run{52, Style::Expert, 1}, Run{53, Style::Expert, 1},
                                           Run{54, Style::Expert, 1}, Run{13, Style::Expert, 1, 1024},
                                           Run{52, Style::Expert, 1, 1024}, Run{13, Style::Clumsy, 2},
                                           Run{14, Style::Clumsy, 3, 1024}, Run{51, Style::Clumsy, 2},
                                           Run{13, Style::Toddler, 2}, Run{14, Style::Toddler, 5},
                                           Run{53, Style::Toddler, 3}, Run{54, Style::Toddler, 4, 1024}));

}  // namespace
}  // namespace marevo::playtest

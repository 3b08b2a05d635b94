#include "alone.h"
#include "minigames/m032_drink_decorating.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace marevo::playtest {
namespace {

struct Drink {
    int cup;
    const char* juice;
};

// The cup and juice each drink was given on the belt; the drink over ice brings its own filled cup.
Drink drinkOf(eGameType dish) {
    switch (dish) {
        case 70: return {0, "aniJuice_red"};
        case 71: return {1, "aniJuice_yellow"};
        case 72: return {2, "aniJuice_green"};
        case 73: return {3, "aniJuice_chocolate"};
        default: return {4, ""};
    }
}

struct Photo {
    bool written = false;
};

// The drink scene names the cup before the game begins and slides the tray in after its slide; its next button
// photographs the drink and ends the step.
AloneRun playDecorating(const AloneCase& run, Photo& photo) {
    AloneStage scene;
    scene.width = run.width;
    scene.prepare = [dish = run.dish](MBase* game) {
        const Drink drink = drinkOf(dish);
        static_cast<M032*>(game)->setCupTypeAndColor(drink.cup, drink.juice);
    };
    scene.enter = [](MBase* game) { static_cast<M032*>(game)->moveInSlaverLayer(0.5f); };
    scene.next = [&photo](MBase* game) {
        auto* decorating = static_cast<M032*>(game);
        decorating->nextSetp();
        decorating->endGame();
        const std::string path = decorating->getCaptureFullPath();
        photo.written = !path.empty() && std::filesystem::is_regular_file(path);
        if (const char* shots = std::getenv("MAREVO_SHOTS"); photo.written && shots)
            std::filesystem::copy_file(path, std::filesystem::path(shots) / std::filesystem::path(path).filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    };
    return playAlone(
        32, [dish = run.dish] { return M032::create(dish); },
        "decorating-" + std::to_string(run.dish) + "-" + std::to_string(run.width), run.style, run.seed, 1, scene);
}

class DecoratingRun : public ::testing::TestWithParam<AloneCase> {};

// The game adds no points and never completes by itself: the next button photographs the drink.
TEST_P(DecoratingRun, DecoratesTheCupAndPhotographsIt) {
    Photo photo;
    const AloneRun run = playDecorating(GetParam(), photo);
    EXPECT_TRUE(photo.written);
    EXPECT_EQ(run.score, 0);
    EXPECT_EQ(run.completed, 0);
    EXPECT_EQ(run.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Dishes, DecoratingRun,
    ::testing::Values(AloneCase{70, Style::Expert, 1, kWideScreen}, AloneCase{71, Style::Expert, 1, kFourThreeScreen},
                      AloneCase{72, Style::Expert, 2, kFourThreeScreen}, AloneCase{73, Style::Expert, 3, kWideScreen},
                      AloneCase{74, Style::Expert, 4, kWideScreen}, AloneCase{70, Style::Clumsy, 2, kFourThreeScreen},
                      AloneCase{72, Style::Clumsy, 5, kWideScreen}, AloneCase{71, Style::Toddler, 2, kWideScreen},
                      AloneCase{73, Style::Toddler, 5, kFourThreeScreen}),
    [](const ::testing::TestParamInfo<AloneCase>& info) { return caseName(info.param); });

}  // namespace
}  // namespace marevo::playtest

#include "alone.h"
#include "minigames/m006_plating.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace marevo::playtest {
namespace {

// The steak scene lays the cooked meat from the pan on the plate and slides the tray in as the plate swaps in; its
// next button ends the step. The rice scene's next button runs the game's own next step.
// The end picture as the dish's record would keep it, read while the run's temporary folder still exists.
struct Photo {
    std::string path;
    bool written = false;
};

void keepPhoto(M006* plating, Photo& photo) {
    photo.path = plating->getCaptureFullPath();
    photo.written = !photo.path.empty() && std::filesystem::is_regular_file(photo.path);
    const char* shots = std::getenv("MAREVO_SHOTS");
    if (photo.written && shots)
        std::filesystem::copy_file(photo.path,
                                   std::filesystem::path(shots) / std::filesystem::path(photo.path).filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}

AloneStage asTheScene(eGameType dish, int width, Photo& photo) {
    AloneStage scene;
    scene.width = width;
    scene.enter = [dish](MBase* game) {
        auto* plating = static_cast<M006*>(game);
        if (dish < 20) {
            if (Node* done = plating->getDoneness().first) done->setOpacity(255);
        }
        plating->transition_1_in(0.5f);
    };
    scene.next = [dish, &photo](MBase* game) {
        if (dish >= 20 && dish <= 22)
            game->nextSetp();
        else
            game->endGame();
        keepPhoto(static_cast<M006*>(game), photo);
    };
    return scene;
}

struct Run {
    eGameType dish;
    Style style;
    long seed;
    int fullScore;  // every circle filled
    int width = 1363;
};

AloneRun playPlating(const Run& run, Photo& photo) {
    return playAlone(
        6, [dish = run.dish] { return M006::create(dish); },
        "plating-" + std::to_string(run.dish) + "-" + std::to_string(run.seed) + "-" + std::to_string(run.width),
        run.style, run.seed, 2.5f, asTheScene(run.dish, run.width, photo));
}

class PlatingExpert : public ::testing::TestWithParam<Run> {};

TEST_P(PlatingExpert, FillsEveryCircleAndPhotographsThePlate) {
    Photo photo;
    const AloneRun run = playPlating(GetParam(), photo);
    if (GetParam().dish != 30) {
        EXPECT_TRUE(photo.written) << photo.path;
        EXPECT_EQ(std::filesystem::path(photo.path).filename(),
                  "endscreenshot_" + std::to_string(GetParam().dish) + ".png");
    }
    EXPECT_EQ(run.score, GetParam().fullScore);
    EXPECT_EQ(run.errors, 0);
    EXPECT_LT(run.seconds, 40);
}

// Dish 30 ends itself once the beef with onion lies on the pasta; the rice dishes through the next button.
INSTANTIATE_TEST_SUITE_P(Dishes, PlatingExpert,
                         ::testing::Values(Run{10, Style::Expert, 1, 90}, Run{11, Style::Expert, 1, 90},
                                           Run{12, Style::Expert, 1, 120}, Run{13, Style::Expert, 1, 90},
                                           Run{14, Style::Expert, 1, 90}, Run{10, Style::Expert, 1, 90, 1024},
                                           Run{21, Style::Expert, 1, 90, 1024}, Run{20, Style::Expert, 1, 120},
                                           Run{21, Style::Expert, 1, 90}, Run{22, Style::Expert, 1, 30},
                                           Run{30, Style::Expert, 1, 30}));

class PlatingChild : public ::testing::TestWithParam<Run> {};

TEST_P(PlatingChild, StillServesThePlate) {
    Photo photo;
    const AloneRun run = playPlating(GetParam(), photo);
    EXPECT_GT(run.score, 0);
    if (GetParam().style == Style::Clumsy)
        EXPECT_LT(run.score, GetParam().fullScore);
    else
        EXPECT_LE(run.score, GetParam().fullScore);
    EXPECT_EQ(run.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(ClumsyAndToddler, PlatingChild,
                         ::testing::Values(Run{10, Style::Clumsy, 2, 90}, Run{12, Style::Clumsy, 3, 120},
                                           Run{21, Style::Clumsy, 2, 90}, Run{13, Style::Clumsy, 4, 90, 1024},
                                           Run{10, Style::Toddler, 2, 90}, Run{12, Style::Toddler, 5, 120},
                                           Run{20, Style::Toddler, 3, 120}, Run{22, Style::Toddler, 2, 30},
                                           Run{30, Style::Toddler, 4, 30}));

// Toddlers that press the next button themselves, or take a piece off as the player presses it: the game is over
// once the tray has slid away, and a press that missed is made again.
INSTANTIATE_TEST_SUITE_P(NextPressedByTheChild, PlatingChild,
                         ::testing::Values(Run{20, Style::Toddler, 11, 120, 1024}, Run{12, Style::Toddler, 9, 120}));

}  // namespace
}  // namespace marevo::playtest

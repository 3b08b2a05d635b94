#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "minigames/m001_hammering.h"
#include "player.h"
#include "session.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace marevo::playtest {
namespace {

struct Outcome {
    int score;
    int completed;
    float seconds;
    int errors;
};

// Plays the hammering game of one dish on a scene of its own, by touches alone, from the moment it begins.
Outcome playHammering(eGameType dish, Style style, long seed) {
    Options options;
    options.seed = seed;
    if (const char* shots = std::getenv("MAREVO_SHOTS")) options.shots = shots;
    Session session(options);
    Player player(session, style);
    Scene* scene = Scene::create();
    M001* game = M001::create(dish);
    scene->addChild(game);
    game->setVisible(false);
    game->initGame();
    int completed = 0;
    game->setOnComplete([&completed] { ++completed; });
    Director::instance().runWithScene(scene);
    session.step();
    game->beginGame();
    session.beginStep("hammering-" + std::to_string(dish));
    playUntilDone(player, *ScenePlayers::find(SceneKind::Step, 1));
    session.step(60);  // the last hammer lands and the clock leaves
    session.endStep();
    session.writeContactSheet("hammering-" + std::to_string(dish));
    return {game->getScore(), completed, session.gameSeconds(), session.errors()};
}

// One run to a test: each run has its own off-screen view, and a test program runs each test on its own.
class HammeringExpert : public ::testing::TestWithParam<eGameType> {};

TEST_P(HammeringExpert, TenderisesTheMeatInTheFirstTurnForTheFullScore) {
    const Outcome run = playHammering(GetParam(), Style::Expert, 1);
    EXPECT_EQ(run.score, 100);
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    EXPECT_LT(run.seconds, 20);
}

INSTANTIATE_TEST_SUITE_P(Dishes, HammeringExpert, ::testing::Values(10, 12, 13));

struct Clumsy {
    Style style;
    long seed;
};

class HammeringChild : public ::testing::TestWithParam<Clumsy> {};

TEST_P(HammeringChild, StillFinishesTheMeat) {
    const Outcome run = playHammering(10, GetParam().style, GetParam().seed);
    EXPECT_EQ(run.completed, 1);
    EXPECT_GE(run.score, 60);
    EXPECT_EQ(run.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(ClumsyAndToddler, HammeringChild,
                         ::testing::Values(Clumsy{Style::Clumsy, 2}, Clumsy{Style::Clumsy, 5},
                                           Clumsy{Style::Toddler, 2}, Clumsy{Style::Toddler, 5}));

}  // namespace
}  // namespace marevo::playtest

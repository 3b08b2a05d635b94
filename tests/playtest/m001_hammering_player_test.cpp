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

TEST(HammeringPlayer, TheExpertTenderisesEachMeatInTheFirstTurnForTheFullScore) {
    for (eGameType dish : {10, 12, 13}) {
        const Outcome run = playHammering(dish, Style::Expert, 1);
        EXPECT_EQ(run.score, 100) << "dish " << dish;
        EXPECT_EQ(run.completed, 1) << "dish " << dish;
        EXPECT_EQ(run.errors, 0) << "dish " << dish;
        EXPECT_LT(run.seconds, 20) << "dish " << dish;
    }
}

TEST(HammeringPlayer, TheClumsyAndTheToddlerStillFinish) {
    for (Style style : {Style::Clumsy, Style::Toddler})
        for (long seed : {2, 5}) {
            const Outcome run = playHammering(10, style, seed);
            EXPECT_EQ(run.completed, 1) << "seed " << seed;
            EXPECT_GE(run.score, 60) << "seed " << seed;
            EXPECT_EQ(run.errors, 0) << "seed " << seed;
        }
}

}  // namespace
}  // namespace marevo::playtest

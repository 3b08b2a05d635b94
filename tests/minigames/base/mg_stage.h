// A stage for the mini-game base: the core's stage with the baked widgets, a clock stepped by seconds, and what the
// sound controller was asked to play.
#pragma once

#include "core/core_stage.h"
#include "engine/render/render_texture.h"
#include "engine/scene/director.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace marevo::test {

class MgStage : public CoreStage {
protected:
    static constexpr int kFramesPerSecond = 60;

    /// Steps the game by whole frames of 1/60 s.
    void seconds(float time) { step(static_cast<int>(std::lround(time * kFramesPerSecond))); }
    /// The controller has been asked for the key since the stage began.
    static bool asked(const std::string& key) { return Common::sound.playStates().contains(key); }
    static bool sounding(const std::string& key) { return Common::sound.isPlaying(key); }
    static Size window() { return Director::instance().getWinSize(); }
    /// The game added to the scene hidden, initialised and begun as its recipe scene would, one frame on; each
    /// completion adds one to `completions`.
    template <class Game>
    Game* begin(Game* game, int& completions) {
        EXPECT_NE(game, nullptr);
        if (!game) return nullptr;
        scene()->addChild(game);
        game->setVisible(false);
        game->initGame();
        game->setOnComplete([&completions] { ++completions; });
        game->beginGame();
        step();
        return game;
    }
};

}  // namespace marevo::test

// A stage for the mini-game base: the core's stage with the baked widgets, a clock stepped by seconds, and what the
// sound controller was asked to play.
#pragma once

#include "core/core_stage.h"
#include "engine/render/render_texture.h"
#include "engine/scene/director.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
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
    /// The game added to the scene hidden and initialised as its recipe scene would, not begun yet; each completion
    /// adds one to `completions`.
    template <class Game>
    Game* ready(Game* game, int& completions) {
        EXPECT_NE(game, nullptr);
        if (!game) return nullptr;
        scene()->addChild(game);
        game->setVisible(false);
        game->initGame();
        game->setOnComplete([&completions] { ++completions; });
        return game;
    }
    /// The same game begun, one frame on.
    template <class Game>
    Game* begin(Game* game, int& completions) {
        if (!ready(game, completions)) return nullptr;
        game->beginGame();
        step();
        return game;
    }
    /// The running scene drawn over a plain ground, kept as "<name>.png" in $MAREVO_SHOTS when that names a folder.
    Image shoot(const std::string& name, float red, float green, float blue) {
        const Size size = window();
        RefPtr<RenderTexture> target =
            RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
        target->beginWithClear(red, green, blue, 1);
        scene()->visitAlone(Director::instance().getRenderer());
        target->end();
        Director::instance().getRenderer().render();
        Image shot = target->newImage(true).value_or(Image{});
        if (const char* folder = std::getenv("MAREVO_SHOTS")) {
            std::ofstream out(std::string(folder) + "/" + name + ".png", std::ios::binary);
            out << shot.encodePng().value_or("");
        }
        return shot;
    }
};

}  // namespace marevo::test

// A stage for the restaurant's people and screens: the mini-game stage with fresh saved progress and a camera that
// keeps what it shoots in $MAREVO_SHOTS for a look.
#pragma once

#include "core/game_save_data.h"
#include "engine/io/settings.h"
#include "engine/render/render_texture.h"
#include "minigames/base/mg_stage.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace marevo::test {

class PeopleStage : public MgStage {
protected:
    void SetUp() override {
        MgStage::SetUp();
        // Progress of its own, so that no test starts from what another one stored.
        Settings::instance().open((_folder.path() / "settings.json").string());
        GameSaveData::destroy();
        GameSaveData::getInstance()->init();
    }
    void TearDown() override {
        GameSaveData::destroy();
        MgStage::TearDown();
    }
    /// The whole window over a sandy ground, kept under the name when $MAREVO_SHOTS names a folder.
    Image shoot(const std::string& name) {
        const Size size = window();
        RefPtr<RenderTexture> target =
            RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
        target->beginWithClear(1.0f, 0.89f, 0.64f, 1);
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

// A stage for the restaurant's people and screens: the mini-game stage with fresh saved progress and a camera that
// keeps what it shoots in $MAREVO_SHOTS for a look.
#pragma once

#include "core/game_save_data.h"
#include "engine/io/settings.h"
#include "minigames/base/mg_stage.h"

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
    Image shoot(const std::string& name) { return MgStage::shoot(name, 1.0f, 0.89f, 0.64f); }
};

}  // namespace marevo::test

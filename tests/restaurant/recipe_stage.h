// A stage for the recipe scenes: the page stage on a fresh installation's saved progress, with the scene made from a
// dish id as the loader makes it, and the shared slide transition put away after each test.
#pragma once

#include "core/game_save_data.h"
#include "core/page_stage.h"
#include "minigames/base/json_transition_slide_in.h"

#include <cmath>
#include <cstdint>

namespace marevo::test {

class RecipeStage : public PageStage {
protected:
    void SetUp() override {
        PageStage::SetUp();
        GameSaveData::getInstance()->init();
    }
    void TearDown() override {
        JsonTransitionSlideIn::destroy();
        GameSaveData::destroy();
        PageStage::TearDown();
    }
    /// The recipe scene of the dish in the stage's scene, past its first frames.
    template <class Recipe>
    Recipe* cook(eGameType dish) {
        auto* made = static_cast<Recipe*>(Recipe::createSceneNode(reinterpret_cast<void*>(intptr_t{dish})));
        scene()->addChild(made);
        step(2);
        return made;
    }
    void seconds(float time) { step(static_cast<int>(std::lround(time * 60))); }
};

}  // namespace marevo::test

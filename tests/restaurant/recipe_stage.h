// A stage for the recipe scenes: the page stage on a fresh installation's saved progress, with the scene made from a
// dish id as the loader makes it, and the shared slide transition put away after each test.
#pragma once

#include "core/game_save_data.h"
#include "core/page_stage.h"
#include "minigames/base/json_transition_slide_in.h"
#include "restaurant/recipes/recipe_games.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>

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

    /// Puts a stand-in game, made as `Game(dish, step)`, under each of the steps, kept in `made` by its step.
    template <class Game>
    static void standIn(std::initializer_list<int> steps, std::map<int, WeakRef<Game>>& made) {
        for (int step : steps)
            RecipeGames(static_cast<eM_GameStep>(step), [step, &made](eGameType dish) -> MBase* {
                auto* game = make<Game>(dish, step);
                made[step] = game;
                return game;
            });
    }
};

}  // namespace marevo::test

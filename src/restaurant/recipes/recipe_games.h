// RecipeGames: how a recipe scene makes the mini-game of a step. Each mini-game class enters its maker here under
// its step number when the program starts, so that the scenes build the games of a dish without naming every class.
#pragma once

#include "minigames/base/m_base.h"
#include "minigames/base/scene_hooks.h"

#include <functional>
#include <string>

namespace marevo {

class PBase;

class RecipeGames {
public:
    /// Makes the game of the step for the dish, initialised and autoreleased; null when it cannot be built.
    using Maker = std::function<MBase*(eGameType dish)>;
    /// The same for a game that is made with what its recipe scene holds, such as the skewers of earlier steps.
    using SceneMaker = std::function<MBase*(eGameType dish, PBase* scene)>;

    /// Enters the maker for good; a later entry for the same step replaces the earlier one.
    RecipeGames(eM_GameStep step, Maker maker);
    RecipeGames(eM_GameStep step, SceneMaker maker);

    /// Null when no class has entered the step or its maker fails. `scene` is the recipe scene that makes it.
    static MBase* make(eM_GameStep step, eGameType dish, PBase* scene = nullptr);
    static bool has(eM_GameStep step);
};

}  // namespace marevo

// The knife games, which several dish families share, entered under their step numbers once for every scene.
#include "minigames/m007_slicing.h"
#include "minigames/m008_vegetable_plate.h"
#include "minigames/m009_chopping.h"
#include "restaurant/recipes/recipe_games.h"

namespace marevo {
namespace {

/// The slicing game has no two-phase creation: the scene constructs it and builds its layout with `initGame`.
MBase* makeSlicing(eGameType dish) {
    auto* game = new M007(dish);
    game->autorelease();
    return game->init() ? game : nullptr;
}

const RecipeGames kSlicing(static_cast<eM_GameStep>(7), &makeSlicing);
const RecipeGames kVegetablePlate(static_cast<eM_GameStep>(8),
                                  [](eGameType dish) -> MBase* { return M008::create(dish); });
const RecipeGames kChopping(static_cast<eM_GameStep>(9), [](eGameType dish) -> MBase* { return M009::create(dish); });

}  // namespace
}  // namespace marevo

// The knife games that several families share, entered once under their step numbers.
#include "minigames/m007_slicing.h"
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

}  // namespace
}  // namespace marevo

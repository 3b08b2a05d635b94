// The knife games, which several dish families share, entered under their step numbers once for every scene.
#include "minigames/m011_stir_frying.h"
#include "restaurant/recipes/recipe_games.h"

namespace marevo {
namespace {

const RecipeGames kStirFrying(static_cast<eM_GameStep>(11),
                              [](eGameType dish) -> MBase* { return MBase::makeGame<M011>(dish); });

}  // namespace
}  // namespace marevo

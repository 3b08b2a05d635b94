// The knife games, which several dish families share, entered under their step numbers once for every scene.
#include "minigames/m009_chopping.h"
#include "restaurant/recipes/recipe_games.h"

namespace marevo {
namespace {

const RecipeGames kChopping(static_cast<eM_GameStep>(9), [](eGameType dish) -> MBase* { return M009::create(dish); });

}  // namespace
}  // namespace marevo

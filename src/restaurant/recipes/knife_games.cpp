// The knife games, which several dish families share, entered under their step numbers once for every scene.
#include "minigames/m009_chopping.h"
#include "minigames/m012_boiling.h"
#include "minigames/m013_oven.h"
#include "minigames/m050_frying_noodles.h"
#include "restaurant/recipes/recipe_games.h"

namespace marevo {
namespace {

const RecipeGames kChopping(static_cast<eM_GameStep>(9), [](eGameType dish) -> MBase* { return M009::create(dish); });
const RecipeGames kBoiling(static_cast<eM_GameStep>(12), [](eGameType dish) -> MBase* { return M012::create(dish); });
const RecipeGames kOven(static_cast<eM_GameStep>(13), [](eGameType dish) -> MBase* { return M013::create(dish); });
const RecipeGames kNoodleFrying(static_cast<eM_GameStep>(50),
                                [](eGameType dish) -> MBase* { return M050::create(dish); });

}  // namespace
}  // namespace marevo

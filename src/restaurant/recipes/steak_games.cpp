// The mini-games of the steak scene, entered under their step numbers. They live with the scenes because a mini-game
// does not know the recipe frame.
#include "minigames/m001_hammering.h"
#include "minigames/m006_plating.h"
#include "minigames/m021_sauce_stamps.h"
#include "restaurant/recipes/recipe_games.h"

namespace marevo {
namespace {

const RecipeGames kHammering(static_cast<eM_GameStep>(1), [](eGameType dish) -> MBase* { return M001::create(dish); });
const RecipeGames kPlating(static_cast<eM_GameStep>(6), [](eGameType dish) -> MBase* { return M006::create(dish); });
const RecipeGames kSauceStamps(static_cast<eM_GameStep>(21),
                               [](eGameType dish) -> MBase* { return M021::create(dish); });

}  // namespace
}  // namespace marevo

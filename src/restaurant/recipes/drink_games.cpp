// The mini-games of the drink scene, entered under their step numbers. The juicer serves the soups too.
#include "minigames/m028_chocolate.h"
#include "minigames/m030_juicer.h"
#include "restaurant/recipes/recipe_games.h"

namespace marevo {
namespace {

const RecipeGames kChocolate(static_cast<eM_GameStep>(28), [](eGameType dish) -> MBase* { return M028::create(dish); });
const RecipeGames kJuicer(static_cast<eM_GameStep>(30), [](eGameType dish) -> MBase* { return M030::create(dish); });

}  // namespace
}  // namespace marevo

// The mini-games of the drink scene, entered under their step numbers. The juicer serves the soups too.
#include "minigames/m030_juicer.h"
#include "restaurant/recipes/recipe_games.h"

namespace marevo {
namespace {

const RecipeGames kJuicer(static_cast<eM_GameStep>(30), [](eGameType dish) -> MBase* { return M030::create(dish); });

}  // namespace
}  // namespace marevo

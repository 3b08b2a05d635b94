// The salad games, entered under their step numbers: the child's choice of ingredients, which the salad scene keeps
// for the steps after it.
#include "minigames/m019_lettuce_leaves.h"
#include "minigames/m034_salad_choosing.h"
#include "restaurant/recipes/recipe_games.h"

namespace marevo {
namespace {

const RecipeGames kLettuceLeaves(static_cast<eM_GameStep>(19),
                                 [](eGameType dish) -> MBase* { return M019::create(dish); });
const RecipeGames kSaladChoosing(static_cast<eM_GameStep>(34),
                                 [](eGameType dish) -> MBase* { return M034::create(dish); });

}  // namespace
}  // namespace marevo

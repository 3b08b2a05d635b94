// The mini-games of the drink scene, entered under their step numbers.
#include "minigames/m032_drink_decorating.h"
#include "minigames/m041_cup_belt.h"
#include "minigames/m042_drink_mixing.h"
#include "restaurant/recipes/recipe_games.h"

namespace marevo {
namespace {

const RecipeGames kDecorating(static_cast<eM_GameStep>(32),
                              [](eGameType dish) -> MBase* { return M032::create(dish); });
const RecipeGames kCupBelt(static_cast<eM_GameStep>(41), [](eGameType dish) -> MBase* { return M041::create(dish); });
const RecipeGames kMixing(static_cast<eM_GameStep>(42), [](eGameType dish) -> MBase* { return M042::create(dish); });

}  // namespace
}  // namespace marevo

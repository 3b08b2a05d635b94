// The knife games, which several dish families share, entered under their step numbers once for every scene.
#include "minigames/m009_chopping.h"
#include "minigames/m010_steaming.h"
#include "minigames/m040_showcase.h"
#include "restaurant/recipes/recipe_games.h"

namespace marevo {
namespace {

const RecipeGames kChopping(static_cast<eM_GameStep>(9), [](eGameType dish) -> MBase* { return M009::create(dish); });
// The steaming game is built by its scene, which gives it its layout.
const RecipeGames kSteaming(static_cast<eM_GameStep>(10), [](eGameType dish) -> MBase* { return make<M010>(dish); });
const RecipeGames kShowcase(static_cast<eM_GameStep>(40),
                            [](eGameType dish) -> MBase* { return M040::create(dish, nullptr); });

}  // namespace
}  // namespace marevo

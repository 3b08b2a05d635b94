// The mini-games of the soup scene, entered under their step numbers. The knife games and the juicer that the soups
// share are entered with their own families.
#include "minigames/m020_corn_kernels.h"
#include "minigames/m023_soup.h"
#include "minigames/m037_clams.h"
#include "minigames/m038_shrimp.h"
#include "restaurant/recipes/recipe_games.h"

namespace marevo {
namespace {

const RecipeGames kCorn(static_cast<eM_GameStep>(20), [](eGameType dish) -> MBase* { return M020::create(dish); });
const RecipeGames kSoup(static_cast<eM_GameStep>(23), [](eGameType dish) -> MBase* { return M023::create(dish); });
const RecipeGames kClams(static_cast<eM_GameStep>(37), [](eGameType dish) -> MBase* { return M037::create(dish); });
const RecipeGames kShrimp(static_cast<eM_GameStep>(38), [](eGameType dish) -> MBase* { return M038::create(dish); });

}  // namespace
}  // namespace marevo

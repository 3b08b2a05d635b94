// The salad games, entered under their step numbers: the child's choice of ingredients, which the salad scene keeps
// for the steps after it.
#include "core/p_base.h"
#include "minigames/base/salad_choice.h"
#include "minigames/m019_lettuce_leaves.h"
#include "minigames/m022_papaya.h"
#include "minigames/m033_pomelo.h"
#include "minigames/m034_salad_choosing.h"
#include "minigames/m035_salad_tossing.h"
#include "restaurant/recipes/recipe_games.h"

namespace marevo {
namespace {

const RecipeGames kLettuceLeaves(static_cast<eM_GameStep>(19),
                                 [](eGameType dish) -> MBase* { return M019::create(dish); });
const RecipeGames kPapaya(static_cast<eM_GameStep>(22), [](eGameType dish) -> MBase* { return M022::create(dish); });
const RecipeGames kPomelo(static_cast<eM_GameStep>(33), [](eGameType dish) -> MBase* { return M033::create(dish); });
const RecipeGames kSaladChoosing(static_cast<eM_GameStep>(34),
                                 [](eGameType dish) -> MBase* { return M034::create(dish); });

// Without a choosing step before it, the tossing step takes the first three ingredients.
const RecipeGames kSaladTossing(static_cast<eM_GameStep>(35), [](eGameType dish, PBase* scene) -> MBase* {
    auto* salad = dynamic_cast<SaladChoice*>(scene);
    return M035::create(dish, salad ? salad->getM034FoodIdxVec() : std::vector<int>{0, 1, 2});
});

}  // namespace
}  // namespace marevo

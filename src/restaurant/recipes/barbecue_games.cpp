// The barbecue games, entered under their step numbers. The dipping and grilling games are made with the skewers
// that the skewering game handed to the scene.
#include "core/p_base.h"
#include "minigames/base/barbecue_hooks.h"
#include "minigames/m014_skewering.h"
#include "minigames/m015_dipping.h"
#include "minigames/m016_grilling.h"
#include "minigames/m017_shellfish.h"
#include "minigames/m018_decorating.h"
#include "minigames/m049_fish_scaling.h"
#include "restaurant/recipes/recipe_games.h"

namespace marevo {
namespace {

std::vector<std::vector<int>> skewersOf(PBase* scene) {
    return SkewerScene::skewersOf(dynamic_cast<SkewerScene*>(scene));
}

const RecipeGames kSkewering(static_cast<eM_GameStep>(14),
                             [](eGameType dish, PBase* scene) -> MBase* { return M014::create(dish, scene); });
const RecipeGames kDipping(static_cast<eM_GameStep>(15),
                           [](eGameType dish, PBase* scene) -> MBase* { return M015::create(dish, skewersOf(scene)); });
const RecipeGames kGrilling(static_cast<eM_GameStep>(16), [](eGameType dish, PBase* scene) -> MBase* {
    return M016::create(dish, skewersOf(scene));
});
const RecipeGames kShellfish(static_cast<eM_GameStep>(17),
                             [](eGameType dish, PBase* /*scene*/) -> MBase* { return M017::create(dish); });
const RecipeGames kDecorating(static_cast<eM_GameStep>(18),
                              [](eGameType dish, PBase* /*scene*/) -> MBase* { return M018::create(dish); });
const RecipeGames kFishScaling(static_cast<eM_GameStep>(49),
                               [](eGameType dish, PBase* /*scene*/) -> MBase* { return M049::create(dish); });

}  // namespace
}  // namespace marevo

// The knife games, which several dish families share, entered under their step numbers once for every scene.
#include "minigames/m011_stir_frying.h"
#include "minigames/m045_frying_eggs.h"
#include "minigames/m046_scooping_pineapple.h"
#include "restaurant/recipes/recipe_games.h"

namespace marevo {
namespace {

const RecipeGames kStirFrying(static_cast<eM_GameStep>(11),
                              [](eGameType dish) -> MBase* { return MBase::makeGame<M011>(dish); });
// The egg and the pineapple boat end themselves and raise their own completion.
const RecipeGames kFryingEggs(static_cast<eM_GameStep>(45),
                              [](eGameType dish) -> MBase* { return MBase::makeGame<M045>(dish); });
const RecipeGames kScoopingPineapple(static_cast<eM_GameStep>(46),
                                     [](eGameType dish) -> MBase* { return MBase::makeGame<M046>(dish); });

}  // namespace
}  // namespace marevo

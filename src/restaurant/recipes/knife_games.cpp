// The knife games, which several dish families share, entered under their step numbers once for every scene.
#include "minigames/m007_slicing.h"
#include "minigames/m008_vegetable_plate.h"
#include "minigames/m009_chopping.h"
#include "minigames/m010_steaming.h"
#include "minigames/m011_stir_frying.h"
#include "minigames/m012_boiling.h"
#include "minigames/m013_oven.h"
#include "minigames/m040_showcase.h"
#include "minigames/m045_frying_eggs.h"
#include "minigames/m046_scooping_pineapple.h"
#include "minigames/m050_frying_noodles.h"
#include "restaurant/recipes/recipe_games.h"

namespace marevo {
namespace {

/// The slicing game has no two-phase creation: the scene constructs it and builds its layout with `initGame`.
MBase* makeSlicing(eGameType dish) {
    auto* game = new M007(dish);
    game->autorelease();
    return game->init() ? game : nullptr;
}

const RecipeGames kSlicing(static_cast<eM_GameStep>(7), &makeSlicing);
const RecipeGames kVegetablePlate(static_cast<eM_GameStep>(8),
                                  [](eGameType dish) -> MBase* { return M008::create(dish); });
const RecipeGames kChopping(static_cast<eM_GameStep>(9), [](eGameType dish) -> MBase* { return M009::create(dish); });
const RecipeGames kBoiling(static_cast<eM_GameStep>(12), [](eGameType dish) -> MBase* { return M012::create(dish); });
const RecipeGames kOven(static_cast<eM_GameStep>(13), [](eGameType dish) -> MBase* { return M013::create(dish); });
const RecipeGames kNoodleFrying(static_cast<eM_GameStep>(50),
                                [](eGameType dish) -> MBase* { return M050::create(dish); });
// The steaming game is built by its scene, which gives it its layout.
const RecipeGames kSteaming(static_cast<eM_GameStep>(10), [](eGameType dish) -> MBase* { return make<M010>(dish); });
const RecipeGames kShowcase(static_cast<eM_GameStep>(40),
                            [](eGameType dish) -> MBase* { return M040::create(dish, nullptr); });
const RecipeGames kStirFrying(static_cast<eM_GameStep>(11),
                              [](eGameType dish) -> MBase* { return MBase::makeGame<M011>(dish); });
// The egg and the pineapple boat end themselves and raise their own completion.
const RecipeGames kFryingEggs(static_cast<eM_GameStep>(45),
                              [](eGameType dish) -> MBase* { return MBase::makeGame<M045>(dish); });
const RecipeGames kScoopingPineapple(static_cast<eM_GameStep>(46),
                                     [](eGameType dish) -> MBase* { return MBase::makeGame<M046>(dish); });

}  // namespace
}  // namespace marevo

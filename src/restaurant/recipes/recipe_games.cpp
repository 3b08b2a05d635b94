/*
 * Keeps one maker per step number in a table that the constructors fill and the static lookups
 * read.
 */
#include "restaurant/recipes/recipe_games.h"

#include <map>

namespace marevo {
namespace {

std::map<int, RecipeGames::SceneMaker>& makers() {
    // Created on first use, so entries built as static objects in other source files find it ready
    // whatever their initialisation order.
    static std::map<int, RecipeGames::SceneMaker> entries;
    return entries;
}

}  // namespace

RecipeGames::RecipeGames(eM_GameStep step, Maker maker) {
    makers()[step] =
        maker ? SceneMaker([maker = std::move(maker)](eGameType dish, PBase*) { return maker(dish); }) : SceneMaker();
}

RecipeGames::RecipeGames(eM_GameStep step, SceneMaker maker) { makers()[step] = std::move(maker); }

MBase* RecipeGames::make(eM_GameStep step, eGameType dish, PBase* scene) {
    const auto found = makers().find(step);
    return found == makers().end() || !found->second ? nullptr : found->second(dish, scene);
}

bool RecipeGames::has(eM_GameStep step) { return makers().contains(step); }

}  // namespace marevo

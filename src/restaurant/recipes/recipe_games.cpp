#include "restaurant/recipes/recipe_games.h"

#include <map>

namespace marevo {
namespace {

std::map<int, RecipeGames::Maker>& makers() {
    static std::map<int, RecipeGames::Maker> entries;
    return entries;
}

}  // namespace

RecipeGames::RecipeGames(eM_GameStep step, Maker maker) { makers()[step] = std::move(maker); }

MBase* RecipeGames::make(eM_GameStep step, eGameType dish) {
    const auto found = makers().find(step);
    return found == makers().end() || !found->second ? nullptr : found->second(dish);
}

bool RecipeGames::has(eM_GameStep step) { return makers().contains(step); }

}  // namespace marevo

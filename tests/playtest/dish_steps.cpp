#include "dish_steps.h"

#include "engine/io/files.h"
#include "player.h"
#include "restaurant/recipes/recipe_games.h"

#include <fmt/core.h>

#include <set>
#include <sstream>
#include <string>

namespace marevo::playtest {

namespace {

constexpr int kVariants = 10;  // a dish id is its family x 10 + its variant

/// The steps of a dish as its list file has them; with `family`, those of every dish of its family, whose games its
/// recipe scene loads for each of them.
std::set<int> listedSteps(int dish, bool family) {
    const std::optional<std::string> text = Files::instance().read(fmt::format("game/text/0{}0.txt", dish / kVariants));
    std::set<int> steps;
    if (!text) return steps;
    std::istringstream lines(*text);
    std::string line;
    for (int variant = 0; std::getline(lines, line); ++variant) {
        if (!family && variant != dish % kVariants) continue;
        std::istringstream numbers(line);
        for (int step; numbers >> step;) steps.insert(step);
    }
    return steps;
}

/// Whether the dish's recipe scene makes each game only when its step is due, so that it needs no other dish's
/// games: the barbecue, salad and soup families.
bool makesGamesWhenDue(int dish) {
    const int family = dish / kVariants;
    return family == 4 || family == 5 || family == 6;
}
/// Whether the dish's recipe scene loads only the games that the build has: the drinks.
bool loadsOnlyItsOwnGames(int dish) { return dish / kVariants == 7; }

}  // namespace

std::vector<int> missingSteps(int dish, bool* listed) {
    const std::set<int> own = listedSteps(dish, false);
    if (listed) *listed = !own.empty();
    std::vector<int> missing;
    for (int step :
         own.empty() || makesGamesWhenDue(dish) || loadsOnlyItsOwnGames(dish) ? own : listedSteps(dish, true))
        if (!RecipeGames::has(static_cast<eM_GameStep>(step)) || !ScenePlayers::find(SceneKind::Step, step))
            missing.push_back(step);
    return missing;
}

}  // namespace marevo::playtest

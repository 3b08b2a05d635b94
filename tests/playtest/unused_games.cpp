/*
 * Looks a mini-game up by its number in one constant table and plays it by itself through
 * playAlone, which gets a factory from the table and a name for the run. Both functions outside
 * the anonymous namespace read that table, so a new entry gives a game its default dish and makes
 * it playable at once.
 */
#include "unused_games.h"

#include "minigames/m025_blender_speed.h"
#include "minigames/m036_cream_cake.h"

#include <map>
#include <stdexcept>

namespace marevo::playtest {
namespace {

struct UnusedGame {
    eGameType dish;
    MBase* (*make)(eGameType);
};

const std::map<int, UnusedGame>& unusedGames() {
    static const std::map<int, UnusedGame> games{
        {25, {73, [](eGameType dish) -> MBase* { return M025::create(dish); }}},
        {36, {73, [](eGameType dish) -> MBase* { return M036::create(dish); }}},
    };
    return games;
}

// The game's effects after the last touch: the ingredient flying back out.
constexpr float kSettle = 1;

}  // namespace

// An unlisted number is an ordinary answer here, while playUnusedGame throws for it.
std::optional<eGameType> unusedGameDish(int game) {
    const auto found = unusedGames().find(game);
    if (found == unusedGames().end()) return std::nullopt;
    return found->second.dish;
}

AloneRun playUnusedGame(int game, eGameType dish, Style style, long seed, int width, int height) {
    const auto found = unusedGames().find(game);
    if (found == unusedGames().end()) throw std::logic_error("no mini-game " + std::to_string(game) + " to play");
    MBase* (*make)(eGameType) = found->second.make;
    AloneStage stage{.width = width, .height = height};
    stage.enter = [](MBase* shown) { shown->setVisible(true); };
    // The factory uses the caller's dish, not the table's default. Game 36 with dish 74 at width
    // 1024 is named "game36-74-1024"; height, style and seed stay out of the name.
    return playAlone(
        game, [make, dish] { return make(dish); },
        "game" + std::to_string(game) + "-" + std::to_string(dish) + "-" + std::to_string(width), style, seed, kSettle,
        stage);
}

}  // namespace marevo::playtest

// The mini-games that no recipe uses, played alone on a scene as a host would show and begin them.
#pragma once

#include "alone.h"

#include <optional>

namespace marevo::playtest {

/// The dish each such game is played for by default; none for a game that is not one of them.
std::optional<eGameType> unusedGameDish(int game);

/// Plays the game for the dish: it is shown as it begins, since no recipe scene reveals it.
AloneRun playUnusedGame(int game, eGameType dish, Style style, long seed, int width, int height = 768);

}  // namespace marevo::playtest

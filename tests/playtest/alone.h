// A mini-game played on a scene of its own, by touches alone and by the player registered for its step, from the
// moment it begins until its player sees the goal reached and the game has settled.
#pragma once

#include "minigames/base/m_base.h"
#include "player.h"

#include <functional>
#include <string>

namespace marevo::playtest {

struct AloneRun {
    int score = 0;
    int completed = 0;  // how often the game called its completion
    float seconds = 0;  // game time from the beginning to the end of the run
    int errors = 0;
};

/// Makes the game with `make` once the run's view exists, initialises and begins it as a recipe scene would, and
/// plays it. `settle` is the game time that the last gesture's effects need before the score is read. With the
/// environment variable MAREVO_SHOTS set, the run's pictures and contact sheet go there under `name`. `width` is the
/// screen's width at the design height of 768: 1024 is a 4:3 screen.
AloneRun playAlone(int step, const std::function<MBase*()>& make, const std::string& name, Style style, long seed,
                   float settle = 1, int width = 1363);

/// One play-through of a dish's game: the dish, the player, its seed, and the screen's width at the height of 768.
struct AloneCase {
    eGameType dish;
    Style style;
    long seed;
    int width;
};
inline constexpr int kWideScreen = 1363;
inline constexpr int kFourThreeScreen = 1024;

/// The game made for the case's dish and played alone; its pictures are named "<game>-<dish>-<width>".
AloneRun playAlone(int step, const std::function<MBase*(eGameType)>& make, const std::string& game,
                   const AloneCase& run);

}  // namespace marevo::playtest

// A mini-game played on a scene of its own, by touches alone and by the player registered for its step, from the
// moment it begins until its player sees the goal reached and the game has settled.
#pragma once

#include "minigames/base/m_base.h"
#include "player.h"

#include <functional>
#include <string>

namespace marevo::playtest {

/// One play-through of a step alone: the dish, who plays, the seed and the window's width (always 768 high).
struct AloneCase {
    eGameType dish;
    Style style;
    long seed;
    int width;
};
/// A name that says the case and is the same in every listing: "dish13_clumsy_1024_seed5".
std::string caseName(const AloneCase& run);

struct AloneRun {
    int score = 0;
    int completed = 0;  // how often the game called its completion
    float seconds = 0;  // game time from the beginning to the end of the run
    int errors = 0;
};

/// Makes the game with `make` once the run's view exists, initialises and begins it as a recipe scene would, and
/// plays it. `settle` is the game time that the last gesture's effects need before the score is read. With the
/// environment variable MAREVO_SHOTS set, the run's pictures and contact sheet go there under `name`. The window is
/// `width` x `height`.
AloneRun playAlone(int step, const std::function<MBase*()>& make, const std::string& name, Style style, long seed,
                   float settle = 1, int width = 1363, int height = 768);

}  // namespace marevo::playtest

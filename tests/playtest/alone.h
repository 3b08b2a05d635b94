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

/// What the recipe scene would do around the game: `enter` runs right after `beginGame` (what the scene hands over,
/// the tray it slides in); with `next` set, the scene's next button shows and hides when the game asks, and a tap on
/// it runs `next`.
struct AloneScene {
    std::function<void(MBase*)> enter;
    std::function<void(MBase*)> next;
    /// The window's size in pixels.
    int width = 1363, height = 768;
};

/// Makes the game with `make` once the run's view exists, initialises and begins it as a recipe scene would, and
/// plays it. `settle` is the game time that the last gesture's effects need before the score is read. With the
/// environment variable MAREVO_SHOTS set, the run's pictures and contact sheet go there under `name`.
AloneRun playAlone(int step, const std::function<MBase*()>& make, const std::string& name, Style style, long seed,
                   float settle = 1, const AloneScene& scene = {});

}  // namespace marevo::playtest

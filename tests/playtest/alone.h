// A mini-game played on a scene of its own, by touches alone and by the player registered for its step, from the
// moment it begins until its player sees the goal reached and the game has settled.
#pragma once

#include "engine/scene/scene.h"
#include "minigames/base/m_base.h"
#include "player.h"

#include <functional>
#include <string>
#include <vector>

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

/// What the recipe scene would do around the game, and the screen: `prepare` runs after `initGame` and before the
/// game begins (what the scene hands over first), `enter` right after `beginGame` (the tray it slides in); with `next`
/// set, the scene's next button shows and hides when the game asks, and a tap on it runs `next`. The width at the
/// design height of 768 of 1024 is a 4:3 screen.
struct AloneStage {
    int width = 1363, height = 768;
    std::function<void(MBase*)> prepare;
    std::function<void(MBase*)> enter;
    std::function<void(MBase*)> next;
    /// The node that holds the game as its recipe scene would, made on the run's scene; the scene itself when unset.
    std::function<Node*(Scene*)> host;
};

/// Makes the game with `make` once the run's view exists, initialises and begins it as a recipe scene would, and
/// plays it. `settle` is the game time that the last gesture's effects need before the score is read. With the
/// environment variable MAREVO_SHOTS set, the run's pictures and contact sheet go there under `name`.
AloneRun playAlone(int step, const std::function<MBase*()>& make, const std::string& name, Style style, long seed,
                   float settle = 1, const AloneStage& stage = {});
/// The same on a window of `width` x `height`.
inline AloneRun playAlone(int step, const std::function<MBase*()>& make, const std::string& name, Style style,
                          long seed, float settle, int width, int height) {
    return playAlone(step, make, name, style, seed, settle, AloneStage{.width = width, .height = height});
}

inline constexpr int kWideScreen = 1363;
inline constexpr int kFourThreeScreen = 1024;

/// The six usual runs of a dish: each player on a wide and on a 4:3 screen, with the seeds 1 to 6 in that order.
std::vector<AloneCase> everyPlayer(eGameType dish);

/// The game made for the case's dish and played alone; its pictures are named "<game>-<dish>-<width>".
AloneRun playAlone(int step, const std::function<MBase*(eGameType)>& make, const std::string& game,
                   const AloneCase& run, float settle = 1);

}  // namespace marevo::playtest

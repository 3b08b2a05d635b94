// Playing a recipe scene: each of its mini-games by its step's own player, as they come in front one after another.
#pragma once

#include "engine/base/ref.h"
#include "player.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace marevo {
class MBase;
class PBase;
}  // namespace marevo

namespace marevo::playtest {

/// Looks at the recipe scene as a child does: which game stands in the middle of the screen, whether its player sees
/// its goal reached, and the scene's next button. A new visit of the scene (after leaving it) starts the dish anew.
class RecipeSteps {
public:
    /// `onScreen` is told the name of each game that comes in front, for the pictures.
    RecipeSteps(Player& player, std::function<void(const std::string&)> onScreen)
        : _player(player), _onScreen(std::move(onScreen)) {}

    /// One look and one gesture in the recipe scene `page`.
    void play(PBase* page);
    /// Rises with every visit, every step begun and within a step as its player sees it go.
    long progress() const;
    /// Whether a visit of a recipe scene has begun.
    bool visited() const { return _entries > 0; }
    const std::vector<int>& steps() const { return _steps; }
    /// Each step's points, as the scene's running total rose between one step and the next; the last step's from
    /// the stored result, and none for it without one.
    std::vector<int> scores(std::optional<int> storedTotal) const;

private:
    MBase* gameInFront(PBase* page) const;

    Player& _player;
    std::function<void(const std::string&)> _onScreen;
    // The recipe scene of the visit under way. Held weakly: a scene built later may take the address of one gone, and
    // must still count as a new visit.
    WeakRef<const PBase> _recipe;
    int _entries = 0;
    std::vector<int> _steps;
    std::vector<int> _totals;  // the scene's running total when each step came in front
    std::set<int> _finished;   // steps whose player has seen its goal reached in this visit, pictured once
    long _stepProgress = 0;
};

}  // namespace marevo::playtest

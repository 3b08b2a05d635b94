// The tour's plan: its stops after the opening, each a scene's player of its own.
#pragma once

#include "player.h"

#include <string>
#include <vector>

namespace marevo::playtest::tour {

/// The restaurant's island is the running page.
bool islandIsShown(const Eyes& eyes);
/// A stop of the tour on the way round the restaurant and back.
struct Stop {
    std::string name;
    ScenePlay play;
};
const std::vector<Stop>& stops();

}  // namespace marevo::playtest::tour

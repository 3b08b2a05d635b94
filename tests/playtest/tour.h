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
/// The running page holds the kitchen (beside the island, or on its own).
bool hasKitchen(const Eyes& eyes);
/// From the island to the kitchen: the island is dragged aside.
const Stop& goToKitchenStop();
/// In the kitchen: the wardrobe, dressing the chef, and back to the island.
const std::vector<Stop>& kitchenStops();

}  // namespace marevo::playtest::tour

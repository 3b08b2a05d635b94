// The tour's plan: its stops after the opening, each a scene's player of its own.
#pragma once

#include "player.h"

#include <optional>
#include <string>
#include <vector>

namespace marevo::playtest::tour {

/// The restaurant's island is the running page.
bool islandIsShown(const Eyes& eyes);
/// Where the opening stands, as the eyes see it.
enum Stage { kStory = 1, kTitle, kChef, kIsland };
/// What a way through the opening has done, for the run's line.
struct OpeningVisit {
    bool straightOn = false;  // past the title page at once, without its dialog and music switch
    bool skipped = false;
    bool dialogSeen = false;
    bool dialogClosed = false;
    int musicTaps = 0;
    bool girl = false;
    Stage stage = kStory;
    float stageSince = 0;
};
/// One look and one gesture from the opening story through the title page and the chef selection towards the
/// island; nothing once the island shows.
std::optional<long> towardsIsland(Player& player, OpeningVisit& visit);
/// A stop of the tour on the way round the restaurant and back.
struct Stop {
    std::string name;
    ScenePlay play;
};
/// The running page holds the kitchen (beside the island, or on its own).
bool hasKitchen(const Eyes& eyes);
/// From the island to the kitchen: the island is dragged aside.
const Stop& goToKitchenStop();
/// In the kitchen: the wardrobe and dressing the chef.
const std::vector<Stop>& kitchenStops();
/// From the kitchen back to the island.
const Stop& backToIslandStop();
/// In the kitchen: the recipe book opened, a dish's page looked at, both closed again.
const std::vector<Stop>& bookStops();
/// A snapshot taken and kept in the album.
const Stop& snapshotStop();
struct BookFindings {
    bool pageRead = false;    // a page stood open and was closed, and the book after it
    bool startShown = false;  // a page opened from the book offered its start button
    std::string album;        // the picture that the album received, or empty
};
BookFindings bookFindings();
/// Waits on the island for its chef to come out and notes who it is and what it wears: "girl hat05 cloth06 shoe00".
Stop islandChefStop(const std::string& name, std::string& worn);
/// What the kitchen's player put on the chef: "hat05 cloth06".
std::string dressed();

}  // namespace marevo::playtest::tour

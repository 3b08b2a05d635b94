// What a player reads off the rhythm bar of the stir-frying and soup steps: the ingredient in its frame, whether a
// window is open, and how far the bar has come.
#pragma once

#include "player.h"

#include <string_view>

namespace marevo::playtest::rhythm_bar {

/// The number after `prefix` in the name of the picture that the bar's frame shows; -1 when it shows none.
int framed(Player& player, std::string_view prefix);

/// A beat stands in the zone: its note lights up.
bool windowOpen(Player& player);

/// The beats that have left the zone: each hides its band.
long passed(Player& player);

}  // namespace marevo::playtest::rhythm_bar

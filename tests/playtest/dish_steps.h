// Which of a dish's steps this build cannot play: a game it lacks, or a game without a player.
#pragma once

#include <vector>

namespace marevo::playtest {

/// The steps that stop the dish from being cooked here; empty when it can be. A dish whose step list is missing
/// answers nothing in `listed`. The steps are those of the dish, or of its whole family where its recipe scene
/// makes every game of the family up front.
std::vector<int> missingSteps(int dish, bool* listed = nullptr);

}  // namespace marevo::playtest

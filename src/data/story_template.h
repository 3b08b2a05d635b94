// The story talks: what the story guests and the chefs say when a guest arrives, and after the story dish.
#pragma once

#include "data/config_data_template.h"

#include <string>
#include <vector>

namespace marevo {

/// One line of a talk, keyed by the story, "-", the talk, ":" and the line from 1 ("14-1:1"). The story is the
/// family's story dish in the order the stories come (14, 24, ... 74); the talk is 1 on arrival, 2 after a success,
/// 3 after a failure.
struct StoryTemplate {
    std::string key;
    int speaker =
        0;  // a story figure by its model number (1 to 7, 10), 8 the girl chef, 9 the boy, -1 the player's chef
    std::string voiceKey;  // empty: the line is not voiced
    std::string text;      // line breaks are where the speech bubble breaks the line

    static void InitData();
};

/// Who speaks a line: the chef that the player chose.
inline constexpr int kSpeakerPlayersChef = -1;
inline constexpr int kSpeakerGirl = 8;
inline constexpr int kSpeakerBoy = 9;

/// The lines of one talk in order, read from line 1 up to the first line that is missing.
std::vector<const StoryTemplate*> storyTalk(int story, int talk);

/// The sound key that voices a line: "Mc:100" to "Mc:116" are the player's chef, in the boy's or the girl's voice of
/// the same number ("Mc:100" becomes "Boy:100" or "Girl:100"); every other key is played as it stands.
std::string spokenVoiceKey(const StoryTemplate& line, bool chefIsBoy);

}  // namespace marevo

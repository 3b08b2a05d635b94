// The sound table: every sound of the game by key, with the files and the way the sound controller plays them.
#pragma once

#include "data/config_data_template.h"

#include <string>

namespace marevo {

/// One sound key: a group, a colon and an item ("Common:button", "BGM:p030", "Mc:116").
struct SoundTemplate {
    std::string key;
    /// One file or several joined by ":"; empty for a key that is silent on purpose.
    std::string files;
    /// How one of several files is picked: "Order", "NoRepetitionRandom", anything else at random.
    std::string playMode = "NoRepetitionRandom";
    float volume = 1;    // above 1 plays as 1
    float duration = 0;  // seconds until the controller stops it; 0 plays the file to its end
    float delay = 0;     // seconds from the request to the start
    bool loop = false;
    /// Keys joined by ","; while one of them sounds, this key is refused.
    std::string exclusiveKeys;

    static void InitData();
};

/// Whether the key has a row; asks without adding anything. A key without a row plays nothing.
bool hasSoundKey(const std::string& key);

}  // namespace marevo

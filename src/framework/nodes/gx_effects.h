// Where framework nodes and actions send the sounds they play and stop.
#pragma once

#include <string>

namespace marevo {

/// The two sound operations that the button and the stop action need: a sound played by its key, and a sound
/// stopped by its id. The framework's sound operations, which keep the registry of keys, install the real player;
/// until then a play names its key in an error line, and a stop goes straight to the engine's audio.
class GXEffectPlayer {
public:
    virtual ~GXEffectPlayer() = default;
    /// The sound's id, or -1.
    virtual int playEffect(const std::string& key, bool loop, float volume) = 0;
    virtual void stopEffect(unsigned soundId) = 0;

    static GXEffectPlayer& current();
    /// The caller keeps the player alive; null brings the default back.
    static void install(GXEffectPlayer* player);
};

}  // namespace marevo

/*
 * Plays and stops sounds through the installed player, or through a built-in fallback that logs
 * the key of each play and hands stops to the engine.
 */
#include "framework/nodes/gx_effects.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"

namespace marevo {

namespace {

class EngineEffects final : public GXEffectPlayer {
public:
    int playEffect(const std::string& key, bool, float) override {
        logError("playEffect: no sound registry to play {}", key);
        return -1;
    }
    void stopEffect(unsigned soundId) override { Audio::instance().stop(static_cast<int>(soundId)); }
};

EngineEffects engineEffects;
// Not owned here; current() uses engineEffects while this is null.
GXEffectPlayer* installed = nullptr;

}  // namespace

GXEffectPlayer& GXEffectPlayer::current() { return installed ? *installed : engineEffects; }

void GXEffectPlayer::install(GXEffectPlayer* player) { installed = player; }

}  // namespace marevo

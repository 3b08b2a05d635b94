// ParticleSystemQuadEx: a particle system from a property list that can sound as it starts.
#pragma once

#include "engine/nodes/particle_system.h"

namespace marevo {

/// A particle system that plays "Effect:" and its file's base name ("particles/correct01.plist" sounds
/// "Effect:correct01") when the sound table has that key.
class ParticleSystemQuadEx : public ParticleSystem {
public:
    /// Null, with one error line, when the file cannot be loaded.
    static ParticleSystemQuadEx* create(const char* plist, bool sound);
    /// Plays the key of a particle file's base name; a path without a folder or an extension sounds nothing.
    static void playSoundEffect(const char* path);
};

}  // namespace marevo

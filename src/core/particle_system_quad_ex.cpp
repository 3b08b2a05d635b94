/*
 * Loads a particle system from a property list and, once that has succeeded, can play the sound
 * named after the file.
 */
#include "core/particle_system_quad_ex.h"

#include "core/common.h"

#include <string>

namespace marevo {

ParticleSystemQuadEx* ParticleSystemQuadEx::create(const char* plist, bool sound) {
    if (!plist) return nullptr;
    ParticleSystemQuadEx* system = make<ParticleSystemQuadEx>();
    if (!system->initWithFile(plist)) return nullptr;
    if (sound) playSoundEffect(plist);
    return system;
}

void ParticleSystemQuadEx::playSoundEffect(const char* path) {
    if (!path) return;
    const std::string file = path;
    const size_t slash = file.rfind('/');
    const size_t dot = file.rfind('.');
    // The last check refuses a path whose last dot belongs to a folder, as in "a.b/c".
    if (slash == std::string::npos || dot == std::string::npos || dot < slash) return;
    const std::string key = "Effect:" + file.substr(slash + 1, dot - slash - 1);
    if (hasSoundKey(key)) Common::sound.play(key);
}

}  // namespace marevo

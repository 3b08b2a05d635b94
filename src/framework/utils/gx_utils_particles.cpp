// Particle systems started by file on any node.
#include "framework/utils/gx_utils.h"

#include "engine/nodes/particle_system.h"
#include "framework/touch/gx_base.h"

namespace marevo {

ParticleSystem* GXUtils::playParticle(const std::string& file, Node* parent, int z, bool autoRemove, bool atCentre,
                                      Vec2 position, float scale, float rotation) {
    if (!parent) return nullptr;
    ParticleSystem* particle = ParticleSystem::create(file);
    if (!particle) return nullptr;
    particle->setAutoRemoveOnFinish(autoRemove);
    if (atCentre) {
        // A framework node's content may reach beyond its own size: its children count.
        if (GXBase* base = GXBase::convertToGXBase(parent)) {
            position = base->getContentRectInNode().center();
        } else {
            position = parent->getContentSize().center();
        }
    }
    particle->setPosition(position);
    particle->setScale(scale);
    particle->setRotation(rotation);
    parent->addChild(particle, z, file);
    return particle;
}

}  // namespace marevo

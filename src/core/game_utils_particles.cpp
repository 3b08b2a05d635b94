// Particles by file or by name, placed beside a node and kept at their designed size.
#include "core/game_utils.h"

#include "core/particle_system_quad_ex.h"
#include "engine/scene/node.h"

#include <fmt/core.h>

namespace marevo {
namespace {

// Starts particle systems beside a node or as its named children, and later finds those children
// again by name to move, stop or remove them. The name is the only handle: no pointer is kept
// here, so each call looks the child up afresh and does nothing when a child to be changed is
// gone. The two named variants differ in what happens at the end: one keeps its child for a
// restart, the other lets it remove itself.
std::string particleFile(const char* name) { return fmt::format("particles/{}.plist", name ? name : ""); }

// A child of that name that is not a particle system counts as absent; the play methods then add a
// second child with the same name.
ParticleSystem* childParticle(Node* node, const std::string& childName) {
    return node ? dynamic_cast<ParticleSystem*>(node->getChildByName(childName)) : nullptr;
}

}  // namespace

ParticleSystem* GameUtils::playParticle(Node* node, const char* plist, Vec2 offset, int z, bool sound) {
    if (!node || !node->getParent() || !plist) return nullptr;
    ParticleSystemQuadEx* system = ParticleSystemQuadEx::create(plist, sound);
    if (!system) return nullptr;
    Node* parent = node->getParent();
    system->setPosition(node->getPosition() + offset);
    // The system leaves the parent once it has finished, so a caller must not rely on the returned
    // pointer after that without holding a reference.
    system->setAutoRemoveOnFinish(true);
    // The parent's scale would shrink or swell what was designed at the screen's scale.
    if (parent->getScaleX() != 0) system->setScale(1 / parent->getScaleX());
    parent->addChild(system, z);
    return system;
}

ParticleSystem* GameUtils::onPlayParticle(Node* node, const char* name, Vec2 position, const std::string& childName,
                                          int z) {
    if (!node) return nullptr;
    if (ParticleSystem* existing = childParticle(node, childName)) {
        // A system still emitting is only moved, so calling this repeatedly during a drag does not
        // start the effect over. The z order matters only when the child is first added.
        if (!existing->isActive()) existing->resetSystem();
        existing->setPosition(position);
        return existing;
    }
    ParticleSystemQuadEx* system = ParticleSystemQuadEx::create(particleFile(name).c_str(), true);
    if (!system) return nullptr;
    system->setPosition(position);
    system->setName(childName);
    node->addChild(system, z);
    return system;
}

ParticleSystem* GameUtils::onPlayParticle2(Node* node, const char* name, Vec2 position, const std::string& childName,
                                           int z) {
    if (!node) return nullptr;
    if (ParticleSystem* existing = childParticle(node, childName)) {
        // No restart is needed: a finished system has removed itself, and the next call adds a new
        // one.
        existing->setPosition(position);
        return existing;
    }
    ParticleSystemQuadEx* system = ParticleSystemQuadEx::create(particleFile(name).c_str(), true);
    if (!system) return nullptr;
    system->setPosition(position);
    system->setName(childName);
    system->setAutoRemoveOnFinish(true);
    // Set once, from the turn at this moment: a parent at 30 degrees gives -30. Later turns are
    // not followed.
    if (node->getParent()) system->setRotation(-node->getParent()->getRotation());
    node->addChild(system, z);
    return system;
}

void GameUtils::pauseParticle(Node* node, const std::string& childName) {
    // Ends the emission without taking the child away, so onPlayParticle can restart it;
    // removeParticle drops it at once, with the particles still showing.
    if (ParticleSystem* system = childParticle(node, childName)) system->stopSystem();
}

void GameUtils::updateParticlePostion(Node* node, Vec2 position, const std::string& childName) {
    if (ParticleSystem* system = childParticle(node, childName)) system->setPosition(position);
}

void GameUtils::removeParticle(Node* node, const std::string& childName) {
    if (ParticleSystem* system = childParticle(node, childName)) system->removeFromParent();
}

}  // namespace marevo

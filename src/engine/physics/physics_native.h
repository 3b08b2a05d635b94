// What the physics room keeps of the simulation behind its bodies and worlds. Private to src/engine/physics/.
#pragma once

#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <set>

namespace marevo::physics {

/// Points in a metre of the simulation: it works best with things of a few metres.
inline constexpr float kPointsPerMetre = 32;

inline b2Vec2 toMetres(Vec2 points) { return {points.x / kPointsPerMetre, points.y / kPointsPerMetre}; }
inline Vec2 toPoints(b2Vec2 metres) { return {metres.x * kPointsPerMetre, metres.y * kPointsPerMetre}; }

/// The node's place in the world as a body sees it.
struct Placement {
    Vec2 position;
    float angle = 0;   // radians, counter-clockwise
    Vec2 scale{1, 1};  // the node's world scale, signed
};
/// Where the node's anchor point is in the world, how it is turned and how large it is.
Placement placementOf(const Node& node);

/// The bodies carried by living nodes. The entries of dead nodes are dropped on the way, and their bodies leave
/// their worlds.
std::vector<std::pair<Node*, PhysicsBody*>> carriedBodies();

/// Whether two shapes collide, and whether their contact is heard.
bool shouldCollide(const PhysicsShape& a, const PhysicsShape& b);
bool shouldReport(const PhysicsShape& a, const PhysicsShape& b);

}  // namespace marevo::physics

namespace marevo {

struct PhysicsBody::Native {
    b2Body* body = nullptr;
    physics::Placement synced;  // what the node showed after the last step
};

struct PhysicsWorld::Native : b2ContactListener, b2ContactFilter {
    explicit Native(PhysicsWorld& owner) : world(b2Vec2(0, 0)), owner(owner) {
        world.SetContactListener(this);
        world.SetContactFilter(this);
    }
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    b2World world;
    PhysicsWorld& owner;
    std::set<b2Contact*> refused;  // contacts that a listener turned down, for as long as they last
    std::set<b2Contact*> heard;    // contacts whose begin was told, so that their separation is told too
};

}  // namespace marevo

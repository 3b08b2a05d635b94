/*
 * Ties Box2D bodies to scene nodes: one function copies places and angles onto the nodes, the
 * other makes the joint that pulls a body.
 */
#include "minigames/base/box2d_bodies.h"

#include "engine/scene/node.h"

#include <box2d/box2d.h>

#include <numbers>

namespace marevo::box2d {
namespace {

constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

}  // namespace

void moveNodesToBodies(b2World& world, Node* space) {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        // The pointer is cast unchecked, so the user data of a body in this world must be either
        // null or a Node.
        auto* node = reinterpret_cast<Node*>(body->GetUserData().pointer);
        if (!node || !body->IsEnabled() || !node->getParent()) continue;
        const b2Vec2 at = body->GetPosition();
        const Vec2 place = space->convertToWorldSpace(Vec2(at.x * kPixelsPerMetre, at.y * kPixelsPerMetre));
        // Goes through world space because the node's parent need not be `space`.
        node->setPosition(node->getParent()->convertToNodeSpace(place));
        // Box2D angles are radians and grow counterclockwise; a quarter turn of the body gives the
        // node -90.
        node->setRotation(-body->GetAngle() * kDegreesPerRadian);
    }
}

b2MouseJoint* pullBody(b2World& world, b2Body* ground, b2Body* body, Vec2 target, float pullPerMass, float hertz,
                       float damping) {
    b2MouseJointDef pull;
    pull.bodyA = ground;
    pull.bodyB = body;
    pull.collideConnected = true;
    pull.target.Set(target.x, target.y);
    pull.maxForce = pullPerMass * body->GetMass();
    // Reads the masses of both bodies, so they must be set first.
    b2LinearStiffness(pull.stiffness, pull.damping, hertz, damping, pull.bodyA, pull.bodyB);
    auto* joint = static_cast<b2MouseJoint*>(world.CreateJoint(&pull));
    body->SetAwake(true);
    return joint;
}

}  // namespace marevo::box2d

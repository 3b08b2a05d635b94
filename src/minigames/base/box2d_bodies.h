// What the games with a rigid-body world of their own share: 32 pixels a metre, nodes that follow their bodies, and a
// finger's pull on a body.
#pragma once

#include "engine/base/geometry.h"

class b2Body;
class b2MouseJoint;
class b2World;

namespace marevo {

class Node;

namespace box2d {

inline constexpr float kPixelsPerMetre = 32;

/// Every enabled body whose user data is a node in the scene puts that node where it is and turns it as it is turned;
/// the world's metres are measured in the space of `space`.
void moveNodesToBodies(b2World& world, Node* space);

/// A mouse joint of `ground` that pulls `body` towards `target` (metres), with at most `pullPerMass` times the body's
/// mass, springing at `hertz` with `damping`; the body is woken.
b2MouseJoint* pullBody(b2World& world, b2Body* ground, b2Body* body, Vec2 target, float pullPerMass, float hertz,
                       float damping);

}  // namespace box2d
}  // namespace marevo

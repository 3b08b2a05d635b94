// A rigid body that carries a node: the node moves as the body falls, bounces and turns, and the body follows the
// node wherever the game puts it.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

#include <cfloat>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace marevo {

class Node;
class PhysicsBody;
class PhysicsWorld;

namespace physics {
std::vector<std::pair<Node*, PhysicsBody*>> carriedBodies();
}

/// A mass or moment that nothing can move: the body follows its node and pushes everything else.
inline constexpr float kPhysicsInfinity = FLT_MAX;

/// How a shape behaves in contact. Density is mass per square pixel.
struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};
inline constexpr PhysicsMaterial kDefaultMaterial{};

/// Every category, and every category collides.
inline constexpr uint32_t kAllBits = 0xFFFFFFFF;

/// One part of a body's outline, in the body's own space (pixels, before the node's world scale).
class PhysicsShape {
public:
    enum class Kind { Circle, Polygon, Edge };

    Kind kind() const { return _kind; }
    /// The circle's centre, or the corners of a convex polygon (3 to 8, either winding), or the two ends of one
    /// segment of an edge.
    const std::vector<Vec2>& points() const { return _points; }
    float radius() const { return _radius; }

    float getDensity() const { return _material.density; }
    float getRestitution() const { return _material.restitution; }
    float getFriction() const { return _material.friction; }
    void setDensity(float density);
    void setRestitution(float restitution);
    void setFriction(float friction);
    const PhysicsMaterial& getMaterial() const { return _material; }

    /// A shape collides with another when each one's category meets the other's collision mask, and tells the
    /// contact listeners when either one's category meets the other's contact test mask.
    void setCategoryBitmask(uint32_t bits);
    void setCollisionBitmask(uint32_t bits);
    void setContactTestBitmask(uint32_t bits);
    uint32_t getCategoryBitmask() const { return _category; }
    uint32_t getCollisionBitmask() const { return _collision; }
    uint32_t getContactTestBitmask() const { return _contactTest; }

    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    class PhysicsBody* getBody() const {
        return _body;
    }

    /// The area in square pixels (zero for an edge).
    float area() const;

private:
    friend class PhysicsBody;
    PhysicsShape(Kind kind, std::vector<Vec2> points, float radius, const PhysicsMaterial& material);

    Kind _kind;
    std::vector<Vec2> _points;
    float _radius = 0;
    PhysicsMaterial _material;
    uint32_t _category = kAllBits, _collision = kAllBits, _contactTest = 0;
    int _tag = 0;
    class PhysicsBody* _body = nullptr;
};

/// A body is made with its shapes, then given to a node with `setPhysicsBody`. It enters the physics world of the
/// node's scene while the node is in a running scene with one, and leaves it, keeping its settings, while the node is
/// out. Positions, velocities and sizes are in world points; angles follow the node's clockwise degrees.
class PhysicsBody : public Ref {
public:
    static PhysicsBody* create();
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = kDefaultMaterial,
                                     Vec2 offset = {});
    static PhysicsBody* createBox(Size size, const PhysicsMaterial& material = kDefaultMaterial, Vec2 offset = {});
    /// A convex polygon of 3 to 8 corners; anything else is refused with an error line and null.
    static PhysicsBody* createPolygon(const std::vector<Vec2>& points,
                                      const PhysicsMaterial& material = kDefaultMaterial, Vec2 offset = {});
    /// An open chain of segments `border` thick, static: the walls of a bowl.
    static PhysicsBody* createEdgeChain(const std::vector<Vec2>& points,
                                        const PhysicsMaterial& material = kDefaultMaterial, float border = 1);
    ~PhysicsBody() override;

    // ---- Shapes ----
    PhysicsShape* addCircle(float radius, const PhysicsMaterial& material = kDefaultMaterial, Vec2 offset = {});
    PhysicsShape* addBox(Size size, const PhysicsMaterial& material = kDefaultMaterial, Vec2 offset = {});
    /// Null, with an error line, for fewer than 3 or more than 8 corners or a polygon that is not convex.
    PhysicsShape* addPolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material = kDefaultMaterial,
                             Vec2 offset = {});
    /// One thick segment for each pair of neighbouring points, and one from the last to the first when `closed`.
    void addEdges(const std::vector<Vec2>& points, const PhysicsMaterial& material, float border, bool closed);
    const std::vector<std::unique_ptr<PhysicsShape>>& getShapes() const { return _shapes; }
    /// The first shape, or null.
    PhysicsShape* getFirstShape() const { return _shapes.empty() ? nullptr : _shapes.front().get(); }

    // ---- Motion ----
    /// A static body does not move by itself; it follows its node.
    void setDynamic(bool dynamic);
    bool isDynamic() const { return _dynamic; }
    void setGravityEnable(bool enable);
    bool isGravityEnabled() const { return _gravity; }
    void setRotationEnable(bool enable);
    bool isRotationEnabled() const { return _rotation; }
    /// Switched off, the body stays out of its world but keeps its settings.
    void setEnabled(bool enable);
    bool isEnabled() const { return _enabled; }

    void setVelocity(Vec2 velocity);
    Vec2 getVelocity() const;
    /// Radians a second, counter-clockwise.
    void setAngularVelocity(float radians);
    void setLinearDamping(float damping);
    float getLinearDamping() const { return _linearDamping; }
    void setAngularDamping(float damping);
    float getAngularDamping() const { return _angularDamping; }
    void applyImpulse(Vec2 impulse);
    void applyForce(Vec2 force);
    void resetForces();

    /// Overrides what the shapes' densities give, also when they are 0. `kPhysicsInfinity` makes the body immovable.
    void setMass(float mass);
    /// The mass that was set, or the shapes' densities times their areas.
    float getMass() const;
    /// Overrides the moment that the shapes give, in mass times square pixels.
    void setMoment(float moment);

    // ---- Filters and names ----
    /// Set on every shape.
    void setCategoryBitmask(uint32_t bits);
    void setCollisionBitmask(uint32_t bits);
    void setContactTestBitmask(uint32_t bits);
    uint32_t getCategoryBitmask() const;
    uint32_t getCollisionBitmask() const;
    uint32_t getContactTestBitmask() const;
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    std::string getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }

    // ---- Where it is ----
    /// The node that carries the body, or null.
    Node* getNode() const { return _node.get(); }
    /// The world the body is in, or null while it is out of one.
    PhysicsWorld* getWorld() const { return _world; }
    /// World position of the body's origin (the node's anchor point).
    Vec2 getPosition() const;
    /// Clockwise degrees in the world.
    float getRotation() const;
    /// Leaves the world and the node: the node no longer carries it.
    void removeFromWorld();

    /// The body's state in the simulation; opaque outside the physics room.
    struct Native;
    Native* native() const { return _native.get(); }

private:
    friend class PhysicsWorld;
    friend class PhysicsShape;
    friend void setPhysicsBody(Node*, PhysicsBody*);
    friend std::vector<std::pair<Node*, PhysicsBody*>> physics::carriedBodies();
    void leaveWorld();
    PhysicsBody();
    PhysicsShape* addShape(std::unique_ptr<PhysicsShape> shape);
    /// Creates or refreshes the simulated body for a node whose world scale is `scale`.
    void rebuild();

    std::vector<std::unique_ptr<PhysicsShape>> _shapes;
    bool _dynamic = true, _gravity = true, _rotation = true, _enabled = true;
    Vec2 _velocity;  // kept while the body is out of a world
    float _angularVelocity = 0;
    float _linearDamping = 0, _angularDamping = 0;
    float _mass = -1, _moment = -1;  // negative: from the shapes
    int _tag = 0;
    std::string _name;
    WeakRef<Node> _node;  // the node's entry in the table of carried bodies keeps both in step
    Vec2 _force;          // applied at every step until it is reset
    PhysicsWorld* _world = nullptr;
    std::unique_ptr<Native> _native;
};

/// Gives the node a body, or takes it away with null. A node carries one body at a time; a body one node.
void setPhysicsBody(Node* node, PhysicsBody* body);
/// The body that the node carries, or null.
PhysicsBody* getPhysicsBody(const Node* node);

}  // namespace marevo

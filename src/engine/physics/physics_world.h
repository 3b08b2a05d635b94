// The physics world of a scene: bodies on nodes, in world points, stepped once a game step or by the game itself.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/scene.h"

#include <functional>
#include <memory>
#include <vector>

namespace marevo {

class PhysicsJoint;

/// Two shapes that touch.
struct PhysicsContact {
    PhysicsShape* shapeA = nullptr;
    PhysicsShape* shapeB = nullptr;
};

/// Hears the contacts of shapes whose contact test masks ask for them. `onContactBegin` answers whether the two
/// collide for as long as they touch; `onContactSeparate` follows every begin that was heard.
struct PhysicsContactListener {
    std::function<bool(const PhysicsContact&)> onContactBegin;
    std::function<void(const PhysicsContact&)> onContactSeparate;
};

/// A scene's world (`Scene::setPhysics`). Every step, in this order: bodies whose nodes joined or left the running
/// scene join or leave the world; bodies whose nodes were moved, scaled or turned by the game, or by an ancestor,
/// are put where their nodes are, keeping their velocities; the simulation advances; each moving body puts its node
/// where it now is. Bodies may be removed from inside a contact listener: that happens when the step is over.
class PhysicsWorld final : public ScenePhysics {
public:
    /// Gravity (0, -98) points a second squared.
    static PhysicsWorld* create();
    ~PhysicsWorld() override;

    void setGravity(Vec2 gravity);
    Vec2 getGravity() const { return _gravity; }
    /// On by default: the director steps the world once a game step. Off, only `advance` steps it.
    void setAutoStep(bool autoStep) { _autoStep = autoStep; }
    bool isAutoStep() const { return _autoStep; }

    /// The director's step; does nothing while automatic stepping is off.
    void step(float seconds) override;
    /// Advances the simulation by `seconds` now, whatever the automatic stepping.
    void advance(float seconds);

    /// The bodies in the world, in the order they joined.
    std::vector<PhysicsBody*> getAllBodies();
    /// The first body with the tag, or null.
    PhysicsBody* getBody(int tag);
    /// Takes the body out of the world and off its node.
    void removeBody(PhysicsBody* body);
    /// Every body, as `removeBody` does; doing it again does nothing.
    void removeAllBodies();

    void addJoint(PhysicsJoint* joint);
    void removeJoint(PhysicsJoint* joint);
    void removeAllJoints();
    const std::vector<RefPtr<PhysicsJoint>>& getAllJoints() const { return _joints; }

    /// The listener is heard while `owner` is in a running scene; it goes when the owner dies. Returns an id.
    int addContactListener(Node* owner, PhysicsContactListener listener);
    void removeContactListener(int id);

    /// The simulation; opaque outside the physics room.
    struct Native;
    Native& native() const { return *_native; }

private:
    PhysicsWorld();
    friend class PhysicsBody;
    friend class PhysicsJoint;
    friend void setPhysicsBody(Node*, PhysicsBody*);
    /// Brings the world in line with the nodes: joins and drops bodies, follows moved nodes.
    void reconcile();
    void join(PhysicsBody* body);
    void leave(PhysicsBody* body);
    void simulate(float seconds);
    void writeBackNodes();
    void realiseJoints();

    Vec2 _gravity{0, -98};
    bool _autoStep = true;
    bool _locked = false;  // inside the simulation: removals wait
    std::vector<RefPtr<PhysicsBody>> _bodies;
    std::vector<RefPtr<PhysicsJoint>> _joints;
    // What was asked for while the simulation ran, done once it is over.
    std::vector<RefPtr<PhysicsBody>> _pendingJoins, _pendingRemovals, _rebuilds;
    std::vector<RefPtr<PhysicsJoint>> _pendingJointRemovals;
    struct Listener {
        int id;
        WeakRef<Node> owner;
        PhysicsContactListener listener;
    };
    std::vector<Listener> _listeners;
    int _nextListenerId = 1;
    std::unique_ptr<Native> _native;
};

/// Holds two bodies together. Made on its own, it acts once it is added to a world that holds both bodies.
class PhysicsJoint : public Ref {
public:
    ~PhysicsJoint() override;
    PhysicsBody* getBodyA() const { return _a; }
    PhysicsBody* getBodyB() const { return _b; }
    PhysicsWorld* getWorld() const { return _world; }
    /// The most force it may use to hold the bodies; infinite by default.
    void setMaxForce(float force);
    float getMaxForce() const { return _maxForce; }
    void setCollisionEnable(bool collide) { _collide = collide; }
    bool isCollisionEnabled() const { return _collide; }
    void removeFromWorld();

protected:
    PhysicsJoint() = default;
    friend class PhysicsWorld;
    /// Creates the simulated joint once both bodies are in the world.
    virtual void realise() = 0;
    /// Just before each step of the simulation.
    virtual void prepare() {}
    void unrealise();

    RefPtr<PhysicsBody> _a, _b;
    PhysicsWorld* _world = nullptr;
    float _maxForce = kPhysicsInfinity;
    bool _collide = false;
    void* _native = nullptr;  // the simulated joint while realised
};

/// Pins a point of one body to the same point of another, letting both turn. With a force limit the pin gives way
/// under a pull stronger than the limit and springs back.
class PhysicsJointPin final : public PhysicsJoint {
public:
    /// `anchor` in world points, where both bodies are pinned.
    static PhysicsJointPin* create(PhysicsBody* a, PhysicsBody* b, Vec2 anchor);

private:
    void realise() override;
    void prepare() override;
    Vec2 _anchorA, _anchorB;  // in each body's own space, in world points
};

}  // namespace marevo

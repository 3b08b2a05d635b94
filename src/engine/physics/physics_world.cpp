/*
 * Runs a Box2D simulation for a scene and keeps nodes and bodies in agreement around each step.
 * simulate() first reconciles: bodies join or leave as their nodes' scenes say, and a node moved
 * by the game takes its body along. Then forces are applied, Box2D steps, and writeBackNodes()
 * moves the nodes of awake dynamic bodies. While Box2D steps, _locked is set, and the joins,
 * removals and rebuilds that listeners ask for are queued and done right after. Joints live apart
 * from their Box2D counterparts, which are made once both bodies are in this world.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/physics_native.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

namespace marevo {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// How much a node may drift from where its body left it before the body is carried along: far below a pixel.
constexpr float kPlacementTolerance = 1e-4f;
// A pin with a force limit is a stiff spring towards its anchor.
constexpr float kPinFrequency = 30;
constexpr float kPinDampingRatio = 1;

PhysicsShape* shapeOf(b2Fixture* fixture) { return reinterpret_cast<PhysicsShape*>(fixture->GetUserData().pointer); }

bool differs(const physics::Placement& a, const physics::Placement& b) {
    return a.position.distance(b.position) > kPlacementTolerance || std::abs(a.angle - b.angle) > kPlacementTolerance;
}

bool scaleDiffers(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) > kPlacementTolerance || std::abs(a.y - b.y) > kPlacementTolerance;
}

int depthOf(const Node* node) {
    int depth = 0;
    for (; node; node = node->getParent()) ++depth;
    return depth;
}

}  // namespace

// ---- Contacts ----

void PhysicsWorld::Native::BeginContact(b2Contact* contact) {
    PhysicsShape* a = shapeOf(contact->GetFixtureA());
    PhysicsShape* b = shapeOf(contact->GetFixtureB());
    if (!a || !b || !physics::shouldReport(*a, *b)) return;
    heard.insert(contact);
    const PhysicsContact seen{a, b};
    bool collide = true;
    // Walks a copy, since a listener may add or remove listeners while it runs.
    for (const auto& entry : std::vector(owner._listeners)) {
        Node* node = entry.owner.get();
        if (!node || !node->isRunning() || !entry.listener.onContactBegin) continue;
        // The call stands before the &&, so each listener hears the contact even when an earlier
        // one has refused it.
        collide = entry.listener.onContactBegin(seen) && collide;
    }
    if (!collide) refused.insert(contact);
}

void PhysicsWorld::Native::EndContact(b2Contact* contact) {
    // Box2D hands the memory of ended contacts out again; an entry left behind could turn down an
    // unrelated new contact.
    refused.erase(contact);
    if (!heard.erase(contact)) return;
    const PhysicsContact seen{shapeOf(contact->GetFixtureA()), shapeOf(contact->GetFixtureB())};
    for (const auto& entry : std::vector(owner._listeners)) {
        Node* node = entry.owner.get();
        if (node && node->isRunning() && entry.listener.onContactSeparate) entry.listener.onContactSeparate(seen);
    }
}

void PhysicsWorld::Native::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Box2D switches each contact on again at every step, so a refused one has to be switched off
    // here each time.
    if (refused.count(contact)) contact->SetEnabled(false);
}

// Takes the place of Box2D's own filter, so the filter data in the fixtures, which rebuild()
// leaves at its defaults, has no say.
bool PhysicsWorld::Native::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const PhysicsShape* first = shapeOf(a);
    const PhysicsShape* second = shapeOf(b);
    return first && second && physics::shouldCollide(*first, *second);
}

// ---- The world ----

PhysicsWorld::PhysicsWorld() : _native(std::make_unique<Native>(*this)) { setGravity(_gravity); }

PhysicsWorld::~PhysicsWorld() {
    removeAllJoints();
    removeAllBodies();
}

PhysicsWorld* PhysicsWorld::create() {
    auto* world = new PhysicsWorld;
    world->autorelease();
    return world;
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    _gravity = gravity;
    _native->world.SetGravity(physics::toMetres(gravity));
    // A sleeping body would stay where it is, whatever the new gravity, until something woke it.
    for (auto& body : _bodies) {
        if (body->_native->body) body->_native->body->SetAwake(true);
    }
}

void PhysicsWorld::step(float seconds) {
    if (_autoStep) {
        simulate(seconds);
    } else {
        // Without automatic steps the bodies still enter, leave and follow their nodes; time
        // passes through advance() alone.
        reconcile();
    }
}

void PhysicsWorld::advance(float seconds) { simulate(seconds); }

std::vector<PhysicsBody*> PhysicsWorld::getAllBodies() {
    reconcile();
    std::vector<PhysicsBody*> bodies;
    for (auto& body : _bodies) bodies.push_back(body.get());
    return bodies;
}

PhysicsBody* PhysicsWorld::getBody(int tag) {
    for (PhysicsBody* body : getAllBodies()) {
        if (body->getTag() == tag) return body;
    }
    return nullptr;
}

void PhysicsWorld::removeBody(PhysicsBody* body) {
    if (!body) return;
    RefPtr<PhysicsBody> keep(body);
    if (_locked) {
        _pendingRemovals.push_back(body);
        return;
    }
    leave(body);
    // leave() does not touch the node; were the node to keep the body, the next reconcile() would
    // bring it back in.
    if (Node* node = body->getNode()) setPhysicsBody(node, nullptr);
}

void PhysicsWorld::removeAllBodies() {
    for (auto& body : std::vector(_bodies)) removeBody(body);
}

void PhysicsWorld::join(PhysicsBody* body) {
    if (body->_world == this) return;
    if (body->_world) body->_world->leave(body);
    if (_locked) {
        _pendingJoins.push_back(body);
        return;
    }
    Node* node = body->getNode();
    if (!node) return;
    const physics::Placement placement = physics::placementOf(*node);
    b2BodyDef definition;
    definition.position = physics::toMetres(placement.position);
    definition.angle = placement.angle;
    definition.linearVelocity = physics::toMetres(body->_velocity);
    definition.angularVelocity = body->_angularVelocity;
    definition.linearDamping = body->_linearDamping;
    definition.angularDamping = body->_angularDamping;
    definition.gravityScale = body->_gravity ? 1.f : 0.f;
    definition.enabled = body->_enabled;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(body);
    body->_native->body = _native->world.CreateBody(&definition);
    // Has to be set before rebuild(), which takes the scale of the fixtures from it.
    body->_native->synced = placement;
    body->_world = this;
    _bodies.push_back(body);
    body->rebuild();
    realiseJoints();
}

void PhysicsWorld::leave(PhysicsBody* body) {
    if (body->_world != this) return;
    RefPtr<PhysicsBody> keep(body);
    if (_locked) {
        _pendingRemovals.push_back(body);
        return;
    }
    // Joints go with either of their bodies; the simulation would otherwise drop them behind our back.
    for (auto& joint : std::vector(_joints)) {
        if (joint->_a == body || joint->_b == body) removeJoint(joint);
    }
    if (b2Body* native = body->_native->body) {
        // Kept so that the body goes on at the same speed in the next world it joins.
        body->_velocity = physics::toPoints(native->GetLinearVelocity());
        body->_angularVelocity = native->GetAngularVelocity();
        // Cleared before the destruction, during which listeners run: they then read the saved
        // velocity and not a b2Body that is going away.
        body->_native->body = nullptr;
        _native->world.DestroyBody(native);  // tells the listeners of the contacts that end with it
    }
    body->_world = nullptr;
    std::erase(_bodies, keep);
}

void PhysicsWorld::reconcile() {
    if (_locked) return;
    for (auto [node, body] : physics::carriedBodies()) {
        Scene* scene = node->isRunning() ? node->getScene() : nullptr;
        const bool belongs = scene && scene->getPhysics() == this;
        if (belongs && body->_world != this) join(body);
        if (!belongs && body->_world == this) leave(body);
    }
    // A copy, since rebuild() can end contacts, and a listener told of it may change _bodies.
    for (auto& body : std::vector(_bodies)) {
        Node* node = body->getNode();
        b2Body* native = body->_native->body;
        if (!node || !native) continue;
        const physics::Placement now = physics::placementOf(*node);
        physics::Placement& synced = body->_native->synced;
        // Fixtures are built at a fixed size, so a new node scale means building them again; the
        // scale is stored first because rebuild() reads it.
        if (scaleDiffers(now.scale, synced.scale)) {
            synced.scale = now.scale;
            body->rebuild();
        }
        // A node moved by the simulation itself shows no difference here, because writeBackNodes()
        // has stored its new place in synced.
        if (differs(now, synced)) {
            // Moved by the game or by an ancestor: the body goes along and keeps its speed.
            native->SetTransform(physics::toMetres(now.position), now.angle);
            native->SetAwake(true);
        }
        synced = now;
    }
}

void PhysicsWorld::simulate(float seconds) {
    // The order matters: bodies are where the game put them before joints are made, and joints
    // exist before their targets are set.
    reconcile();
    realiseJoints();
    for (auto& joint : _joints) joint->prepare();
    for (auto& body : _bodies) {
        if (b2Body* native = body->_native->body; native && (body->_force.x != 0 || body->_force.y != 0)) {
            native->ApplyForceToCenter(physics::toMetres(body->_force), true);
        }
    }
    // Contact listeners run inside Step(), where Box2D refuses changes to bodies, fixtures and
    // joints.
    _locked = true;
    _native->world.Step(seconds, kVelocityIterations, kPositionIterations);
    _locked = false;
    // Nodes are moved before the queues are worked off, since join() places a body where its node
    // is.
    writeBackNodes();

    // What the listeners asked for while the simulation ran.
    for (auto& body : std::exchange(_rebuilds, {})) body->rebuild();
    for (auto& body : std::exchange(_pendingJoins, {})) {
        if (body->getNode()) join(body);
    }
    // Removals come after the joins, so a body queued for both ends up out.
    for (auto& body : std::exchange(_pendingRemovals, {})) removeBody(body);
    for (auto& joint : std::exchange(_pendingJointRemovals, {})) removeJoint(joint);
}

// Parents before children, so that a child's place is worked out from where its parent has just gone.
void PhysicsWorld::writeBackNodes() {
    std::vector<PhysicsBody*> moving;
    for (auto& body : _bodies) {
        b2Body* native = body->_native->body;
        // Sleeping bodies have not moved, and the nodes of static and kinematic ones are not
        // written.
        if (native && body->getNode() && native->GetType() == b2_dynamicBody && native->IsAwake()) {
            moving.push_back(body);
        }
    }
    std::stable_sort(moving.begin(), moving.end(),
                     [](PhysicsBody* a, PhysicsBody* b) { return depthOf(a->getNode()) < depthOf(b->getNode()); });
    for (PhysicsBody* body : moving) {
        Node* node = body->getNode();
        b2Body* native = body->_native->body;
        const Node* parent = node->getParent();
        const Vec2 world = physics::toPoints(native->GetPosition());
        node->setPosition(parent ? parent->convertToNodeSpace(world) : world);
        // With rotation off, the node keeps the angle the game gave it.
        if (body->_rotation) {
            float parentAngle = 0;
            if (parent) {
                const Affine toWorld = parent->getNodeToWorldTransform();
                parentAngle = std::atan2(toWorld.b, toWorld.a);
            }
            // The parent's turn is taken off and the sign changed to clockwise: a body at -75
            // degrees under a parent at -30 gives -(-75 + 30) = 45.
            node->setRotation(-toDegrees(native->GetAngle() - parentAngle));
        }
        // Read back from the node and not from the body, so that rounding on the way does not look
        // like a move by the game.
        body->_native->synced = physics::placementOf(*node);
    }
}

// ---- Joints ----

void PhysicsWorld::addJoint(PhysicsJoint* joint) {
    if (!joint || joint->_world == this) return;
    RefPtr<PhysicsJoint> keep(joint);
    if (joint->_world) joint->_world->removeJoint(joint);
    joint->_world = this;
    _joints.push_back(joint);
    // While one of its bodies is out, the joint waits in the list; join() tries again.
    realiseJoints();
}

void PhysicsWorld::removeJoint(PhysicsJoint* joint) {
    if (!joint || joint->_world != this) return;
    RefPtr<PhysicsJoint> keep(joint);
    if (_locked) {
        _pendingJointRemovals.push_back(joint);
        return;
    }
    // Comes before _world is cleared, since unrealise() reaches the simulation through it.
    joint->unrealise();
    joint->_world = nullptr;
    std::erase(_joints, keep);
}

void PhysicsWorld::removeAllJoints() {
    for (auto& joint : std::vector(_joints)) removeJoint(joint);
}

void PhysicsWorld::realiseJoints() {
    if (_locked) return;
    for (auto& joint : _joints) {
        // The check of _native keeps a joint from being made twice, as this runs at each join and
        // before each step.
        if (!joint->_native && joint->_a->_world == this && joint->_b->_world == this) joint->realise();
    }
}

int PhysicsWorld::addContactListener(Node* owner, PhysicsContactListener listener) {
    std::erase_if(_listeners, [](const Listener& entry) { return !entry.owner.get(); });
    _listeners.push_back({_nextListenerId, owner, std::move(listener)});
    return _nextListenerId++;
}

void PhysicsWorld::removeContactListener(int id) {
    std::erase_if(_listeners, [id](const Listener& entry) { return entry.id == id; });
}

PhysicsJoint::~PhysicsJoint() { unrealise(); }

void PhysicsJoint::setMaxForce(float force) {
    _maxForce = force;
    // The limit decides which kind of Box2D joint is used, so a live joint is made anew.
    if (_native) {
        unrealise();
        realise();
    }
}

void PhysicsJoint::removeFromWorld() {
    if (_world) _world->removeJoint(this);
}

void PhysicsJoint::unrealise() {
    if (_native && _world) _world->native().world.DestroyJoint(static_cast<b2Joint*>(_native));
    _native = nullptr;
}

PhysicsJointPin* PhysicsJointPin::create(PhysicsBody* a, PhysicsBody* b, Vec2 anchor) {
    if (!a || !b || a == b) return nullptr;
    auto* pin = new PhysicsJointPin;
    pin->autorelease();
    pin->_a = a;
    pin->_b = b;
    // The anchor in each body's own frame, from where the bodies are now.
    const auto local = [anchor](PhysicsBody* body) {
        // getRotation() is clockwise, so turning by it undoes the body's own turn: for a body at
        // (100, 100) turned by 90 degrees, the anchor (110, 100) becomes (0, 10).
        return (anchor - body->getPosition()).rotated(toRadians(body->getRotation()));
    };
    pin->_anchorA = local(a);
    pin->_anchorB = local(b);
    return pin;
}

void PhysicsJointPin::realise() {
    b2Body* a = _a->native()->body;
    b2Body* b = _b->native()->body;
    if (!a || !b || !_world) return;
    if (_maxForce == kPhysicsInfinity) {
        b2RevoluteJointDef definition;
        definition.bodyA = a;
        definition.bodyB = b;
        definition.localAnchorA = physics::toMetres(_anchorA);
        definition.localAnchorB = physics::toMetres(_anchorB);
        definition.referenceAngle = b->GetAngle() - a->GetAngle();
        definition.collideConnected = _collide;
        _native = _world->native().world.CreateJoint(&definition);
        return;
    }
    // With a limit, a spring pulls the second body's anchor to the first's and gives way under a stronger pull.
    b2MouseJointDef definition;
    definition.bodyA = a;
    definition.bodyB = b;
    definition.target = a->GetWorldPoint(physics::toMetres(_anchorA));
    // Force is scaled like length: a limit of 3200 becomes 100.
    definition.maxForce = _maxForce / physics::kPointsPerMetre;
    definition.collideConnected = _collide;
    b2LinearStiffness(definition.stiffness, definition.damping, kPinFrequency, kPinDampingRatio, a, b);
    auto* joint = static_cast<b2MouseJoint*>(_world->native().world.CreateJoint(&definition));
    // The spring holds the point of the second body that lies on the anchor.
    joint->SetTarget(a->GetWorldPoint(physics::toMetres(_anchorA)));
    _native = joint;
}

// A mouse joint pulls its second body to a fixed point in the world, so that point has to be moved
// along with the first body before each step. A revolute joint follows both bodies by itself and
// needs nothing here.
void PhysicsJointPin::prepare() {
    if (!_native || _maxForce == kPhysicsInfinity) return;
    auto* joint = static_cast<b2MouseJoint*>(_native);
    joint->SetTarget(_a->native()->body->GetWorldPoint(physics::toMetres(_anchorA)));
}

}  // namespace marevo

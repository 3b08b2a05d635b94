/*
 * Keeps a body's shapes and settings apart from the simulation, so that they last while the body
 * is out of a world, and carries them into Box2D while it is in one. A setter stores its value
 * first; some then change the live b2Body, others go through rebuild(), which makes the fixtures
 * again. A table maps nodes to the bodies they carry. setPhysicsBody() keeps it in step with each
 * body's _node, and worlds read it through carriedBodies() to learn which bodies are theirs.
 * Callers count in points, the simulation in metres, and the values are converted on the way in
 * and out.
 */
#include "engine/physics/physics_body.h"

#include "engine/base/log.h"
#include "engine/physics/physics_native.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <cmath>

namespace marevo {
namespace {

// Also the size of the corner array in rebuild(), which is filled without a further check;
// addPolygon() is what keeps longer outlines out.
constexpr int kMaxPolygonCorners = 8;

// Which node carries which body. A dead node's entry is dropped by the next world that looks.
struct Carried {
    WeakRef<Node> node;
    // The table holds the body strongly and the node weakly: a carried body lives on with no other
    // owner, and carrying one does not keep the node alive.
    RefPtr<PhysicsBody> body;
};
std::vector<Carried>& carried() {
    static auto* table = new std::vector<Carried>;  // outlives the static objects that may still hold bodies
    return *table;
}

// Compares the direction of the turn at each corner: for the square (0,0), (10,0), (10,10), (0,10)
// each cross product is 100. Corners on a straight line turn by 0 and are passed over; if there
// are no others, sign stays 0 and the outline is refused.
bool isConvex(const std::vector<Vec2>& points) {
    float sign = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()], c = points[(i + 2) % points.size()];
        const float turn = (b - a).cross(c - b);
        if (turn == 0) continue;
        if (sign != 0 && (turn > 0) != (sign > 0)) return false;
        sign = turn;
    }
    return sign != 0;
}

std::vector<Vec2> boxCorners(Size size, Vec2 offset) {
    const float w = size.width / 2, h = size.height / 2;
    return {offset + Vec2(-w, -h), offset + Vec2(w, -h), offset + Vec2(w, h), offset + Vec2(-w, h)};
}

}  // namespace

// ---- Shapes ----

PhysicsShape::PhysicsShape(Kind kind, std::vector<Vec2> points, float radius, const PhysicsMaterial& material)
    : _kind(kind), _points(std::move(points)), _radius(radius), _material(material) {}

// A polygon's area is half the sum of the cross products of neighbouring corners; the sum is
// negative for clockwise corners, hence the absolute value. For a 40 by 20 box about the origin
// each of the four products is 400, so the area is 1600 / 2 = 800. The node's scale does not
// enter.
float PhysicsShape::area() const {
    switch (_kind) {
        case Kind::Circle: return kPi * _radius * _radius;
        case Kind::Polygon: {
            float twice = 0;
            for (size_t i = 0; i < _points.size(); ++i) twice += _points[i].cross(_points[(i + 1) % _points.size()]);
            return std::abs(twice) / 2;
        }
        case Kind::Edge: return 0;
    }
    return 0;
}

// A change of material or filter reaches the simulation when its body is rebuilt, which these ask for.
void PhysicsShape::setDensity(float density) {
    _material.density = density;
    if (_body) _body->rebuild();
}
void PhysicsShape::setRestitution(float restitution) {
    _material.restitution = restitution;
    if (_body) _body->rebuild();
}
void PhysicsShape::setFriction(float friction) {
    _material.friction = friction;
    if (_body) _body->rebuild();
}
void PhysicsShape::setCategoryBitmask(uint32_t bits) {
    _category = bits;
    // Box2D asks the filter when a pair of fixtures comes near, not at every step; new fixtures
    // make it ask again for the pairs it already has.
    if (_body) _body->rebuild();
}
void PhysicsShape::setCollisionBitmask(uint32_t bits) {
    _collision = bits;
    if (_body) _body->rebuild();
}
// No rebuild here: the mask is read when a contact begins, so a new value counts from the next
// contact on.
void PhysicsShape::setContactTestBitmask(uint32_t bits) { _contactTest = bits; }

bool physics::shouldCollide(const PhysicsShape& a, const PhysicsShape& b) {
    return (a.getCategoryBitmask() & b.getCollisionBitmask()) && (b.getCategoryBitmask() & a.getCollisionBitmask());
}
bool physics::shouldReport(const PhysicsShape& a, const PhysicsShape& b) {
    return (a.getCategoryBitmask() & b.getContactTestBitmask()) || (b.getCategoryBitmask() & a.getContactTestBitmask());
}

physics::Placement physics::placementOf(const Node& node) {
    const Node* parent = node.getParent();
    const Affine toWorld = parent ? parent->getNodeToWorldTransform() : Affine{};
    const Affine own = toWorld * node.getNodeToParentTransform();
    Placement placement;
    placement.position = toWorld.apply(node.getPosition());
    placement.angle = std::atan2(own.b, own.a);
    // A negative determinant means a mirrored node; the sign goes on the y scale, since the angle
    // is read from the x axis. A node with x scale -1 thus reads as half a turn with scale (1,
    // -1), which is the same transform.
    const float determinant = own.a * own.d - own.b * own.c;
    placement.scale = {std::hypot(own.a, own.b), std::hypot(own.c, own.d) * (determinant < 0 ? -1.f : 1.f)};
    return placement;
}

// ---- Bodies ----

PhysicsBody::PhysicsBody() : _native(std::make_unique<Native>()) {}

PhysicsBody::~PhysicsBody() { leaveWorld(); }

void PhysicsBody::leaveWorld() {
    if (_world) _world->leave(this);
}

PhysicsBody* PhysicsBody::create() {
    auto* body = new PhysicsBody;
    body->autorelease();
    return body;
}

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, Vec2 offset) {
    auto* body = create();
    body->addCircle(radius, material, offset);
    return body;
}

PhysicsBody* PhysicsBody::createBox(Size size, const PhysicsMaterial& material, Vec2 offset) {
    auto* body = create();
    body->addBox(size, material, offset);
    return body;
}

PhysicsBody* PhysicsBody::createPolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material, Vec2 offset) {
    auto* body = create();
    return body->addPolygon(points, material, offset) ? body : nullptr;
}

PhysicsBody* PhysicsBody::createEdgeChain(const std::vector<Vec2>& points, const PhysicsMaterial& material,
                                          float border) {
    auto* body = create();
    body->addEdges(points, material, border, false);
    body->setDynamic(false);
    return body;
}

PhysicsShape* PhysicsBody::addShape(std::unique_ptr<PhysicsShape> shape) {
    shape->_body = this;
    _shapes.push_back(std::move(shape));
    rebuild();
    // The body owns the shape; the pointer stays good as the list grows, because the list moves
    // the owners and not the shapes.
    return _shapes.back().get();
}

PhysicsShape* PhysicsBody::addCircle(float radius, const PhysicsMaterial& material, Vec2 offset) {
    return addShape(std::unique_ptr<PhysicsShape>(
        new PhysicsShape(PhysicsShape::Kind::Circle, {offset}, std::abs(radius), material)));
}

PhysicsShape* PhysicsBody::addBox(Size size, const PhysicsMaterial& material, Vec2 offset) {
    return addShape(std::unique_ptr<PhysicsShape>(
        new PhysicsShape(PhysicsShape::Kind::Polygon, boxCorners(size, offset), 0, material)));
}

PhysicsShape* PhysicsBody::addPolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material, Vec2 offset) {
    if (points.size() < 3 || points.size() > kMaxPolygonCorners || !isConvex(points)) {
        logError("physics: a polygon of {} corners that is not convex, or has too few or too many, is refused",
                 points.size());
        return nullptr;
    }
    std::vector<Vec2> moved;
    for (Vec2 point : points) moved.push_back(point + offset);
    return addShape(
        std::unique_ptr<PhysicsShape>(new PhysicsShape(PhysicsShape::Kind::Polygon, std::move(moved), 0, material)));
}

void PhysicsBody::addEdges(const std::vector<Vec2>& points, const PhysicsMaterial& material, float border,
                           bool closed) {
    // Four points make three segments when open and four when closed; fewer than two points make
    // none.
    const size_t segments = points.size() < 2 ? 0 : closed ? points.size() : points.size() - 1;
    for (size_t i = 0; i < segments; ++i) {
        auto shape = std::unique_ptr<PhysicsShape>(new PhysicsShape(
            PhysicsShape::Kind::Edge, {points[i], points[(i + 1) % points.size()]}, std::max(border, 0.f), material));
        // addShape() is not used here, so that a long chain is rebuilt once, after its last
        // segment.
        shape->_body = this;
        _shapes.push_back(std::move(shape));
    }
    rebuild();
}

// ---- Motion ----

void PhysicsBody::setDynamic(bool dynamic) {
    _dynamic = dynamic;
    rebuild();
}

void PhysicsBody::setGravityEnable(bool enable) {
    _gravity = enable;
    if (b2Body* body = _native->body) body->SetGravityScale(enable ? 1.f : 0.f);
}

void PhysicsBody::setRotationEnable(bool enable) {
    _rotation = enable;
    rebuild();
}

void PhysicsBody::setEnabled(bool enable) {
    _enabled = enable;
    if (b2Body* body = _native->body) body->SetEnabled(enable);
}

void PhysicsBody::setVelocity(Vec2 velocity) {
    _velocity = velocity;
    if (b2Body* body = _native->body) body->SetLinearVelocity(physics::toMetres(velocity)), body->SetAwake(true);
}

Vec2 PhysicsBody::getVelocity() const {
    return _native->body ? physics::toPoints(_native->body->GetLinearVelocity()) : _velocity;
}

void PhysicsBody::setAngularVelocity(float radians) {
    _angularVelocity = radians;
    if (b2Body* body = _native->body) body->SetAngularVelocity(radians), body->SetAwake(true);
}

void PhysicsBody::setLinearDamping(float damping) {
    _linearDamping = damping;
    if (b2Body* body = _native->body) body->SetLinearDamping(damping);
}

void PhysicsBody::setAngularDamping(float damping) {
    _angularDamping = damping;
    if (b2Body* body = _native->body) body->SetAngularDamping(damping);
}

void PhysicsBody::applyImpulse(Vec2 impulse) {
    // Nothing is stored: an impulse given while the body is out of a world is lost.
    if (b2Body* body = _native->body) body->ApplyLinearImpulseToCenter(physics::toMetres(impulse), true);
}

// The simulation forgets forces after every step; the body keeps them until the next one, so they can be taken back.
void PhysicsBody::applyForce(Vec2 force) { _force += force; }

void PhysicsBody::resetForces() { _force = {}; }

void PhysicsBody::setMass(float mass) {
    _mass = mass;
    rebuild();
}

float PhysicsBody::getMass() const {
    if (_mass >= 0) return _mass;
    float mass = 0;
    for (const auto& shape : _shapes) mass += shape->getDensity() * shape->area();
    return mass;
}

void PhysicsBody::setMoment(float moment) {
    _moment = moment;
    rebuild();
}

void PhysicsBody::setCategoryBitmask(uint32_t bits) {
    for (auto& shape : _shapes) shape->_category = bits;
    rebuild();
}
void PhysicsBody::setCollisionBitmask(uint32_t bits) {
    for (auto& shape : _shapes) shape->_collision = bits;
    rebuild();
}
void PhysicsBody::setContactTestBitmask(uint32_t bits) {
    for (auto& shape : _shapes) shape->_contactTest = bits;
}
uint32_t PhysicsBody::getCategoryBitmask() const { return _shapes.empty() ? kAllBits : _shapes[0]->_category; }
uint32_t PhysicsBody::getCollisionBitmask() const { return _shapes.empty() ? kAllBits : _shapes[0]->_collision; }
uint32_t PhysicsBody::getContactTestBitmask() const { return _shapes.empty() ? 0 : _shapes[0]->_contactTest; }

Vec2 PhysicsBody::getPosition() const {
    if (_native->body) return physics::toPoints(_native->body->GetPosition());
    Node* node = _node.get();
    return node ? physics::placementOf(*node).position : Vec2();
}

float PhysicsBody::getRotation() const {
    Node* node = _node.get();
    const float angle = _native->body ? _native->body->GetAngle() : node ? physics::placementOf(*node).angle : 0;
    // The simulation turns counter-clockwise, nodes clockwise: an angle of pi / 2 comes out as
    // -90.
    return -toDegrees(angle);
}

void PhysicsBody::removeFromWorld() {
    RefPtr<PhysicsBody> keep(this);
    if (_world) _world->removeBody(this);
    if (Node* node = _node.get()) setPhysicsBody(node, nullptr);
}

// Builds the fixtures again at the node's present world scale, with the mass that was asked for.
void PhysicsBody::rebuild() {
    b2Body* body = _native->body;
    // join() calls this again once there is a b2Body, so changes made outside a world are not
    // lost.
    if (!body) return;
    // Box2D allows no fixture changes while it steps, and listeners can get here then; simulate()
    // works off the queue after the step.
    if (_world && _world->_locked) {
        _world->_rebuilds.push_back(this);
        return;
    }
    while (b2Fixture* fixture = body->GetFixtureList()) body->DestroyFixture(fixture);

    const bool immovable = _mass == kPhysicsInfinity;
    // Static wins over an infinite mass. A kinematic body pushes others and is not pushed back.
    body->SetType(!_dynamic ? b2_staticBody : immovable ? b2_kinematicBody : b2_dynamicBody);
    const Vec2 scale = _native->synced.scale;
    // A circle cannot be stretched, so it takes the mean: at scale (2, 1) a radius of 10 becomes
    // 15. The scale may be negative, hence the absolute values.
    const float circleScale = (std::abs(scale.x) + std::abs(scale.y)) / 2;
    const auto scaled = [&](Vec2 p) { return physics::toMetres(Vec2(p.x * scale.x, p.y * scale.y)); };
    constexpr float kSquare = physics::kPointsPerMetre * physics::kPointsPerMetre;

    for (const auto& shape : _shapes) {
        b2FixtureDef definition;
        // Mass per square pixel becomes mass per square metre, so masses agree in both units: 0.1
        // becomes 102.4, and a box of 32 by 32 points, one square metre, weighs 102.4 either way.
        definition.density = shape->getDensity() * kSquare;
        definition.friction = shape->getFriction();
        definition.restitution = shape->getRestitution();
        // The contact callbacks get from a fixture back to its shape through this pointer.
        definition.userData.pointer = reinterpret_cast<uintptr_t>(shape.get());
        b2CircleShape circle;
        b2PolygonShape polygon;
        switch (shape->kind()) {
            case PhysicsShape::Kind::Circle:
                circle.m_p = scaled(shape->points()[0]);
                circle.m_radius = std::max(shape->radius() * circleScale / physics::kPointsPerMetre, b2_linearSlop);
                definition.shape = &circle;
                break;
            case PhysicsShape::Kind::Polygon: {
                b2Vec2 corners[kMaxPolygonCorners];
                for (size_t i = 0; i < shape->points().size(); ++i) corners[i] = scaled(shape->points()[i]);
                // Set() orders the corners itself, so either winding works, also when a mirroring
                // scale has reversed it.
                polygon.Set(corners, static_cast<int>(shape->points().size()));
                definition.shape = &polygon;
                break;
            }
            case PhysicsShape::Kind::Edge: {
                // A segment with thickness: a box along it, as wide as the border.
                const b2Vec2 a = scaled(shape->points()[0]), b = scaled(shape->points()[1]);
                const b2Vec2 along = b - a;
                const float halfLength = std::max(along.Length() / 2, b2_linearSlop);
                const float halfWidth =
                    std::max(shape->radius() * circleScale / physics::kPointsPerMetre / 2, b2_linearSlop);
                polygon.SetAsBox(halfLength, halfWidth, 0.5f * (a + b), std::atan2(along.y, along.x));
                definition.shape = &polygon;
                break;
            }
        }
        body->CreateFixture(&definition);
    }

    // An infinite moment becomes a fixed rotation. This call and the new fixtures make Box2D work
    // out the mass from the densities again, so a mass that was set has to follow them.
    body->SetFixedRotation(!_rotation || _moment == kPhysicsInfinity);
    if (body->GetType() == b2_dynamicBody && (_mass > 0 || _moment > 0)) {
        // The mass that was set spreads over the shapes as their areas do, whatever their densities.
        b2MassData total{0, b2Vec2_zero, 0};
        // With density 1 the mass of each part is its area; total.center gathers area times centre
        // and is divided by the whole area below. Equal circles at x 0 and x 2 give 1.
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            b2MassData part;
            fixture->GetShape()->ComputeMass(&part, 1);
            total.center += part.mass * part.center;
            total.mass += part.mass;
            total.I += part.I;
        }
        b2MassData data;
        body->GetMassData(&data);
        if (total.mass > 0) {
            data.center = (1 / total.mass) * total.center;
            data.mass = _mass > 0 ? _mass : data.mass;
            // ComputeMass() gives the moment about the body's origin; taking off mass times
            // squared distance moves it to the centre of mass, and the next statement scales it
            // from area to mass.
            const float aboutCentre = total.I - total.mass * b2Dot(data.center, data.center);
            data.I = data.mass * aboutCentre / total.mass;
        } else if (_mass > 0) {
            data.mass = _mass;
        }
        if (_moment > 0 && _moment != kPhysicsInfinity) data.I = _moment / kSquare;
        data.I += data.mass * b2Dot(data.center, data.center);  // the simulation takes it about the body's origin
        body->SetMassData(&data);
    }
    body->SetAwake(true);
}

// ---- Nodes and their bodies ----

void setPhysicsBody(Node* node, PhysicsBody* body) {
    if (!node) return;
    RefPtr<PhysicsBody> keep(body);
    auto& table = carried();
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (it->node.get() != node) continue;
        if (it->body == body) return;
        RefPtr<PhysicsBody> old = it->body;
        // The entry goes first, so that a listener called while the body leaves its world finds
        // the node without it. The iterator is dead after this, hence the break.
        table.erase(it);
        old->leaveWorld();
        old->_node = nullptr;
        break;
    }
    if (!body) return;
    // A body has one node: the former one gives it up, which also takes the body out of its world.
    if (body->_node) setPhysicsBody(body->_node.get(), nullptr);
    body->_node = node;
    table.push_back({node, body});
    // A node already in a running scene with a world brings its body there at once, so the game can ask for it.
    if (Scene* scene = node->getScene(); scene && node->isRunning()) {
        // When the node is not running yet, reconcile() brings the body in later.
        if (auto* world = dynamic_cast<PhysicsWorld*>(scene->getPhysics())) world->join(body);
    }
}

PhysicsBody* getPhysicsBody(const Node* node) {
    for (const auto& entry : carried()) {
        if (entry.node.get() == node) return entry.body;
    }
    return nullptr;
}

// The list is a copy, so the caller may let bodies join and leave while walking it; its plain
// pointers keep nothing alive.
std::vector<std::pair<Node*, PhysicsBody*>> physics::carriedBodies() {
    auto& table = carried();
    std::vector<std::pair<Node*, PhysicsBody*>> alive;
    // The index moves on past kept entries alone, since erasing brings the next entry to the same
    // place.
    for (size_t i = 0; i < table.size();) {
        if (Node* node = table[i].node.get()) {
            alive.emplace_back(node, table[i].body.get());
            ++i;
            continue;
        }
        RefPtr<PhysicsBody> orphan = table[i].body;
        table.erase(table.begin() + static_cast<std::ptrdiff_t>(i));
        orphan->leaveWorld();
    }
    return alive;
}

}  // namespace marevo

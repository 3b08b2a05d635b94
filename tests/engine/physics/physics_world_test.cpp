/*
 * Runs the physics world against real nodes, with a scene entered by hand and time moved on in
 * fixed steps. A body is attached to a node, joins the world while that node is in the running
 * scene, and writes its movement back to the node after a step. The tests follow this link in both
 * directions and then look at masks, contact listeners, joints and manual stepping. A last test
 * needs no world and checks which polygons are accepted.
 */
#include "engine/physics/physics_world.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

namespace marevo {
namespace {

// Sixty steps make one second, so steps(60) and steps(30) below read as a second and half a
// second.
constexpr float kStep = 1.f / 60;
// Nothing bounces, so that resting places and contact counts are plain.
constexpr PhysicsMaterial kDull{0.1f, 0, 0.5f};

/// A running scene with a world, as the director would have it, stepped by hand.
class PhysicsWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        world = PhysicsWorld::create();
        scene->setPhysics(world);
        // The scene must be running before the tests add nodes, because a body joins the world at
        // once only when its node is in a running scene.
        scene->onEnter();
        scene->onEnterTransitionDidFinish();
    }
    void TearDown() override {
        scene->onExit();
        scene->cleanup();
        scene = nullptr;
        world = nullptr;
        // Drained last, after the scene has left and both references are dropped, so that objects
        // still waiting in the pool do not live on into the next test.
        drainAutoreleasePool();
    }
    // Goes through step(), which has no effect once auto stepping is off; advance() moves the
    // world even then.
    void steps(int count) {
        for (int i = 0; i < count; ++i) world->step(kStep);
    }
    Node* addNode(Node* parent, Vec2 position) {
        Node* node = Node::create();
        node->setPosition(position);
        parent->addChild(node);
        return node;
    }
    /// A floor whose top is at y = 0.
    void addFloor() {
        // The box is centred on its node, so a height of 20 around y = -10 puts the top at 0.
        Node* floor = addNode(scene, {0, -10});
        setPhysicsBody(floor, PhysicsBody::createBox({4000, 20}, kDull));
        getPhysicsBody(floor)->setDynamic(false);
    }

    RefPtr<Scene> scene;
    RefPtr<PhysicsWorld> world;
};

TEST_F(PhysicsWorldTest, ABodyFallsAndCarriesItsNode) {
    world->setGravity({0, -600});
    Node* ball = addNode(scene, {100, 500});
    setPhysicsBody(ball, PhysicsBody::createCircle(20));
    ASSERT_EQ(getPhysicsBody(ball)->getWorld(), world.get()) << "a node in a running scene brings its body at once";

    steps(60);
    // Half of g t squared after one second, within what the integrator loses.
    EXPECT_NEAR(ball->getPositionY(), 500 - 300, 8);
    EXPECT_NEAR(getPhysicsBody(ball)->getVelocity().y, -600, 1);
    EXPECT_FLOAT_EQ(ball->getPositionX(), 100);
}

TEST_F(PhysicsWorldTest, MovingAnAncestorCarriesTheBodyAndKeepsItsVelocity) {
    world->setGravity({0, 0});
    Node* tray = addNode(scene, {0, 0});
    Node* piece = addNode(tray, {50, 50});
    PhysicsBody* body = PhysicsBody::createBox({10, 10});
    setPhysicsBody(piece, body);
    body->setVelocity({60, 0});
    steps(1);
    // A speed of 60 moves the piece by 1 in a sixtieth of a second.
    EXPECT_NEAR(piece->getPositionX(), 51, 0.01);

    // The piece stands at x 51 in the world; the tray takes it to 251 and the step adds 1. Within
    // the tray it goes from 51 to 52.
    tray->setPosition(200, 100);
    steps(1);
    EXPECT_NEAR(body->getPosition().x, 252, 0.01) << "the body went with the tray, then moved on by itself";
    EXPECT_NEAR(body->getPosition().y, 150, 0.01);
    EXPECT_NEAR(body->getVelocity().x, 60, 0.01);
    EXPECT_NEAR(piece->getPositionX(), 52, 0.01) << "the node stays where it was in its parent";
}

TEST_F(PhysicsWorldTest, AScaledNodeScalesItsShapes) {
    world->setGravity({0, -600});
    addFloor();
    Node* small = addNode(scene, {0, 100});
    Node* large = addNode(scene, {300, 100});
    // With scale 2 the circle's radius becomes 40, so its centre rests 40 above the floor where
    // the small one rests at 20.
    large->setScale(2);
    setPhysicsBody(small, PhysicsBody::createCircle(20, kDull));
    setPhysicsBody(large, PhysicsBody::createCircle(20, kDull));
    steps(180);
    EXPECT_NEAR(small->getPositionY(), 20, 1.5);
    EXPECT_NEAR(large->getPositionY(), 40, 1.5);
}

TEST_F(PhysicsWorldTest, MassOverridesDensityEvenAtDensityZero) {
    world->setGravity({0, 0});
    Node* node = addNode(scene, {0, 0});
    PhysicsBody* body = PhysicsBody::createBox({1, 1}, {0, 0.1f, 0.5f});
    // Area times density would give a mass of 0 here. The mass is set before the body is attached
    // and has to last through that.
    body->setMass(4);
    setPhysicsBody(node, body);
    EXPECT_FLOAT_EQ(body->getMass(), 4);
    body->applyImpulse({400, 0});
    EXPECT_NEAR(body->getVelocity().x, 100, 0.01) << "impulse over mass";
}

// Three equal circles fall onto one floor and differ in their masks and tag alone.
TEST_F(PhysicsWorldTest, MasksDecideWhoCollidesAndWhoIsHeard) {
    world->setGravity({0, -600});
    addFloor();
    Node* ghost = addNode(scene, {0, 50});
    Node* ball = addNode(scene, {100, 50});
    Node* refused = addNode(scene, {200, 50});
    setPhysicsBody(ghost, PhysicsBody::createCircle(10, kDull));
    setPhysicsBody(ball, PhysicsBody::createCircle(10, kDull));
    setPhysicsBody(refused, PhysicsBody::createCircle(10, kDull));
    getPhysicsBody(ghost)->setCollisionBitmask(0);
    getPhysicsBody(ball)->setContactTestBitmask(1);
    getPhysicsBody(refused)->setContactTestBitmask(1);
    getPhysicsBody(refused)->setTag(7);

    int begins = 0;
    // The first callback runs when two shapes begin to touch, and returning false lets them pass
    // through each other. Either shape may be the tagged circle's, so both are looked at.
    world->addContactListener(scene, {[&](const PhysicsContact& contact) {
                                          ++begins;
                                          const bool isRefused = contact.shapeA->getBody()->getTag() == 7 ||
                                                                 contact.shapeB->getBody()->getTag() == 7;
                                          return !isRefused;
                                      },
                                      {}});
    // Two seconds of free fall cover 1200, far more than the 150 that the circles need to get
    // below -100.
    steps(120);
    EXPECT_LT(ghost->getPositionY(), -100) << "a shape that collides with nothing falls through";
    EXPECT_NEAR(ball->getPositionY(), 10, 1.5);
    EXPECT_LT(refused->getPositionY(), -100) << "a contact that the listener refused lets it through";
    EXPECT_EQ(begins, 2) << "the ghost asked for no contacts";
}

TEST_F(PhysicsWorldTest, RemovingFromAListenerWaitsForTheStepAndRemovingAllTwiceIsHarmless) {
    world->setGravity({0, -600});
    addFloor();
    Node* ball = addNode(scene, {0, 30});
    setPhysicsBody(ball, PhysicsBody::createCircle(10));
    getPhysicsBody(ball)->setContactTestBitmask(1);
    world->addContactListener(scene, {[&](const PhysicsContact& contact) {
                                          // Both bodies, floor and ball, are removed from within
                                          // the callback, while the world is still in the middle
                                          // of its step.
                                          world->removeBody(contact.shapeA->getBody());
                                          world->removeBody(contact.shapeB->getBody());
                                          return true;
                                      },
                                      {}});
    steps(60);
    EXPECT_TRUE(world->getAllBodies().empty());
    EXPECT_EQ(getPhysicsBody(ball), nullptr);
    // The world is already empty here, so these calls and the step after them run with nothing to
    // work on.
    world->removeAllBodies();
    world->removeAllJoints();
    world->removeAllBodies();
    steps(1);
}

TEST_F(PhysicsWorldTest, ABodyLeavesWithItsNodeAndComesBackWithItsVelocity) {
    world->setGravity({0, 0});
    // The reference is needed because the scene gives up its own when the node is removed; without
    // it the node could be gone before it is added again.
    RefPtr<Node> node = addNode(scene, {0, 0});
    PhysicsBody* body = PhysicsBody::createCircle(5);
    setPhysicsBody(node, body);
    body->setVelocity({30, 0});
    node->removeFromParent(false);
    steps(1);
    // Out of the scene the body has no world but stays with its node, which is how its velocity is
    // kept for the return.
    EXPECT_EQ(body->getWorld(), nullptr);
    scene->addChild(node);
    steps(1);
    EXPECT_EQ(body->getWorld(), world.get());
    EXPECT_NEAR(body->getVelocity().x, 30, 0.01);
}

TEST_F(PhysicsWorldTest, APinWithAForceLimitHoldsAHangingBody) {
    world->setGravity({0, -600});
    Node* anchor = addNode(scene, {0, 300});
    Node* weight = addNode(scene, {0, 300});
    PhysicsBody* fixed = PhysicsBody::createCircle(5);
    // The anchor is not made static: infinite mass and moment alone must keep it in place, or the
    // weight would sink along with it.
    fixed->setMass(kPhysicsInfinity);
    fixed->setMoment(kPhysicsInfinity);
    setPhysicsBody(anchor, fixed);
    PhysicsBody* hanging = PhysicsBody::createCircle(20);
    hanging->setMass(20);
    setPhysicsBody(weight, hanging);
    PhysicsJointPin* pin = PhysicsJointPin::create(fixed, hanging, {0, 300});
    // The weight pulls with 20 * 600 = 12000, far below this limit of 1000000, so the joint can
    // hold it.
    pin->setMaxForce(50000 * 20);
    world->addJoint(pin);
    steps(60);
    EXPECT_NEAR(weight->getPositionY(), 300, 3);

    anchor->setPosition(200, 300);
    steps(30);
    EXPECT_NEAR(weight->getPositionX(), 200, 3) << "the pinned body follows the anchor that the game moves";
}

TEST_F(PhysicsWorldTest, ManualSteppingLeavesTheDirectorsStepAlone) {
    world->setGravity({0, -600});
    world->setAutoStep(false);
    Node* ball = addNode(scene, {0, 500});
    setPhysicsBody(ball, PhysicsBody::createCircle(10));
    steps(30);
    EXPECT_FLOAT_EQ(ball->getPositionY(), 500);
    // Three advances of 1/180 make one sixtieth of a second, in which the ball falls by only a
    // fraction of a point.
    for (int i = 0; i < 3; ++i) world->advance(1.f / 180);
    EXPECT_LT(ball->getPositionY(), 500);
}

TEST(PhysicsBodyTest, PolygonsOutsideThreeToEightConvexCornersAreRefused) {
    // The counter is compared as a difference, since errors logged earlier may already be in it.
    const int before = loggedErrorCount();
    EXPECT_EQ(PhysicsBody::createPolygon({{0, 0}, {1, 0}}), nullptr);
    // Five corners are an allowed number, so it is the dent at (1, 1) that has this one refused.
    EXPECT_EQ(PhysicsBody::createPolygon({{0, 0}, {4, 0}, {1, 1}, {4, 4}, {0, 4}}), nullptr) << "not convex";
    std::vector<Vec2> nine;
    // Corners on a circle of radius 10 are convex, so only their number can be the reason for
    // refusal. Dropping one leaves eight, still convex and the most that is accepted.
    for (int i = 0; i < 9; ++i) nine.push_back(Vec2(1, 0).rotated(i * 2 * kPi / 9) * 10);
    EXPECT_EQ(PhysicsBody::createPolygon(nine), nullptr);
    nine.pop_back();
    EXPECT_NE(PhysicsBody::createPolygon(nine), nullptr);
    // One logged error for each of the three refusals and none for the accepted polygon.
    EXPECT_EQ(loggedErrorCount() - before, 3);
    drainAutoreleasePool();
}

}  // namespace
}  // namespace marevo

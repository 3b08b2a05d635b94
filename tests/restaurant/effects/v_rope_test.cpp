/*
 * Checks a rope made of points joined by sticks, from the single parts up to a rope that hangs on
 * a physics joint and is drawn with sprites. Points move by Verlet steps, in which the speed is
 * the difference between the present and the previous position, and sticks then pull their two
 * ends back to the rest length. Updating a rope moves its points; its sprites follow in a separate
 * call. One point is worth 1/32 of a physics metre.
 */
#include "restaurant/effects/v_rope.h"

#include "core/core_stage.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch.h"

#include <box2d/box2d.h>
#include <gmock/gmock.h>

#include <cmath>

namespace marevo {
namespace {

TEST(VRopeParts, PointsStepByVerletAndSticksKeepTheirLength) {
    VPoint a, b;
    a.setPos(0, 0);
    a.x = 3;  // moved by 3 since the last step
    a.update();
    EXPECT_FLOAT_EQ(a.x, 6) << "keeps its motion";
    EXPECT_FLOAT_EQ(a.oldx, 3);
    // Gravity is subtracted, so a positive y pulls down: 0 - 2 gives -2.
    a.applyGravityxdt(1, 2);
    EXPECT_FLOAT_EQ(a.y, -2);

    VPoint p, q;
    p.setPos(0, 0);
    q.setPos(10, 0);
    VStick stick(&p, &q);
    EXPECT_FLOAT_EQ(stick.getRestLength(), 10);
    q.x = 14;
    // The stick is 14 long and wants 10. The excess of 4 is split, so p moves from 0 to 2 and q
    // from 14 to 12.
    stick.contract();
    EXPECT_FLOAT_EQ(p.x, 2) << "each end takes half";
    EXPECT_FLOAT_EQ(q.x, 12);

    // Two ends in one place: no direction, nothing moves, nothing turns into NaN.
    q.setPos(p.x, p.y);
    // The direction comes from dividing by the distance, which is zero here, so this case needs
    // handling of its own.
    stick.contract();
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(q.x));
    EXPECT_FLOAT_EQ(q.x, p.x);
}

TEST(VRopeParts, GravityIsSharedByAllPoints) {
    // The value is static and outlives this test, so it is kept here and put back at the end;
    // other ropes would otherwise fall in a different direction.
    const Vec2 before = VPoint::getGravity();
    EXPECT_EQ(before, Vec2(0, 9.8f));
    VPoint::setGravityX(1, 2);
    VPoint p;
    p.setPos(0, 0);
    p.applyGravity(0.5f);
    // Half a second of gravity (1, 2) is (0.5, 1), subtracted from the origin.
    EXPECT_EQ(Vec2(p.x, p.y), Vec2(-0.5f, -1));
    VPoint::setGravityX(before.x, before.y);
}

TEST(VRopeBuilding, ARopeIsLaidShortOfTheStraightLineWithAPointEveryTwelvePoints) {
    VRope rope(Vec2(0, 0), Vec2(120, 0), 120, nullptr);
    // 120 / 12 gives 10 points and so 9 sticks, one fewer than the points. A segment is 120 / 9,
    // about 13.33; laid at nine tenths it becomes 12, and the last point lands at 108 instead of
    // 120.
    ASSERT_EQ(rope.getNumPoints(), 10);
    EXPECT_EQ(rope.getSticks().size(), 9u);
    const float segment = 120.0f / 9;
    EXPECT_FLOAT_EQ(rope.getPoints()[9]->x, segment * 9 * 0.9f) << "a tenth short, so it does not sag at once";
    EXPECT_FLOAT_EQ(rope.getSticks()[0]->getRestLength(), segment * 0.9f);

    // The number of points stays as built; they are spread again over the new line of 90, with the
    // last one at 81.
    rope.resetWithPoints(Vec2(0, 0), Vec2(0, 90));
    EXPECT_FLOAT_EQ(rope.getPoints()[9]->y, 90 * 0.9f);
    EXPECT_FLOAT_EQ(rope.getPoints()[9]->x, 0);

    // 24 is the shortest length that yields two points, the least a stick can join.
    EXPECT_FALSE(VRope::canMakeRope(23));
    EXPECT_TRUE(VRope::canMakeRope(24));
}

TEST(VRopeMotion, AHangingRopeSagsUnderGravityAndSettlesBetweenItsEnds) {
    const Vec2 left(0, 0), right(100, 0);
    VRope rope(left, right, 144, nullptr);  // longer than the gap: it hangs
    float lowest = 0;
    // 600 frames of 1/60 s are ten seconds, enough for the swinging to die down before anything is
    // measured.
    for (int frame = 0; frame < 600; ++frame) rope.updateWithPoints(left, right, 1.0f / 60);
    for (VPoint* p : rope.getPoints()) lowest = std::min(lowest, p->y);
    // The ends are put back on the anchors before each step; the sticks then pull them a little.
    const auto nearTo = [](const VPoint* p, Vec2 at) { return Vec2(p->x, p->y).distance(at) < 3; };
    EXPECT_TRUE(nearTo(rope.getPoints().front(), left)) << "ends held at the anchors";
    EXPECT_TRUE(nearTo(rope.getPoints().back(), right));
    EXPECT_LT(lowest, -20) << "the middle hangs down";
    // Settled: one more step hardly moves the middle.
    VPoint* middle = rope.getPoints()[rope.getPoints().size() / 2];
    const float before = middle->y;
    rope.updateWithPoints(left, right, 1.0f / 60);
    EXPECT_NEAR(middle->y, before, 0.2f);
    // Symmetric ends give a symmetric rope.
    const auto& points = rope.getPoints();
    // The second point from either end is compared, since the end points are set on the anchors
    // and would prove little.
    EXPECT_NEAR(points[1]->y, points[points.size() - 2]->y, 1.0f);
}

class VRopeDrawing : public test::CoreStage {};

TEST_F(VRopeDrawing, ARopeOfAJointFollowsItsAnchorsAndTurnsItsSprites) {
    // The world is never stepped, so its gravity plays no part and the bodies stay where the test
    // puts them.
    b2World world(b2Vec2(0, -10));
    b2BodyDef def;
    def.position.Set(1, 5);
    b2Body* a = world.CreateBody(&def);
    def.position.Set(4, 5);
    b2Body* b = world.CreateBody(&def);
    b2DistanceJointDef joint;
    joint.Initialize(a, b, a->GetPosition(), b->GetPosition());
    // The rope takes its length from here and not from the 3 metres between the bodies: 4 x 32 is
    // 128, and 128 / 12 rounds down to 10 points.
    joint.maxLength = 4;  // 128 points
    auto* distance = static_cast<b2DistanceJoint*>(world.CreateJoint(&joint));

    picture("rope.png", 8, 4, {200, 120, 40, 255});
    SpriteBatchNode* batch = SpriteBatchNode::create("rope.png");
    scene()->addChild(batch);
    VRope rope(distance, batch);
    ASSERT_EQ(rope.getNumPoints(), 10);
    ASSERT_EQ(rope.getSprites().size(), 9u);
    EXPECT_EQ(batch->getChildren().size(), 9u);
    const float segment = 128.0f / 9;
    EXPECT_FLOAT_EQ(rope.getSprites()[0]->getTextureRect().size.width, segment);
    EXPECT_FLOAT_EQ(rope.getSprites()[0]->getTextureRect().size.height, 4);
    // A sprite is stretched by the distance between its stick's two points over 12: about 12.8 /
    // 12, or 1.07.
    EXPECT_NEAR(rope.getSprites()[0]->getScaleX(), segment * 0.9f / 12, 1e-4);
    EXPECT_NEAR(rope.getSprites()[0]->getRotation(), -180, 1e-3) << "from A - B, which points back along the rope";

    // Pull the second body away and down: the rope follows and its sprites turn with it.
    b->SetTransform(b2Vec2(1, 1), 0);
    for (int frame = 0; frame < 120; ++frame) rope.update(1.0f / 60);
    rope.updateSprites();
    // The tolerance leaves room for the sticks, which pull the end a little off its anchor after
    // it has been set there.
    EXPECT_NEAR(rope.getPoints().back()->x, 32, 4) << "the far end at the moved anchor";
    EXPECT_NEAR(rope.getPoints().back()->y, 32, 4);
    // The last sprite belongs to the last stick and sits halfway between that stick's points.
    const VStick* last = rope.getSticks().back();
    const Vec2 middle((last->getPointA()->x + last->getPointB()->x) / 2,
                      (last->getPointA()->y + last->getPointB()->y) / 2);
    EXPECT_NEAR(rope.getSprites().back()->getPosition().x, middle.x, 1e-3);
    EXPECT_NEAR(rope.getSprites().back()->getPosition().y, middle.y, 1e-3);

    // Takes the sprites out of the batch too, not just out of the rope's own list.
    rope.removeSprites();
    EXPECT_TRUE(rope.getSprites().empty());
    EXPECT_TRUE(batch->getChildren().empty());
}

}  // namespace
}  // namespace marevo

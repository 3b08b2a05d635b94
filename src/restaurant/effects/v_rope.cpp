/*
 * Simulates a rope as a row of points that move by their last displacement and are then pulled
 * back to the sticks' lengths. In each step the end points are pinned to the anchors, gravity and
 * inertia move the inner points, and several passes of contract restore the spacing. The sprites
 * do not follow by themselves: updateSprites has to be called after the step. The rope owns its
 * points and sticks, while the sprites are children of the batch node.
 */
#include "restaurant/effects/v_rope.h"

#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace marevo {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kHalf = 0.5f;

// At 32 points to the metre, (2, 1.5) becomes (64, 48).
Vec2 toPoints(const b2Vec2& metres) { return Vec2(metres.x, metres.y) * VRope::kPointsPerMetre; }

}  // namespace

// ---- VPoint ----

void VPoint::setPos(float px, float py) {
    // Equal old and new places mean no speed, as update reads the speed from their difference.
    x = oldx = px;
    y = oldy = py;
}

void VPoint::update() {
    const float tempx = x, tempy = y;
    // With x 10 and oldx 8 the point moves on to 12, and oldx becomes 10.
    x += x - oldx;
    y += y - oldy;
    oldx = tempx;
    oldy = tempy;
}

void VPoint::applyGravity(float dt) { applyGravity(dt, gravityX, gravityY); }

void VPoint::applyGravity(float dt, float gx, float gy) {
    x -= gx * dt;
    // Only the place changes, not oldy, so update takes the shift for speed and repeats it. At
    // rest at y = 100, with gravity 9.8 and dt 0.1, gravity gives 99.02 and update then 98.04.
    y -= gy * dt;
}

void VPoint::applyGravityxdt(float gxdt, float gydt) {
    x -= gxdt;
    y -= gydt;
}

void VPoint::setGravityX(float gx, float gy) {
    gravityX = gx;
    gravityY = gy;
}

Vec2 VPoint::getGravity() { return Vec2(gravityX, gravityY); }

// ---- VStick ----

VStick::VStick(VPoint* a, VPoint* b) : _a(a), _b(b) { _restLength = std::hypot(a->x - b->x, a->y - b->y); }

void VStick::contract() {
    if (!_a || !_b) return;
    const float dx = _b->x - _a->x, dy = _b->y - _a->y;
    const float distance = std::hypot(dx, dy);
    if (distance <= 0) return;
    // Negative when the stick is stretched. With rest length 10 and ends at 0 and 14 the share is
    // -1/7, so the ends move to 2 and 12.
    const float share = (_restLength - distance) / distance * kHalf;
    _a->x -= dx * share;
    _a->y -= dy * share;
    _b->x += dx * share;
    _b->y += dy * share;
}

// ---- VRope ----

VRope::VRope(b2DistanceJoint* joint, SpriteBatchNode* batch) : _batch(batch), _joint(joint) {
    createRope(anchorA(), anchorB(), joint->GetMaxLength() * kPointsPerMetre);
}

VRope::VRope(Vec2 a, Vec2 b, float length, SpriteBatchNode* batch) : _batch(batch) { createRope(a, b, length); }

VRope::~VRope() {
    // The sprites stay on the batch; call removeSprites first if they should go with the rope.
    for (VPoint* point : _points) delete point;
    for (VStick* stick : _sticks) delete stick;
}

// Without a joint the anchors are the origin, so such a rope has to be driven by updateWithPoints
// and resetWithPoints.
Vec2 VRope::anchorA() const { return _joint ? toPoints(_joint->GetAnchorA()) : Vec2(); }
Vec2 VRope::anchorB() const { return _joint ? toPoints(_joint->GetAnchorB()) : Vec2(); }

void VRope::createRope(Vec2 a, Vec2 b, float length) {
    if (!canMakeRope(length)) {
        logError("VRope: a rope of {:.1f} points is too short to make", length);
        return;
    }
    // A length of 120 gives 10 points and segments of 13.33. The check above ensures at least two
    // points, so the division below is never by zero.
    _numPoints = static_cast<int>(length) / kPointSpacing;
    const Vec2 direction = (b - a).normalized();
    const float segment = length / static_cast<float>(_numPoints - 1);
    for (int i = 0; i < _numPoints; ++i) {
        // Laid at nine tenths of the spacing, 12 instead of 13.33 here. The sticks made below take
        // that shorter distance as their rest length.
        const Vec2 at = a + direction * (segment * static_cast<float>(i) * (1 - _antiSagHack));
        auto* point = new VPoint;
        point->setPos(at.x, at.y);
        _points.push_back(point);
    }
    for (int i = 0; i + 1 < _numPoints; ++i) _sticks.push_back(new VStick(_points[i], _points[i + 1]));

    if (!_batch || !_batch->getTexture()) return;
    Texture* texture = _batch->getTexture();
    const float height = static_cast<float>(texture->pixelsHigh());
    // Repeat wrapping lets a segment wider than the texture tile it.
    texture->setTexParameters(GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT);
    for (const VStick* stick : _sticks) {
        Sprite* sprite = Sprite::createWithTexture(texture, Rect(0, 0, segment, height));
        placeSprite(sprite, stick);
        _batch->addChild(sprite);
        _sprites.push_back(sprite);
    }
}

void VRope::update(float dt) { updateWithPoints(anchorA(), anchorB(), dt); }

void VRope::updateWithPoints(Vec2 a, Vec2 b, float dt) {
    if (_points.empty()) return;
    // The passes below may move the end points too; pinning them at the start of each step puts
    // them back.
    _points.front()->setPos(a.x, a.y);
    _points.back()->setPos(b.x, b.y);
    for (size_t i = 1; i + 1 < _points.size(); ++i) {
        _points[i]->applyGravity(dt);
        _points[i]->update();
    }
    // Correcting one stick disturbs its neighbours, so several passes are needed to settle the
    // row.
    for (int pass = 0; pass < kContractPasses; ++pass)
        for (VStick* stick : _sticks) stick->contract();
}

void VRope::reset() { resetWithPoints(anchorA(), anchorB()); }

void VRope::resetWithPoints(Vec2 a, Vec2 b) {
    if (_numPoints < 2) return;
    const Vec2 direction = (b - a).normalized();
    // Spread over the distance between the ends, not the rope's length; the sticks keep their rest
    // lengths.
    const float segment = (b - a).length() / static_cast<float>(_numPoints - 1);
    for (int i = 0; i < _numPoints; ++i) {
        const Vec2 at = a + direction * (segment * static_cast<float>(i) * (1 - _antiSagHack));
        _points[i]->setPos(at.x, at.y);
    }
}

void VRope::placeSprite(Sprite* sprite, const VStick* stick) const {
    const VPoint* a = stick->getPointA();
    const VPoint* b = stick->getPointB();
    const float dx = a->x - b->x, dy = a->y - b->y;
    sprite->setPosition(Vec2((a->x + b->x) * kHalf, (a->y + b->y) * kHalf));
    // atan2 counts anticlockwise and the sprite's rotation clockwise, hence the minus: with a
    // straight above b the sprite is turned by -90 degrees.
    sprite->setRotation(-std::atan2(dy, dx) * kDegreesPerRadian);
    sprite->setScaleX(std::max(std::fabs(dx), std::fabs(dy)) / static_cast<float>(kPointSpacing));
}

void VRope::updateSprites() {
    for (size_t i = 0; i < _sprites.size() && i < _sticks.size(); ++i) placeSprite(_sprites[i], _sticks[i]);
}

void VRope::removeSprites() {
    for (Sprite* sprite : _sprites) sprite->removeFromParent(true);
    // Drops the pointers as well, so that a later updateSprites has nothing to touch.
    _sprites.clear();
}

}  // namespace marevo

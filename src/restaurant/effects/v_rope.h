// A rope between the two anchors of a physics joint: point masses joined by sticks, moved by Verlet steps and drawn
// as a chain of turned sprites.
#pragma once

#include "engine/base/geometry.h"

#include <vector>

class b2DistanceJoint;

namespace marevo {

class Sprite;
class SpriteBatchNode;

/// One point mass. All points share one gravity.
class VPoint {
public:
    virtual ~VPoint() = default;

    /// Places the point at rest there.
    void setPos(float x, float y);
    /// One Verlet step: the point keeps the motion of the last step.
    void update();
    void applyGravity(float dt);
    void applyGravity(float dt, float gx, float gy);
    void applyGravityxdt(float gxdt, float gydt);

    static void setGravityX(float gx, float gy);
    static Vec2 getGravity();

    float x = 0, y = 0;
    float oldx = 0, oldy = 0;

private:
    static inline float gravityX = 0;
    static inline float gravityY = 9.8f;
};

/// Keeps two points at the distance they had when the stick was made.
class VStick {
public:
    VStick() = default;
    VStick(VPoint* a, VPoint* b);
    virtual ~VStick() = default;

    /// Moves both ends halfway towards the rest length. Two ends in one place have no direction to move along and
    /// are left alone.
    void contract();
    VPoint* getPointA() const { return _a; }
    VPoint* getPointB() const { return _b; }
    float getRestLength() const { return _restLength; }

private:
    VPoint* _a = nullptr;
    VPoint* _b = nullptr;
    float _restLength = 0;
};

/// The rope itself. With a batch node every stick is drawn as one sprite of the batch's texture, tiled along it.
class VRope {
public:
    /// Physics metres to points.
    static constexpr float kPointsPerMetre = 32.0f;
    /// Points of rope per point mass.
    static constexpr int kPointSpacing = 12;
    /// Passes of the sticks in each step.
    static constexpr int kContractPasses = 4;
    /// How much shorter than the straight line the rope is laid at first, so that it does not sag at once.
    static constexpr float kAntiSagHack = 0.1f;

    /// A rope of the joint's maximum length between its anchors.
    VRope(b2DistanceJoint* joint, SpriteBatchNode* batch);
    /// A rope of `length` points between two points, with no joint.
    VRope(Vec2 a, Vec2 b, float length, SpriteBatchNode* batch);
    virtual ~VRope();
    VRope(const VRope&) = delete;
    VRope& operator=(const VRope&) = delete;

    /// A rope shorter than two spacings has fewer than two points and cannot be made.
    static bool canMakeRope(float length) { return static_cast<int>(length) / kPointSpacing >= 2; }

    void createRope(Vec2 a, Vec2 b, float length);
    /// Follows the joint's anchors.
    void update(float dt);
    void updateWithPoints(Vec2 a, Vec2 b, float dt);
    void reset();
    void resetWithPoints(Vec2 a, Vec2 b);
    void updateSprites();
    void removeSprites();

    int getNumPoints() const { return _numPoints; }
    const std::vector<VPoint*>& getPoints() const { return _points; }
    const std::vector<VStick*>& getSticks() const { return _sticks; }
    const std::vector<Sprite*>& getSprites() const { return _sprites; }

private:
    Vec2 anchorA() const;
    Vec2 anchorB() const;
    void placeSprite(Sprite* sprite, const VStick* stick) const;

    int _numPoints = 0;
    std::vector<VPoint*> _points;
    std::vector<VStick*> _sticks;
    std::vector<Sprite*> _sprites;
    SpriteBatchNode* _batch = nullptr;
    float _antiSagHack = kAntiSagHack;
    b2DistanceJoint* _joint = nullptr;
};

}  // namespace marevo

// The hint arrow and the tap hint: the two pictures that show the player what to do.
#pragma once

#include "core/union_data.h"
#include "engine/nodes/particle_system.h"
#include "framework/nodes/gx_sprite.h"

namespace marevo {

class FiniteTimeAction;

enum KPAniTypeArrow { kArrowNudge = 0, kArrowPulse = 1, kArrowSlideOut = 2, kArrowSwing = 3, kArrowJump = 4 };

/// A hint arrow with a rest state (its saved position, rotation and scale) and five animations, each run three times
/// and by default again after a pause. Hidden and at rest whenever no animation runs.
class TipArrowSprite : public GXSprite {
public:
    static constexpr const char* kDefaultPicture = "game/general/arrowSmall.png";
    static constexpr float kDefaultMoveDistance = -50;

    /// Hidden and transparent at its rest state; null when the picture cannot be loaded.
    static TipArrowSprite* create(const char* file, Vec2 position, float rotation, float scale);
    /// An arrow in place of a sprite laid out for it, which leaves its parent; the caller adds the arrow there.
    static TipArrowSprite* create(GXSprite* placed);

    void updatePosition(Vec2 position);
    void updateRotation(float degrees);
    void updateScale(float scale);
    /// Added to the rest rotation whenever a sliding animation turns the arrow.
    void correctArrowRotation(float degrees) { _rotationOffset = degrees; }
    void setmoveDistance(float distance) { _moveDistance = distance; }
    float getmoveDistance() const { return _moveDistance; }
    /// Minus the distance's size.
    void resetMoveDistance(float distance);

    void stopTipAni();
    void playTipAni(KPAniTypeArrow kind, bool repeat, float delay, float interval, float swingTime);
    /// Repeating, no delay, 3 s apart.
    void playTipAniDefault(KPAniTypeArrow kind, const UnionData* repeat = nullptr, const UnionData* delay = nullptr,
                           const UnionData* interval = nullptr);
    void playTipAniNotRapeat(KPAniTypeArrow kind);
    void playTipAniDelay(KPAniTypeArrow kind, float delay);

    void onEnter() override;

private:
    FiniteTimeAction* oneRun(KPAniTypeArrow kind, float swingTime);

    float _rotationOffset = 0;
    float _moveDistance = kDefaultMoveDistance;
};

/// An invisible sprite that carries a repeating tap-hint particle and shows it at a point. It takes no touches.
class TipParticles : public GXSprite {
public:
    static constexpr const char* kDefaultParticle = "particles/taphint.plist";

    /// Hidden; null when the particle file cannot be loaded.
    static TipParticles* create(const char* plist = nullptr);
    bool init(const char* plist);

    /// Shows the hint at a point of the world.
    void playTipRapeat(Vec2 world);
    void playTipDelay(Vec2 world, float delay);
    void stopTipAni();

    ParticleSystem* getParticle() const { return _particle.get(); }

    void onEnter() override;

private:
    RefPtr<ParticleSystem> _particle;
};

}  // namespace marevo

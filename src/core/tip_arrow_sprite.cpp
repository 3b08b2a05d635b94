/*
 * Plays hint animations on an arrow picture and shows a tap particle at a point. The arrow works
 * from a saved rest state: playTipAni goes back to it through stopTipAni, has oneRun build the
 * chosen movement from the saved rotation and scale, then runs it once or forever, at once or
 * after a delay. The shorter play methods only fill in its arguments. TipParticles also stops
 * before it starts, but shows and hides one particle system.
 */
#include "core/tip_arrow_sprite.h"

#include "engine/actions/actions.h"

#include <cmath>

namespace marevo {
namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr int kRuns = 3;
constexpr float kFade = 0.15f;
constexpr float kNudge = 10;
constexpr float kNudgeStep = 0.2f;
constexpr float kPulseGrow = 1.1f;
constexpr float kPulseStep = 0.2f;
constexpr float kSlideTime = 1;
// Hold and two fades, 0.15 + 0.7 + 0.15, make 1 s, the same as kSlideTime and kDefaultSwingTime,
// so the arrow has just faded when the movement ends.
constexpr float kHold = 0.7f;
constexpr float kPause = 0.5f;
constexpr float kSwing = 45;
constexpr float kJumpWait = 0.5f;
constexpr float kJumpTime = 1.5f;
constexpr Vec2 kJump{300, 0};
constexpr float kJumpHeight = 100;
constexpr float kDefaultInterval = 3;
constexpr float kDefaultSwingTime = 1;

FiniteTimeAction* fadeInHoldOut() {
    return Sequence::create({FadeIn::create(kFade), DelayTime::create(kHold), FadeOut::create(kFade)});
}

}  // namespace

TipArrowSprite* TipArrowSprite::create(const char* file, Vec2 position, float rotation, float scale) {
    auto* arrow = make<TipArrowSprite>();
    if (!arrow->initWithFile(file ? file : kDefaultPicture, true)) return nullptr;
    arrow->setPosition(position);
    arrow->setRotation(rotation);
    arrow->setScale(scale);
    arrow->setVisible(false);
    arrow->setOpacity(0);
    arrow->saveCurrentProperties();
    return arrow;
}

TipArrowSprite* TipArrowSprite::create(GXSprite* placed) {
    if (!placed) return nullptr;
    auto* arrow = make<TipArrowSprite>();
    if (!arrow->initWithFile(placed->getSpriteFileName().c_str(), true)) return nullptr;
    copyProperties(placed, arrow, true);
    arrow->setPosition(placed->getPosition());
    arrow->setRotationSkewX(placed->getRotationSkewX());
    arrow->setRotationSkewY(placed->getRotationSkewY());
    arrow->setScale(placed->getScaleX(), placed->getScaleY());
    arrow->setAnchorPoint(placed->getAnchorPoint());
    arrow->setFlippedX(placed->isFlippedX());
    arrow->setFlippedY(placed->isFlippedY());
    arrow->setLocalZOrder(placed->getLocalZOrder());
    arrow->setName(placed->getName());
    arrow->setVisible(false);
    arrow->setOpacity(0);
    arrow->saveCurrentProperties();
    // Stays last: the parent may hold the last reference to placed, which is read up to here. When
    // the picture fails to load, placed keeps its parent.
    placed->removeFromParent();
    return arrow;
}

void TipArrowSprite::onEnter() {
    GXSprite::onEnter();
    // The pose at entering becomes the rest state, which also covers plain setPosition or setScale
    // calls made after create.
    saveCurrentProperties();
}

void TipArrowSprite::updatePosition(Vec2 position) {
    setPosition(position);
    saveCurrentPosition();
}

// oneRun reads the saved rotation while it builds, so the new angle shapes the movement from the
// next play on.
void TipArrowSprite::updateRotation(float degrees) {
    setRotation(degrees);
    saveCurrentRotation();
}

void TipArrowSprite::updateScale(float scale) {
    setScale(scale);
    saveCurrentScale();
}

void TipArrowSprite::resetMoveDistance(float distance) { _moveDistance = -std::fabs(distance); }

void TipArrowSprite::stopTipAni() {
    // Also drops a start still waiting out its delay, since that wait is an action of this node.
    stopAllActions();
    setScale(getSavedScaleX(), getSavedScaleY());
    setPosition(getSavedPosition());
    setRotation(getSavedRotation());
    setVisible(false);
    setOpacity(0);
}

FiniteTimeAction* TipArrowSprite::oneRun(KPAniTypeArrow kind, float swingTime) {
    const float rest = getSavedRotation();
    const float a = rest * kRadiansPerDegree;
    // The angle is fixed while building, not in the callback, so correctArrowRotation counts from
    // the next play. The direction of movement leaves the offset out.
    const auto turn = [this, rest] {
        const float turned = rest + _rotationOffset;
        return CallFunc::create([this, turned] { setRotation(turned); });
    };
    switch (kind) {
        case kArrowNudge: {
            // A step back along the arrow and the same step forward, which cancel out: rest 0
            // gives (-10, 0), rest 90 about (0, 10). Three rounds of 0.4 s and two fades take 1.5
            // s.
            const Vec2 poke(-kNudge * std::cos(a), kNudge * std::sin(a));
            return Sequence::create(
                {Show::create(), turn(), FadeIn::create(kFade),
                 Repeat::create(Sequence::create({MoveBy::create(kNudgeStep, poke), MoveBy::create(kNudgeStep, -poke)}),
                                kRuns),
                 FadeOut::create(kFade), Hide::create()});
        }
        case kArrowPulse: {
            const float sx = getSavedScaleX(), sy = getSavedScaleY();
            return Sequence::create(
                {CallFunc::create([this] { setRotation(0); }), Show::create(), FadeIn::create(kFade),
                 Repeat::create(Sequence::create({ScaleTo::create(kPulseStep, sx * kPulseGrow, sy * kPulseGrow),
                                                  ScaleTo::create(kPulseStep, sx, sy)}),
                                kRuns),
                 FadeOut::create(kFade), Hide::create()});
        }
        case kArrowSlideOut: {
            const Vec2 slide(_moveDistance * std::cos(a), -_moveDistance * std::sin(a));
            // With the default distance of -50, rest 0 slides by (-50, 0). The zero-time move back
            // undoes this while the arrow is transparent; without it each run would start further
            // along.
            return Repeat::create(
                Sequence::create({Show::create(), turn(),
                                  Spawn::create({MoveBy::create(kSlideTime, slide), fadeInHoldOut()}),
                                  MoveBy::create(0, -slide), Hide::create(), DelayTime::create(kPause)}),
                kRuns);
        }
        case kArrowSwing: {
            // A mirrored picture swings the other way. The spawn lasts as long as its longer part:
            // with a swingTime of 2 the arrow has faded after 1 s and turns on unseen.
            const float swing = isFlippedX() ? -kSwing : kSwing;
            return Repeat::create(
                Sequence::create({Show::create(), Spawn::create({RotateBy::create(swingTime, swing), fadeInHoldOut()}),
                                  RotateBy::create(0, -swing), Hide::create(), DelayTime::create(kPause)}),
                kRuns);
        }
        // One trip out and back along x, whatever the rest rotation: three waits of 0.5 s and two
        // jumps of 1.5 s take 4.5 s.
        case kArrowJump:
            return Sequence::create({Show::create(), FadeTo::create(0, 255), DelayTime::create(kJumpWait),
                                     JumpBy::create(kJumpTime, kJump, kJumpHeight, 1), DelayTime::create(kJumpWait),
                                     JumpBy::create(kJumpTime, -kJump, kJumpHeight, 1), DelayTime::create(kJumpWait),
                                     FadeTo::create(0, 0), Hide::create()});
    }
    // Reached by a number outside the enum; playTipAni still gets an action to put into its
    // sequence.
    return DelayTime::create(0);
}

void TipArrowSprite::playTipAni(KPAniTypeArrow kind, bool repeat, float delay, float interval, float swingTime) {
    // The moves are relative, so a play begun halfway through another would drift away from the
    // rest position.
    stopTipAni();
    FiniteTimeAction* run = oneRun(kind, swingTime);
    // The callback's copy of this reference keeps the action alive through the delay, while no
    // node runs it. The interval counts from the end of a run: a nudge of 1.5 s with 3 s between
    // starts every 4.5 s.
    RefPtr<Action> action =
        repeat ? static_cast<Action*>(RepeatForever::create(Sequence::create({run, DelayTime::create(interval)})))
               : run;
    if (delay == 0) {
        runAction(action.get());
        return;
    }
    runAction(
        Sequence::create({DelayTime::create(delay), CallFunc::create([this, action] { runAction(action.get()); })}));
}

void TipArrowSprite::playTipAniDefault(KPAniTypeArrow kind, const UnionData* repeat, const UnionData* delay,
                                       const UnionData* interval) {
    playTipAni(kind, UnionData::flag(repeat, true), UnionData::number(delay, 0),
               UnionData::number(interval, kDefaultInterval), kDefaultSwingTime);
}

void TipArrowSprite::playTipAniNotRapeat(KPAniTypeArrow kind) {
    playTipAni(kind, false, 0, kDefaultInterval, kDefaultSwingTime);
}

void TipArrowSprite::playTipAniDelay(KPAniTypeArrow kind, float delay) {
    playTipAni(kind, true, delay, kDefaultInterval, kDefaultSwingTime);
}

TipParticles* TipParticles::create(const char* plist) { return makeInit<TipParticles>(plist); }

bool TipParticles::init(const char* plist) {
    if (!initWithFile(kPlaceholder, true)) return false;
    _particle = ParticleSystem::create(plist ? plist : kDefaultParticle);
    if (!_particle) return false;
    const Size size = getContentSize();
    _particle->setPosition(size.width / 2, size.height / 2);
    addChild(_particle.get());
    setVisible(false);
    return true;
}

void TipParticles::onEnter() {
    // Only the engine's entering: the hint never takes a touch.
    Sprite::onEnter();
}

void TipParticles::playTipRapeat(Vec2 world) {
    // Cancels a waiting playTipDelay too, so that its older point cannot replace this one later.
    stopTipAni();
    setPositionWorld(world);
    // stopTipAni hides the sprite without touching the particle system, so the effect is restarted
    // here.
    _particle->resetSystem();
    setVisible(true);
}

void TipParticles::playTipDelay(Vec2 world, float delay) {
    stopTipAni();
    runAction(Sequence::create({DelayTime::create(delay), CallFunc::create([this, world] { playTipRapeat(world); })}));
}

void TipParticles::stopTipAni() {
    setVisible(false);
    stopAllActions();
}

}  // namespace marevo

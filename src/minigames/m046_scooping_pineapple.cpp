/*
 * Brings spoons over a pineapple one at a time, each shaken by tap or drag until a piece flies
 * off. The touch handlers turn one touch into at most one shake(); the pineapple's shake
 * animation, once complete, counts it, and the last one needed leads to runPineOutAction(), then
 * showNextSpoon(), and after the final spoon endGame(). _spoonIndex picks the spoon, its hint
 * point and the numbered animations, so it advances only once a spoon has gone or is found absent.
 * _busy shuts out touches while a shake or a departure plays.
 */
#include "minigames/m046_scooping_pineapple.h"

#include "core/game_utils.h"
#include "core/tip_arrow_sprite.h"
#include "engine/actions/actions.h"
#include "engine/nodes/particle_system.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "minigames/base/mg_widget.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m046.json";
constexpr int kStep = 46;
constexpr float kClockTurn = 35;
constexpr int kClockZ = 100;
constexpr int kTapHintZ = 10000;
constexpr int kSparkleZ = 999;

constexpr float kFirstSpoonAfter = 0.5f;
// This wait starts afresh with each spoon's entry and each shake, so the hint is for a player who
// has paused.
constexpr float kTapHintAfter = 5;
// A drag shakes the spoon once it has gone this far along either axis.
constexpr float kShakeDistance = 30;
constexpr float kSpoonFade = 0.5f;
constexpr float kNextSpoonAfter = 1;
constexpr float kCompleteAfterSparkle = 0.5f;

constexpr int kSpoonTrack = 0;
constexpr int kPineappleTrack = 1;
constexpr int kSpoonInTrack = 2;

}  // namespace

M046::M046(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(kStep)) {}

void M046::initGame() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson, 0);

    _clock = Clock::addAtPlace(_layerJson, "clock_pos", kClockTurn, kClockZ);
    _tapHint = TipParticles::create();
    if (_tapHint) _layerJson->addChild(_tapHint, kTapHintZ);
    _spoonIndex = 0;
    _shakes = 0;
    _busy = false;
    if (Node* effect = _layerJson->getSubNode("effect_pos")) effect->setVisible(false);
    for (int n = 1; n <= kSpoons; ++n) {
        // Layout names count from 1 and the arrays from 0, so spoon_01 goes to index 0. A missing
        // spoon leaves a null entry, which showNextSpoon() steps over.
        GXSkeletonAnimation* spoon = _layerJson->getSubSkeleton(numberedName("spoon_%02d", n));
        _spoons[static_cast<size_t>(n - 1)] = spoon;
        if (!spoon) continue;
        spoon->setTag(n);
        spoon->noClickMoveEffect();
        spoon->setMoveAble(true);
        spoon->saveCurrentPosition();
        spoon->setVisible(false);
        spoon->setOnTouchAble([this](Node* node, GXTouchEvent* e) { return onSpoonTouchAble(node, e); });
        spoon->setOnWillMoveTo([this](Node* node, GXTouchEvent* e) { return onSpoonWillMoveTo(node, e); });
        spoon->setOnTouchEnded([this](Node* node, GXTouchEvent* e) { onSpoonTouchEnded(node, e); });
        if (auto* rect = dynamic_cast<GXBase*>(spoon->getChildByName("rect")))
            _hintPoints[static_cast<size_t>(n - 1)] = rect->getContentRectInWorld().center();
    }
    _pineapple = _layerJson->getSubSkeleton("pineapple_px");
}

void M046::beginGame() {
    MBase::beginGame();
    runAction(Sequence::create({DelayTime::create(kFirstSpoonAfter), CallFunc::create([this] {
                                    showNextSpoon();
                                    if (Node* effect = _layerJson->getSubNode("effect_pos")) effect->setVisible(true);
                                    // These two animations only bring the clock on; its time
                                    // starts in shake().
                                    if (_clock)
                                        _clock->playClockAni(
                                            "app", [clock = _clock] { clock->playClockAni("begin", nullptr); });
                                })}));
}

void M046::nextSetp() { raiseShowNextButton(); }

GXSkeletonAnimation* M046::currentSpoon() const {
    return _spoonIndex < kSpoons ? _spoons[static_cast<size_t>(_spoonIndex)] : nullptr;
}

void M046::showNextSpoon() {
    if (_tapHint) _tapHint->stopTipAni();
    if (_spoonIndex >= kSpoons) {
        endGame();
        return;
    }
    GXSkeletonAnimation* spoon = currentSpoon();
    if (!spoon) {
        // A spoon that the layout lacks counts as scooped.
        ++_spoonIndex;
        showNextSpoon();
        return;
    }
    spoon->setVisible(true);
    playSoundKey("P020:018");
    std::shared_ptr<TrackEntry> in = spoon->playAnimation("aniIn", false, kSpoonInTrack);
    // When a spoon has just left, _busy is still true from its last shake and is lifted here.
    // Without a track entry no Complete event would come, so it is then cleared at once.
    if (in)
        spoon->setTrackListener(in, AnimationEventType::Complete, [this](const AnimationEvent&) { _busy = false; });
    else
        _busy = false;
    if (_tapHint) _tapHint->playTipDelay(_hintPoints[static_cast<size_t>(_spoonIndex)], kTapHintAfter);
}

bool M046::onSpoonTouchAble(Node* node, GXTouchEvent* event) {
    if (_busy || node != currentSpoon()) return false;
    _touchStart = event->touch->getLocation();
    _moved = false;
    // Set as soon as the touch is accepted, so a second finger cannot start another shake before
    // this one is counted.
    _busy = true;
    return true;
}

bool M046::onSpoonWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    if (_moved) return false;
    const Vec2 travel = event->touch->getLocation() - _touchStart;
    // Each axis is tested by itself: a drag of (20, 25) does nothing yet though it is 32 long,
    // while (30, 0) shakes the spoon.
    if (std::abs(travel.x) >= kShakeDistance || std::abs(travel.y) >= kShakeDistance) {
        _moved = true;
        shake();
    }
    // The spoon itself never follows the finger; the drag is only measured.
    return false;
}

void M046::onSpoonTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {
    // A touch that stayed short of the drag distance is a tap. A longer one has had its shake
    // already, so it gets no second one on release.
    if (!_moved) shake();
}

void M046::shake() {
    GXSkeletonAnimation* spoon = currentSpoon();
    if (!spoon || !_pineapple) {
        // Nothing will play that could clear _busy later, so it is released here.
        _busy = false;
        return;
    }
    if (_clock) _clock->runClock();
    playSoundKey("P020:019");
    spoon->playAnimation("aniShake", false, kSpoonTrack);
    std::shared_ptr<TrackEntry> shaken =
        _pineapple->playAnimation(numberedName("aniShake%d", _spoonIndex + 1), false, kPineappleTrack);
    if (_tapHint) _tapHint->playTipDelay(_hintPoints[static_cast<size_t>(_spoonIndex)], kTapHintAfter);
    // The third shake takes the count from 2 to 3, passes the test and puts _busy back to true,
    // which keeps touches off while the piece flies and the spoon leaves. The first two leave the
    // spoon free to be shaken again.
    auto counted = [this, spoon] {
        _busy = false;
        if (++_shakes < kShakesPerSpoon) return;
        _busy = true;
        runPineOutAction(spoon);
    };
    if (!shaken) {
        counted();
        return;
    }
    _pineapple->setTrackListener(shaken, AnimationEventType::Complete, [counted](const AnimationEvent&) { counted(); });
}

void M046::runPineOutAction(GXSkeletonAnimation* spoon) {
    playSoundKey("P020:020");
    if (ParticleSystem* effect = _layerJson->getSubParticle(numberedName("eff_%02d", _spoonIndex + 1))) {
        effect->setVisible(true);
        effect->resetSystem();
    }
    spoon->playAnimation("aniAway", false, kSpoonTrack);
    // _spoonIndex moves on only after the fade, so the effect and the aniFly name still use this
    // spoon's number.
    auto gone = [this, spoon] {
        spoon->runAction(Sequence::create({FadeOut::create(kSpoonFade), CallFunc::create([this, spoon] {
                                               _shakes = 0;
                                               ++_spoonIndex;
                                               spoon->setVisible(false);
                                               // The wait runs on the game, not on the spoon:
                                               // RemoveSelf takes the spoon away next, and an
                                               // action on a removed node would end with it.
                                               runAction(
                                                   Sequence::create({DelayTime::create(kNextSpoonAfter),
                                                                     CallFunc::create([this] { showNextSpoon(); })}));
                                           }),
                                           RemoveSelf::create()}));
    };
    std::shared_ptr<TrackEntry> fly =
        _pineapple->playAnimation(numberedName("aniFly%d", _spoonIndex + 1), false, kPineappleTrack);
    if (!fly) {
        gone();
        return;
    }
    _pineapple->setTrackListener(fly, AnimationEventType::Complete, [gone](const AnimationEvent&) { gone(); });
}

void M046::endGame() {
    if (_ended) return;
    _ended = true;
    // The praise is judged before this step's own points are added.
    MBase::endGame();
    if (_clock) _clock->playEndClockAni();
    _layerJson->setEnabled(false, true);
    addScore(_clock ? _clock->getTurnScore() : Clock::kFirstTurnScore);
    Node* place = _layerJson->getSubNode("pineapple_h02");
    ParticleSystem* sparkle =
        place ? GameUtils::playParticle(place, "particles/step01.plist", Vec2(), kSparkleZ, true) : nullptr;
    // A sparkle of 1 s gives 1.5 s before completion; if the place or the particles are missing,
    // the wait is 0.5 s.
    const float wait = (sparkle ? sparkle->getDuration() : 0) + kCompleteAfterSparkle;
    runAction(Sequence::create({DelayTime::create(wait), CallFunc::create([this] { raiseComplete(); })}));
}

}  // namespace marevo

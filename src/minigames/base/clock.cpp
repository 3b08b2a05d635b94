/*
 * Runs a clock whose hand makes two turns, while a stage counter goes from 1 to 3 as they end. The
 * first turn is started from outside, by showClock or runClock, and endTurn starts the second;
 * update only watches for the angle at which the ticking begins. _running stays true after the
 * second turn until resetClock clears it, and _fading makes a show or hide that comes during
 * another fade drop its own. Stopping the hand's actions also cancels the pending end of the turn,
 * which is how hiding and celebrating freeze the stage.
 */
#include "minigames/base/clock.h"

#include "core/game_utils.h"
#include "engine/actions/basic_actions.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/progress_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "minigames/base/mg_widget.h"

namespace marevo {
namespace {

// Where a timed game puts its clock: from the visible area's left edge and from the layout's top.
constexpr float kCornerFromLeft = 200;
constexpr float kCornerFromTop = 100;

constexpr const char* kLayoutFile = "game/json/clock.json";
constexpr const char* kHandFile = "game/k10_ornament/clock_point.png";
constexpr const char* kTicking = "Common:clock_start";
constexpr const char* kTickingFast = "Common:clock_next";
constexpr const char* kRinging = "Common:clock_end";
constexpr float kFadeTime = 0.5f;
constexpr float kMixTime = 0.2f;
constexpr float kTurnDegrees = 360;
// The ticking starts a sixth into the first turn.
constexpr float kTickingFrom = 60;
constexpr float kExitDelay = 1.5f;
constexpr float kToolInDelay = 0.2f;
constexpr int kEffectZ = 999;
constexpr int kTurns = 2;
constexpr int kMainTrack = 0;
constexpr int kOverlayTrack = 1;

const std::vector<std::string> kDialAnimations{"aniChange00", "aniChange01", "aniChange02",
                                               "aniIdle01",   "aniIdle02",   "aniIdle03"};

}  // namespace

Clock* Clock::create(Node* parent, float turnTime) { return makeInit<Clock>(parent, turnTime); }

Clock* Clock::addToCorner(GXLayerJson* layout, float turnTime, int z) {
    Clock* clock = create(layout, turnTime);
    if (!clock) return nullptr;
    // The visible area's origin is a screen place, so it is converted into the layout's own space
    // first; an origin at x -50 there puts the clock at x 150.
    const Vec2 origin = layout->convertToNodeSpace(Director::instance().getVisibleOrigin());
    clock->setPosition(Vec2(origin.x + kCornerFromLeft, layout->getContentSize().height - kCornerFromTop));
    layout->addChild(clock, z);
    clock->showClock(false);
    return clock;
}

Clock* Clock::addAtPlace(GXLayerJson* layout, const char* place, float turnTime, int z) {
    Node* where = layout->getSubNode(place);
    // Without the node no clock is created at all, and the caller gets null.
    Clock* clock = where ? create(layout, turnTime) : nullptr;
    if (!clock) return nullptr;
    clock->setPosition(where->getPosition());
    layout->addChild(clock, z);
    clock->showClock(false);
    return clock;
}

bool Clock::init(Node* parent, float turnTime) {
    _parent = parent;
    _turnTime = turnTime;
    _layout = GXLayerJson::create(kLayoutFile);
    if (!_layout) return false;
    placeWidgetLayout(this, _layout);

    _clockLayer = _layout->getSubLayer("clockLayer");
    if (!_clockLayer) return false;
    // The fades act on this layer alone; cascading carries them to the dial and the hand. The
    // layer starts at opacity 0 and needs showClock to be seen.
    _clockLayer->setCascadeOpacityEnabled(true);
    _clockLayer->saveCurrentPosition();
    _clockLayer->setOpacity(0);

    _dial = _layout->getSubSkeleton("clock_sk");
    if (!_dial) {
        logError("clock: the layout {} has no skeleton clock_sk", kLayoutFile);
        return false;
    }
    _dial->playAnimation("aniIdle01", true, kMainTrack);
    // Sets a blend for each ordered pair of different animations, 6 times 5 or 30 in all, so that
    // a switch in either direction is smooth.
    for (const std::string& from : kDialAnimations)
        for (const std::string& to : kDialAnimations)
            if (from != to) _dial->setAnimationMix(from, to, kMixTime);

    _hand = GXSprite::create(kHandFile);
    if (!_hand) return false;
    // The anchor at the middle of the lower edge makes the hand turn about its end instead of its
    // centre.
    _hand->setAnchorPoint(Vec2(0.5f, 0));
    _hand->setPosition(Vec2());
    _clockLayer->addChild(_hand, _dial->getLocalZOrder() + 1);
    _dial->bindNodeToBone(_hand, "bone", Vec2(), false, 0, false, 1);
    return true;
}

void Clock::showClock(bool run) {
    if (_fading) return;
    _fading = true;
    _clockLayer->runAction(Sequence::create({FadeTo::create(kFadeTime, 255), CallFunc::create([this, run] {
                                                 // The flag is cleared only here, when the fade has
                                                 // run through; until then further fades are refused.
                                                 _fading = false;
                                                 if (run) runClock();
                                             })}));
}

void Clock::runClock() {
    // A call from outside only ever starts the first turn: games call this on every move.
    if (_stage != 1 || _running) return;
    startTurn();
}

void Clock::startTurn() {
    // Only the first turn needs update to watch the hand. When endTurn starts the second, _running
    // is already true and nothing is scheduled again.
    if (!_running && !_tickingStarted) scheduleUpdate();
    _running = true;
    _hand->runAction(
        Sequence::create({RotateBy::create(_turnTime, kTurnDegrees), CallFunc::create([this] { endTurn(); })}));
}

void Clock::update(float /*seconds*/) {
    // At a steady speed, a turn of 30 seconds reaches 60 degrees, and so the ticking, after 5
    // seconds.
    if (_tickingStarted || _hand->getRotation() < kTickingFrom) return;
    _tickingStarted = true;
    playSoundLooping(kTicking);
    unscheduleUpdate();
}

// _stage still names the turn that has just ended. After the first it becomes 2 and another turn
// starts; after the second it becomes 3 and the hand rests.
void Clock::endTurn() {
    if (_stage == 1) {
        stopSoundKey(kTicking);
        playSoundLooping(kTickingFast);
        _dial->playAnimation("aniChange01", false, kMainTrack);
        _dial->playAnimation("aniIdle02", true, kOverlayTrack);
    } else if (_stage == 2) {
        stopSoundKey(kTicking);
        stopSoundKey(kTickingFast);
        // A table without the ringing only silences it.
        if (hasSoundKey(kRinging)) playSoundKey(kRinging);
        // The idle animation runs on its own track, so it would go on playing over the last change
        // if it were not stopped.
        _dial->stopAnimation(kOverlayTrack);
        _dial->playAnimation("aniChange02", false, kMainTrack);
    }
    ++_stage;
    if (_stage <= kTurns) startTurn();
}

void Clock::hideClock(bool reset) {
    // The sounds stop even when a fade is under way, though the rest of the call, the reset
    // included, is then skipped.
    stopSoundKey(kTicking);
    stopSoundKey(kTickingFast);
    if (_fading) return;
    _fading = true;
    // This also drops the callback that would call endTurn, so the stage cannot move on while the
    // clock fades out.
    _hand->stopAllActions();
    _clockLayer->runAction(Sequence::create({FadeTo::create(kFadeTime, 0), CallFunc::create([this, reset] {
                                                 _fading = false;
                                                 if (reset) resetClock();
                                             })}));
}

void Clock::resetClock() {
    _dial->playAnimation("aniIdle01", true, kMainTrack);
    // Stopped before the angle is set, or a turn still under way would move the hand off zero
    // again.
    _hand->stopAllActions();
    _hand->setRotation(0);
    _stage = 1;
    _running = false;
}

void Clock::playEndClockAni() {
    _hand->stopAllActions();
    stopSoundKey(kTicking);
    stopSoundKey(kTickingFast);
    GameUtils::playParticle(_clockLayer, "particles/correct01.plist", Vec2(), kEffectZ);
    // The "end" timeline waits 1.5 seconds, during which the particles play over the clock.
    runAction(
        Sequence::create({DelayTime::create(kExitDelay), CallFunc::create([this] { playClockAni("end", nullptr); })}));
}

void Clock::playBeignClockAni(Callback done) {
    playSoundKey("Common:toolIn", kToolInDelay);
    playClockAni("app", std::move(done));
}

void Clock::playClockAni(const char* name, Callback done) {
    // When playTimeline returns false, `done` is dropped and not called, so nothing may depend on
    // it without the timeline.
    if (!playTimeline(_layout, name, nullptr)) return;
    if (!done) return;
    // The wait runs on the clock itself, so stopping the clock's actions cancels `done` too.
    runAction(Sequence::create({DelayTime::create(_layout->getAnimationDuration(name)), CallFunc::create(done)}));
}

void Clock::setTime(float seconds) {
    // startTurn reads the time anew for each turn; refusing a change while running keeps both
    // turns equally long.
    if (!_running) _turnTime = seconds;
}

}  // namespace marevo

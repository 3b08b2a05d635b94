// The juicer's play: the lid, the button's holds and their shake levels, the lid that flies off, and the end.
#include "core/common.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "core/tip_arrow_sprite.h"
#include "engine/actions/actions.h"
#include "engine/nodes/particle_system.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "minigames/base/mg_widget.h"
#include "minigames/base/rv_common.h"
#include "minigames/m030_juicer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace marevo {
namespace {

constexpr float kLidSettle = 0.5f;
constexpr Vec2 kSettledGravity{0, -200};
// Both the interval of the updateRate schedule and the factor that turns its tick count into
// seconds held, so the two stay in step when it changes.
constexpr float kTick = 0.5f;
constexpr float kSurfaceStep = 0.01f;
// Together with kPhysicsStep, 3 steps of 1/180 s advance the world by 1/60 s on each update,
// whatever time the frame really took.
constexpr int kStepsPerFrame = 3;
constexpr float kPhysicsStep = 1.0f / 180;

constexpr float kArrowRepeat = 2;
constexpr float kArrowAfterRelease = 3;
constexpr float kWrongDelay = 1.5f;
constexpr float kWrongStay = 2;
constexpr float kFingerDelay = 1;
constexpr float kFingerPause = 3;
constexpr int kFingerPasses = 3;
constexpr float kLidSoundDelay = 0.3f;
constexpr float kLidDropped = 0.2f;
constexpr float kSoundFade = 1;
// A lid let go away from the jar lies on the cloth here, in the juicer layer.
constexpr Vec2 kLidRestingPlace{360, 155};

// Level values are seconds held.
constexpr float kLevel2From = 2;
constexpr float kLevel3From = 4;
constexpr float kLidOffFrom = 6;
constexpr int kLidOffLevel = 4;
// Also the bound for indexing kShakeSounds, which needs one entry for each level from 1 up to this
// one.
constexpr int kShakingHardest = 3;
constexpr std::array<const char*, 3> kShakeSounds{"P070:010", "P070:011", "P070:012"};

// Pieces sink and drops run down the glass while shaking; on a release the juice settles a little.
constexpr Vec2 kSink{0, -10};
constexpr float kSinkTime = 1;
constexpr float kJuiceSettle = 20;
constexpr float kJuiceSettleTime = 0.5f;
constexpr float kHighJuice = -0.75f;  // of the tile's height: juice this high settles on a release
constexpr float kDropsSlide = 40;
constexpr float kDropsSlideTime = 4;

constexpr float kSoupEnd = 3;
constexpr int kParticleZ = 99999;

// The schedules are started under these keys at the first press and stopped under the same keys in
// finish().
constexpr const char* kKeyRate = "m030_rate";
constexpr const char* kKeyFruit = "m030_fruit";

void restart(ParticleSystem* particle) {
    if (!particle) return;
    particle->setVisible(true);
    particle->resetSystem();
}

}  // namespace

// Plays the lid's closing animation, then waits for its length plus 0.5 s before switching the
// scene from falling pieces to shaking. `then` is held in a RefPtr because it is needed only after
// this method has returned.
void M030::capIn(CallFunc* then) {
    RefPtr<CallFunc> after(then);
    const float duration = _layerJson->getAnimationDuration("capIn");
    _layerJson->playAnimation("capIn", false, false, nullptr, nullptr);
    runAction(Sequence::create({DelayTime::create(duration + kLidSettle), CallFunc::create([this, after] {
                                    if (_world) _world->setGravity(kSettledGravity);
                                    _landingSounds = false;
                                    playSoundKey("P070:005");
                                    restart(_sparkle);
                                    initStencil();
                                    if (_gauge) {
                                        _gauge->setVisible(true);
                                        _gauge->showProgress();
                                    }
                                    // The button becomes usable only when the clock's "app"
                                    // animation calls back, or at once if there is no clock.
                                    auto ready = [this] {
                                        playButtonArrowTip(0);
                                        if (_button) _button->setEnabled(true, true);
                                    };
                                    if (_clock)
                                        _clock->playClockAni("app", ready);
                                    else
                                        ready();
                                    // Records the closed position while the lid sits on the jar;
                                    // onCapWillMoveTo later glides the lid back to it, so this
                                    // must happen before the lid can fly off.
                                    if (_lid) _lid->saveCurrentPosition();
                                    // Drives the callback straight to its end instead of running
                                    // it as an action. It does not wait for the clock's animation.
                                    if (after) after->update(1);
                                })}));
}

// Stops a running tip first, so a repeated call restarts the arrow with the new delay.
void M030::playButtonArrowTip(float delay) {
    if (!_arrow) return;
    _arrow->stopTipAni();
    _arrow->setVisible(true);
    _arrow->playTipAni(kArrowNudge, true, delay, kArrowRepeat, 1);
}

void M030::stopButtonArrowTip() {
    if (_arrow) _arrow->stopTipAni();
}

// Starts a hold. The tick count goes back to zero, so a new hold begins again at level 1 even if
// the value from the last one had not yet fallen to 0.
bool M030::onButtonTouchAble(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (!_button || !_button->isEnabled()) return false;
    playSoundKey("P070:006");
    stopButtonArrowTip();
    _holdTicks = 0;
    if (_firstPress) {
        _firstPress = false;
        // The clock and both schedules start once, from the first press, and then run on through
        // releases until finish(). updateRate therefore also handles the time when nobody is
        // pressing.
        auto run = [this] {
            if (_clock) _clock->runClock();
            schedule([this](float seconds) { updateRate(seconds); }, kTick, kKeyRate);
            schedule([this](float seconds) { updateFruit(seconds); }, kSurfaceStep, kKeyFruit);
        };
        if (_clock)
            _clock->playClockAni("begin", run);
        else
            run();
    }
    _pressing = true;
    // Ends the slow slide that the last release gave the drops.
    for (GXLayer* drops : {_backDrops, _frontDrops})
        if (drops) drops->stopAllActions();
    _soundOn = true;
    return true;
}

bool M030::onButtonWillMoveTo(Node* /*node*/, GXTouchEvent* /*event*/) { return false; }

void M030::onButtonTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {
    // From here the same counter measures ticks since the release, which updateRate passes to
    // subV.
    _holdTicks = 0;
    _pressing = false;
    if (_gauge) _gauge->pauseProcess();
    if (_shake) _shake->setVisible(false);
    // The button is disabled when the lid has flown off, and then the arrow must not invite
    // another press.
    if (_button && _button->isEnabled()) playButtonArrowTip(kArrowAfterRelease);
    // Layer positions are negative while the juice is low: with a tile 400 high, the juice settles
    // only from y = -300 upwards. Both layers get the same move so that the two tiles stay level.
    if (_juiceLayer1 && _juiceTile1 &&
        _juiceLayer1->getPositionY() >= kHighJuice * _juiceTile1->getContentSize().height) {
        for (GXLayer* juice : {_juiceLayer1, _juiceLayer2}) {
            juice->stopAllActions();
            juice->runAction(Ease::create(MoveBy::create(kJuiceSettleTime, Vec2(0, -kJuiceSettle)), Easing::QuadOut));
        }
    }
    for (GXLayer* drops : {_backDrops, _frontDrops}) {
        if (!drops) continue;
        drops->stopAllActions();
        drops->runAction(Ease::create(MoveBy::create(kDropsSlideTime, Vec2(0, -kDropsSlide)), Easing::QuadOut));
    }
    if (_jarFrame) _jarFrame->stopAllActions();
    // The list only tracks drops whose actions must be stopped on release; clearing it forgets
    // them without removing their nodes.
    for (GXSprite* drop : _drops) drop->stopAllActions();
    _drops.clear();
    // The sound is not cut here. The next tick that still shows level 1 to 3 finds this flag off
    // and fades that level's sound.
    _soundOn = false;
}

// The heartbeat of the shaking, run every 0.5 s. While held, the value is ticks times 0.5: ticks 1
// to 3 give level 1, 4 to 7 level 2, 8 to 11 level 3, and tick 12 reaches 6 s and throws the lid
// off.
void M030::updateRate(float /*seconds*/) {
    if (_finished) return;
    _holdTicks += 1;
    if (!_pressing) {
        // The amount grows with each tick, so the fall speeds up: after a 5 s hold the value goes
        // 4, 2, 0, shown as levels 3, 2 and idle.
        subV(_holdTicks);
        playShackAnimation(_levelValue == 0 ? 0 : getShackLevel(_levelValue));
        return;
    }
    addV(_holdTicks * kTick);
    const int level = getShackLevel(_levelValue);
    if (level == kLidOffLevel) {
        // Set before the animations change, so that later loopAll calls leave the lid alone while
        // it flies and lies on the cloth.
        _lidOff = true;
        if (_button) _button->setEnabled(false, true);
        _pressing = false;
    }
    playShackAnimation(level);
    if (_levelValue >= kLidOffFrom) {
        // With the value at 0 and the press cancelled, the next tick takes the release branch and
        // returns the cup and juicer to idle. Returning here also keeps the gauge from filling on
        // this tick.
        _levelValue = 0;
        if (_button) _button->setEnabled(false, true);
        _pressing = false;
        if (_gauge) _gauge->pauseProcess();
        addRandJuicerToLayer(_screenLayer);
        return;
    }
    moveFurit();
    if (_gauge) _gauge->runProcess();
}

void M030::addV(float seconds) { _levelValue = seconds; }

void M030::subV(float amount) { _levelValue = std::max(0.0f, _levelValue - amount); }

// Each limit belongs to the higher level: 1.5 gives 1, 2 gives 2, 4 gives 3, 5.5 gives 3 and 6
// gives 4.
int M030::getShackLevel(float value) {
    if (value < kLevel2From) return 1;
    if (value < kLevel3From) return 2;
    if (value < kLidOffFrom) return kShakingHardest;
    return kLidOffLevel;
}

void M030::loopAll(const char* animation) {
    // A lid that flew off lies on the cloth, still.
    if (!_lidOff && _lid) _lid->playAnimation(animation, true, 0);
    for (GXSkeletonAnimation* skeleton : {_cup, _juicer})
        if (skeleton) skeleton->playAnimation(animation, true, 0);
}

// Called on every tick, so _shownLevel remembers what is playing and an animation starts only when
// the level changes. The hint, the shake node and the sound are refreshed each time.
void M030::playShackAnimation(int level) {
    const bool hardest = level == kShakingHardest;
    if (_hintRelease) _hintRelease->setVisible(hardest);
    if (_shake) _shake->setVisible(hardest);
    playShackSound(level);
    if (level >= 1 && level <= kShakingHardest && level != _shownLevel) {
        _shownLevel = level;
        loopAll(fmt::format("aniLevel{}", level).c_str());
    } else if (level == kLidOffLevel && _shownLevel != kLidOffLevel) {
        _shownLevel = kLidOffLevel;
        playSoundKey("P070:007");
        playHintWrongAni();
        // Played once and on the lid too, bypassing loopAll, which would skip it because _lidOff
        // is already set. The end of this lid animation is what setCapCompleteListener waits for.
        for (GXSkeletonAnimation* skeleton : {_lid, _cup, _juicer})
            if (skeleton) skeleton->playAnimation("aniLevel4", false, 0);
    } else if (level == 0 && _shownLevel != 0) {
        _soundOn = false;
        stopShackSound();
        _shownLevel = 0;
        loopAll("aniIdle");
    }
}

// Levels 0 and 4 have no shaking sound and return early. A sound already playing is left to run,
// since this is called every tick.
void M030::playShackSound(int level) {
    if (level < 1 || level > kShakingHardest) return;
    const char* key = kShakeSounds[static_cast<size_t>(level - 1)];
    if (_soundOn) {
        if (!Common::sound.isPlaying(key)) playSoundKey(key);
    } else if (Common::sound.isPlaying(key)) {
        Common::sound.setVolumeFadeTo(key, kSoundFade, 0, 0, true);
    }
}

void M030::stopShackSound() {
    // Goes through all three sounds because one from an earlier level may still be playing; the
    // fade time of 0 silences them at once.
    for (const char* key : kShakeSounds)
        if (Common::sound.isPlaying(key)) Common::sound.setVolumeFadeTo(key, 0, 0, 0, true);
}

void M030::moveFurit() {
    for (Node* node : {static_cast<Node*>(_pieceLayer), _jarFrame}) {
        if (!node) continue;
        // A tick comes every 0.5 s but the move lasts 1 s, so the previous one is replaced about
        // halfway. This gives a steady sink of about 10 units a second; without the stop,
        // overlapping moves would add up.
        node->stopAllActions();
        node->runAction(MoveBy::create(kSinkTime, kSink));
    }
    if (_backDrops) addRandJuicerToLayer2(_backDrops);
    if (_frontDrops) addRandJuicerToLayer2(_frontDrops);
}

void M030::playHintWrongAni() {
    GXSkeletonAnimation* wrong = _hintWrong;
    if (!wrong) return;
    wrong->stopAllAnimation();
    wrong->runAction(Sequence::create({DelayTime::create(kWrongDelay), CallFunc::create([wrong] {
                                           wrong->setVisible(true);
                                           playSoundKey("Common:004");
                                           wrong->playAnimation("aniApp", false, 0);
                                           // Queued behind "aniApp", so the idle loop follows it
                                           // until "aniAway" replaces both 2 s later.
                                           wrong->addAnimation("aniIdle", true, 0, 0);
                                       }),
                                       DelayTime::create(kWrongStay),
                                       CallFunc::create([wrong] { wrong->playAnimation("aniAway", false, 0); })}));
}

void M030::setCapCompleteListener(int track, int /*loopCount*/) {
    // Other animations that complete on the lid are ignored; only the end of the throw-off starts
    // the flight.
    if (track != 0 || !_lid || _lid->getAnimationName(0) != "aniLevel4") return;
    const float flight = _layerJson->getAnimationDuration("capFly");
    _layerJson->playAnimation("capFly", false, false, nullptr, nullptr);
    GXSkeletonAnimation* lid = _lid;
    lid->runAction(Sequence::create({DelayTime::create(flight), CallFunc::create([this, lid] {
                                         lid->playAnimation("aniDown", false, 0);
                                         playSoundKey("P070:008");
                                         const Animation* down = lid->getAnimation("aniDown");
                                         lid->runAction(Sequence::create(
                                             {DelayTime::create(down ? down->duration() : 0), CallFunc::create([this] {
                                                  playFingerHint();
                                                  // The lid can be grabbed only after "capFly" and
                                                  // "aniDown" have run, so the child cannot catch it
                                                  // in mid-air.
                                                  if (_lid) _lid->setEnabled(true, true);
                                              })}));
                                     })}));
}

void M030::playFingerHint() {
    RVCommon::playFingerTip(_finger, _fingerStart, _fingerEnd, kFingerDelay, kFingerPause, true, kFingerPasses);
}

bool M030::onCapTouchAble(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (_finished) return false;
    RVCommon::stopFingerTip(_finger);
    _lid->playAnimation("aniBack", false, 0);
    playSoundKey("P070:009");
    return true;
}

// Lets the lid follow the finger until the touch enters the trigger area, then takes the lid over
// and glides it to its saved place. Disabling it makes this branch run once and makes
// onCapTouchEnded ignore a touch end that comes later.
bool M030::onCapWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    Node* trigger = _layerJson->getSubNode("trigerLayer");
    if (!trigger || !_lid->isEnabled() || !GameUtils::isTouchInsideNode(event->touch, trigger, Size(1, 1))) return true;
    _lid->endThisTouch(event->touch);
    _lid->setEnabled(false, true);
    playSoundKey("P070:005", kLidSoundDelay);
    Interaction::moveWithEndFunc(_lid, kMoveEasedSlow, _lid->getSavedPosition(),
                                 CallFunc::create([this] { lidBack(); }));
    return true;
}

void M030::lidBack() {
    restart(_sparkle);
    _pressing = false;
    playSoundKey("P070:006");
    if (_button) _button->setEnabled(true, true);
    // From here loopAll animates the lid together with the cup and juicer again.
    _lidOff = false;
    playButtonArrowTip(kArrowAfterRelease);
}

void M030::onCapTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (!_lid->isEnabled()) return;
    _lid->stopAllActions();
    _lid->runAction(Ease::create(MoveTo::create(kLidDropped, kLidRestingPlace), Easing::QuartOut));
    playFingerHint();
}

void M030::update(float /*seconds*/) {
    if (_world)
        for (int i = 0; i < kStepsPerFrame; ++i) _world->advance(kPhysicsStep);
    // A full gauge ends nothing while the button is held. A lid thrown off also clears _pressing,
    // so the game can finish with the lid still on the cloth.
    if (_gauge && _gauge->isComplete() && !_finished && !_pressing) finish();
}

void M030::finish() {
    unschedule(kKeyRate);
    unschedule(kKeyFruit);
    addGameScore();
    // Stops update() from calling finish() a second time, and makes updateRate and onCapTouchAble
    // refuse further work.
    _finished = true;
    if (_button) _button->setEnabled(false, true);
    if (_lid) _lid->setEnabled(false, true);
    stopButtonArrowTip();
    if (_arrow) {
        _arrow->removeFromParent();
        // Cleared because the node has left the scene; the arrow methods test for null and then do
        // nothing.
        _arrow = nullptr;
    }
    stopShackSound();
    if (_shake) _shake->setVisible(false);
    if (_hintRelease) _hintRelease->setVisible(false);
    if (!_lidOff) loopAll("aniIdle");
    if (_gameType == 61 || _gameType == 63) {
        endGame();
        const Size window = Director::instance().getWinSize();
        GameUtils::playParticle(_layerJson, "particles/step01.plist", Vec2(window.width / 2, window.height / 2),
                                kParticleZ, true);
        runAction(Sequence::create({DelayTime::create(kSoupEnd), CallFunc::create([this] { raiseComplete(); })}));
        return;
    }
    // Even with no delay, the completion is raised from an action rather than from inside
    // update().
    runAction(Sequence::create({DelayTime::create(0), CallFunc::create([this] { raiseComplete(); })}));
}

}  // namespace marevo

/*
 * Runs one cooking step as a chain in which each stage unlocks the next: the layout is wired up,
 * the tray slides in, a drop on the pot sends it away and frees the knob, and the first knob move
 * that reads a nonzero fire starts the per-frame update. The drag handler turns the knob's offset
 * into `_fire` and a level from 0 to 4, which drive sounds, flames and particles. `update` turns
 * `_fire` into a temperature, `showFace` turns that into a cook rate, and the rates add up in
 * `_percent` until it reaches 100. `_playing` gates both the knob handler and `update`.
 */
#include "minigames/m012_boiling.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "engine/actions/actions.h"
#include "engine/nodes/particle_system.h"
#include "engine/nodes/progress_timer.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "minigames/base/mg_widget.h"
#include "minigames/base/rv_common.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m012.json";
// What a scripted player reads to see how far the pasta is.
constexpr const char* kProgressName = "m012_progress";

constexpr float kClockTurn = 25;
constexpr int kWidgetZ = 100;
// Local z order of the pasta while it is dragged, far above its siblings; a missed drop puts the
// saved order back.
constexpr int kHeldZ = 999999;

// The temperature: T follows the fire F (0 to 40) with a slow wobble; the "return" pulls it back to the fire's
// own level every frame, so the water never runs away.
constexpr float kTempMax = 100, kTempMin = 0;
constexpr float kFireMax = 40;
// Degrees per unit of fire: the full fire of 40 gives a level of 90, which leaves 10 for the
// wobble below the maximum of 100.
constexpr float kFireGain = 2.25f;
constexpr float kWobbleGain = 0.8f;
// At -1 the return term cancels the whole previous temperature, so each frame's value depends on
// the fire and the phase alone. Any other value would carry heat over from frame to frame.
constexpr float kReturnFactor = -1;
// Added once per frame. A half wave takes 100 units of phase, so it lasts 250 frames and a full
// swing 500.
constexpr float kPhaseStep = 0.4f;
constexpr float kHalfTurn = 3.1415925f;
constexpr float kPhasePeriod = 100;
constexpr float kFaceTravel = 433;  // the face's climb from cold to boiling
constexpr Vec2 kFaceRest{40, -196};
constexpr float kKnobBarFloor = 5;  // percent that the fire bar shows as soon as the knob has moved

// Percent per frame by band, coldest first: the middle band cooks ten times as fast as the ends.
constexpr std::array kCookRates{0.01f, 0.03f, 0.1f, 0.03f, 0.01f};
// Index into `_faces` for each band, coldest first; the outer bands share face 0 and the two next
// to the middle share face 1.
constexpr std::array kBandFaces{0, 1, 2, 1, 0};
constexpr float kDone = 100;
constexpr float kOpaque = 255;

// Fire levels by strength: below 6 it is out.
constexpr std::array kFireSteps{6.f, 15.5f, 26.4f, 36.2f};
// Indexed by fire level. Level 0 hides the flames instead of playing an animation, so the first
// entry is handed to the animation mix but not played by `playWaterParticle`.
constexpr std::array<const char*, 5> kFireAnimations{"aniOne", "aniTwo", "aniThree", "aniFour", "aniFive"};
// Lowest fire levels at which each particle system runs: smoke from a strength of 6, bubbles from
// 26.4.
constexpr int kSmokeFrom = 1, kBubblesFrom = 3;
constexpr float kFireFade = 0.5f;
constexpr float kFireMix = 3;
constexpr float kFireSoundFade = 0.2f;
constexpr float kBoilFadeOut = 1;

// The tray rests 130 inside the visible right edge and waits 300 beyond it.
constexpr float kTrayFromRight = 130;
constexpr float kTrayAway = 300;
constexpr float kTrayInDelay = 1;
constexpr float kTrayTime = 0.5f;
constexpr float kTrayOutDelay = 0.2f;
constexpr float kPickTime = 0.1f;
constexpr float kBackTime = 0.1f;
constexpr float kPastaScale = 0.8f;
constexpr float kClockInDelay = 0.5f;

// Hints: the hand strokes from the pasta to the pot, later from the knob along the fire bar.
constexpr float kFirstHintDelay = 1;
constexpr float kSecondHintDelay = 3;
constexpr float kHintPause = 3;
constexpr int kHintStrokes = 3;
constexpr float kKnobTipDelay = 3;
constexpr float kKnobTipInterval = 5;

constexpr const char* kPickSound = "Common:002";
constexpr const char* kBackSound = "Common:006";
constexpr const char* kSplashSound = "P030:001";
constexpr const char* kKnobSound = "P030:009";
constexpr const char* kLevelSound = "P030:010";
constexpr const char* kBoilSound = "P030:011";
constexpr std::array<const char*, 4> kFireSounds{"P030:002", "P030:003", "P030:004", "P030:005"};

// Running sums of the band heights, filled by `initGame` and all zero before that. There is one
// copy for the whole program, so a later `initGame` overwrites what `bandEdges` callers see
// through their reference.
std::array<float, 5> g_Range{};

CallFunc* call(std::function<void()> function) { return CallFunc::create(std::move(function)); }

}  // namespace

const std::array<float, 5>& M012::bandEdges() { return g_Range; }

M012* M012::create(eGameType gameType) { return makeGame<M012>(gameType); }

M012::M012(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(12)) {
    _rawNames = {"pasta04_raw", "", ""};
    _cookNames = {"pasta04_cook", "", ""};
}

// Collects the nodes of the layout and puts them into their starting state. `setSlaverLayer` and
// `initTemp` use `_layerJson` without a check, so they may be called only after it has loaded.
void M012::initGame() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson);

    _progress = ProgressDefault::create(_layerJson);
    if (Node* place = _layerJson->getSubNode("progressBar_pos"); _progress && place) {
        _progress->setPosition(place->getPosition());
        _layerJson->addChild(_progress, kWidgetZ);
        _progress->getBar()->setName(kProgressName);
        _progress->setOnProgressComplete([progress = _progress] { progress->hideProgress(); });
    }

    _pot = _layerJson->getSubSkeleton("pot_water");
    _fireSkeleton = _layerJson->getSubSkeleton("fire");
    if (_fireSkeleton) {
        _fireSkeleton->setVisible(true);
        // The tag remembers the last level shown, which `playWaterParticle` compares with the new
        // one. It starts at 0 to agree with the zero opacity.
        _fireSkeleton->setTag(0);
        _fireSkeleton->setOpacity(0);
        _fireSkeleton->setAnimationMix(std::vector<std::string>(kFireAnimations.begin(), kFireAnimations.end()),
                                       static_cast<int>(kFireAnimations.size()), kFireMix);
    }

    if (GXLayer* bands = _layerJson->getSubLayer("layer_highly")) {
        for (size_t i = 0; i < g_Range.size(); ++i) {
            Node* band = bands->getChildByName(fmt::format("{:02d}", i + 1));
            // A missing band counts as height 0, so its edge equals the one before it. Heights of
            // 50, 80, 60, 80 and 50 would give edges of 50, 130, 190, 270 and 320.
            const float height = band ? band->getContentSize().height : 0;
            g_Range[i] = height + (i > 0 ? g_Range[i - 1] : 0);
        }
    }

    _bubbles = _layerJson->getSubParticle("Particle_bubble");
    _smoke = _layerJson->getSubParticle("Particle_smoke");
    for (ParticleSystem* particle : {_bubbles, _smoke}) {
        if (!particle) continue;
        particle->setVisible(true);
        // The systems stay visible but emit nothing until `playWaterParticle` reaches their level.
        particle->stopSystem();
    }
    _finger = _layerJson->getSubSprite("finger");
    auto place = [this](const char* name) {
        Node* node = _layerJson->getSubNode(name);
        return node ? node->getPosition() : Vec2();
    };
    _fingerStart = place("finger_start");
    _fingerEnd = place("finger_end");
    _fingerStart1 = place("finger_start_1");
    _fingerEnd1 = place("finger_end_1");
    for (const char* name : {"finger_start_1", "finger_end_1"})
        if (Node* node = _layerJson->getSubNode(name)) node->setVisible(false);

    setSlaverLayer();
    initTemp();

    // Comes after `setSlaverLayer`, which finds the tray: the clock is placed one z order below
    // it, so the tray passes in front.
    _clock = Clock::addAtPlace(_layerJson, "clock_pos", kClockTurn,
                               _salverLayer ? _salverLayer->getLocalZOrder() - 1 : kWidgetZ);
}

void M012::setSlaverLayer() {
    _salverLayer = _layerJson->getSubLayer("salverLayer");
    if (!_salverLayer) return;
    _salverLayer->setPositionX(visibleRight() - kTrayFromRight);
    // The resting place has to be saved before the tray is moved away, because `beginGame` slides
    // it to the saved position. With a visible right edge at 1000 it rests at 870 and waits at
    // 1300.
    _salverLayer->saveCurrentPosition();
    _salverLayer->setPositionX(visibleRight() + kTrayAway);

    _rawPasta = _layerJson->getSubSprite("pasta_raw");
    _cookedPasta = _layerJson->getSubSprite("pasta_cook");
    if (_rawPasta) _rawPasta->setVisible(false);
    if (_cookedPasta) {
        _cookedPasta->setVisible(true);
        _cookedPasta->setOpacity(0);
        // The cooked picture lies over the raw one and starts transparent; `update` raises its
        // opacity, so the raw pasta seems to turn into the cooked one.
        if (_rawPasta) _cookedPasta->setLocalZOrder(_rawPasta->getLocalZOrder() + 1);
    }

    for (const char* name : {"pastaA_icon", "pastaB_icon"})
        if (Node* icon = _salverLayer->getChildByName(name)) icon->setVisible(false);
    Node* icon = _salverLayer->getChildByName("pastaB_icon");
    if (!icon) return;
    icon->setVisible(true);
    _pasta = dynamic_cast<GXSprite*>(icon->getChildByName("pastaB_icon01"));
    if (!_pasta) return;
    // Saves the state that a missed drop goes back to, so it must run before the first drag
    // changes the position or z order.
    _pasta->saveCurrentProperties();
    // The tag picks the variant: `setRawCookByTag` uses it as an index into the two name arrays.
    _pasta->setTag(0);
    _pasta->setClickEffect(false);
    _pasta->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onNoodlesTouchAble(node, event); });
    _pasta->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onNoodlesWillMoveTo(node, event); });
    _pasta->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onNoodlesTouchEnded(node, event); });
}

void M012::initTemp() {
    _tempLayer = _layerJson->getSubNode("tempLayer");
    _bubbleFace = _layerJson->getSubNode("bubble_face");
    if (_bubbleFace) {
        _bubbleFace->setPosition(kFaceRest);
        for (int i = 1; i <= 3; ++i) {
            Node* face = _bubbleFace->getChildByName(fmt::format("face_{:02d}", i));
            if (!face) continue;
            face->setVisible(false);
            // Only faces that exist are stored, so a missing one would shift the indices that
            // `kBandFaces` relies on.
            _faces.push_back(face);
        }
    }

    _fireTrigger = _layerJson->getSubLayer("fireTrigger");
    _knob = _layerJson->getSubSprite("stove_move");
    GXSprite* bar = _layerJson->getSubSprite("stove_switch");
    _knobSwitch = bar;
    if (!_knob || !bar) return;
    _knob->setClickEffect(false);
    _knob->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onFireTouchAble(node, event); });
    _knob->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onFireWillMoveTo(node, event); });
    _knob->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onFireTouchEnded(node, event); });
    _knob->setVerticalMove(false);
    _knob->setEnabled(false, true);
    // The saved position is the zero point of the fire: `onFireWillMoveTo` measures the knob's
    // distance from it.
    _knob->saveCurrentPosition();
    // The knob may travel exactly one bar width from its start and not vertically, which keeps the
    // computed strength between 0 and 40.
    _knob->setMoveAbleRect(Rect(_knob->getPositionX(), _knob->getPositionY(), bar->getContentSize().width, 0));

    bar->setVisible(false);
    // The plain bar is hidden and a progress timer made from its sprite takes its place. The
    // midpoint at the left and a change rate in x alone make it fill from left to right.
    _knobBar = ProgressTimer::create(bar);
    _knobBar->setType(ProgressTimer::Type::Bar);
    _knobBar->setMidpoint(Vec2(0, 0));
    _knobBar->setBarChangeRate(Vec2(1, 0));
    _knobBar->setAnchorPoint(bar->getAnchorPoint());
    _knobBar->setPosition(bar->getPosition());
    _knobBar->setPercentage(0);
    bar->getParent()->addChild(_knobBar, bar->getLocalZOrder() + 1);
}

void M012::beginGame() {
    MBase::beginGame();
    // Sets the coldest band's face and cook rate, replacing the initial 0.1 of `_cookRate`, before
    // any frame is counted.
    showFace(0);
    if (!_salverLayer) return;
    _salverLayer->runAction(Sequence::create(
        {DelayTime::create(kTrayInDelay),
         Ease::create(MoveTo::create(kTrayTime, _salverLayer->getSavedPosition()), Easing::BackOut), call([this] {
             if (_progress) _progress->showProgress();
             if (_pot) _pot->playAnimation("aniIdle", true, 0);
             playFirstHint();
         })}));
}

void M012::playFirstHint() {
    RVCommon::playFingerTip(_finger, _fingerStart, _fingerEnd, kFirstHintDelay, kHintPause, true, kHintStrokes);
}

bool M012::onNoodlesTouchAble(Node* node, GXTouchEvent* event) {
    auto* pasta = dynamic_cast<GXSprite*>(node);
    if (!pasta) return false;
    playSoundKey(kPickSound);
    pasta->setLocalZOrder(kHeldZ);
    Interaction::move(pasta, kMoveStraight, pasta->getParent()->convertTouchToNodeSpace(event->touch), 0, kPickTime,
                      Vec2(), 1, nullptr, nullptr);
    // Disabled as soon as it is picked up. Only a missed drop enables it again, and not before the
    // pasta is back on the tray.
    pasta->setEnabled(false, true);
    RVCommon::stopFingerTip(_finger);
    return true;
}

bool M012::onNoodlesWillMoveTo(Node* /*node*/, GXTouchEvent* /*event*/) { return true; }

// Ends the drag. Off the pot, or without a pot, the pasta returns to the tray and the first hint
// starts over. On the pot, the dragged bundle is hidden, the picture in the pot pops up, and the
// tray leaves.
void M012::onNoodlesTouchEnded(Node* node, GXTouchEvent* event) {
    auto* pasta = dynamic_cast<GXSprite*>(node);
    if (!pasta) return;
    if (!_pot || !GameUtils::isTouchInsideNode(event->touch, _pot, Size(1, 1))) {
        playSoundKey(kBackSound);
        Interaction::move(pasta, kMoveEasedSlow, pasta->getSavedPosition(), 0, kBackTime, Vec2(), 1, nullptr,
                          call([this, pasta] {
                              // The z order is restored after the flight, so the pasta stays in
                              // front of its siblings on the way back.
                              pasta->restoreSavedZOrder();
                              pasta->setEnabled(true, true);
                              playFirstHint();
                          }));
        return;
    }

    playSoundKey(kSplashSound);
    // Loads the pictures of the variant before the raw one is shown, so the pop starts with the
    // right texture.
    setRawCookByTag(pasta->getTag());
    pasta->setVisible(false);
    if (_rawPasta)
        Interaction::show(_rawPasta, kShowPop, 0, 1, 0.3f, nullptr, call([this] {
                              RVCommon::playFingerTip(_finger, _fingerStart1, _fingerEnd1, kSecondHintDelay, kHintPause,
                                                      true, kHintStrokes);
                              if (_knob)
                                  Interaction::tip(_knob, kTipScalePulse, kKnobTipDelay, 0, true, kKnobTipInterval, 1,
                                                   nullptr, nullptr);
                          }));
    if (_salverLayer) _salverLayer->setEnabled(false, true);
    // This animation starts 0.5 s after the drop, while the tray is still leaving. The clock
    // itself is started by the first knob move.
    runAction(Sequence::create({DelayTime::create(kClockInDelay), call([this] {
                                    if (_clock) _clock->playBeignClockAni(nullptr);
                                })}));
    if (!_salverLayer) return;
    const Vec2 away(_layerJson->getContentSize().width + kTrayAway, _salverLayer->getPositionY());
    _salverLayer->runAction(Sequence::create(
        {DelayTime::create(kTrayOutDelay), Ease::create(MoveTo::create(kTrayTime, away), Easing::BackIn), call([this] {
             // The knob is freed at the end of the tray's exit, 0.7 s after the drop (0.2 s delay
             // plus 0.5 s travel), so the fire can't be changed before the pasta is in the pot.
             if (_knob) _knob->setEnabled(true, true);
         })}));
}

void M012::setRawCookByTag(int index) {
    // Clamped to the bounds of the three-entry name arrays, so a tag of 7 picks entry 2 and a
    // negative one entry 0.
    const size_t i = static_cast<size_t>(std::clamp(index, 0, 2));
    for (auto [sprite, name] : {std::pair{_rawPasta, &_rawNames[i]}, std::pair{_cookedPasta, &_cookNames[i]}}) {
        if (!sprite || name->empty()) continue;
        sprite->loadSpriteTexture(fmt::format("game/k09_others/{}.png", *name).c_str(), false, true);
        sprite->setScale(kPastaScale);
        // Saved after scaling, so the stored scale is 0.8 and not the one from the layout.
        sprite->saveCurrentScale();
    }
}

bool M012::onFireTouchAble(Node* /*node*/, GXTouchEvent* /*event*/) {
    playSoundKey(kKnobSound);
    if (_knob) Interaction::stopTip(_knob);
    return true;
}

// Turns the knob's place into the fire and everything that hangs on it. With a bar 400 wide and
// the knob 200 from its start, `_fire` is 20, the bar shows 55 percent and the level is 2. Returns
// false once the step is done.
bool M012::onFireWillMoveTo(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (!_playing || !_knob || !_knobSwitch) return false;
    if (_firstMove) {
        _firstMove = false;
        // The clock starts with the first move, even if the strength still reads 0; heating and
        // cooking wait for the first nonzero reading below.
        if (_clock) _clock->runClock();
    }
    RVCommon::stopFingerTip(_finger);
    if (_finger) _finger->setVisible(false);
    // The strength is read before this move is applied: the knob's place of the last step.
    _fire =
        std::abs(_knob->getPositionX() - _knob->getSavedPosition().x) / _knobSwitch->getContentSize().width * kFireMax;
    if (_knobBar) _knobBar->setPercentage(_fire * 100 / kFireMax + kKnobBarFloor);
    _fireLevel = getCurFireSize(_fire);
    playFireSound(_fireLevel);
    playWaterParticle(_fireLevel);
    if (_updatePending && _fire != 0) {
        // Cleared so that `update` is scheduled once. Turning the fire back to 0 doesn't
        // unschedule it: the water goes cold and cooking goes on at the slowest rate.
        _updatePending = false;
        scheduleUpdate();
    }
    return true;
}

// Brings back the pulse that `onFireTouchAble` stopped, but not after the pasta is done.
void M012::onFireTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (_playing && _knob)
        Interaction::tip(_knob, kTipScalePulse, kKnobTipDelay, 0, true, kKnobTipInterval, 1, nullptr, nullptr);
}

// Counts the steps at or below the strength: `upper_bound` finds the first step greater than it,
// so exactly 6 is already level 1, 20 is level 2, and 36.2 or more is level 4.
int M012::getCurFireSize(float fire) {
    return static_cast<int>(std::upper_bound(kFireSteps.begin(), kFireSteps.end(), fire) - kFireSteps.begin());
}

// Level n plays entry n - 1 and stops the other three; level 0 stops all four. It is called on
// every accepted knob move, so a sound that is already playing is left alone and doesn't start
// over.
void M012::playFireSound(int level) {
    for (size_t i = 0; i < kFireSounds.size(); ++i) {
        const char* key = kFireSounds[i];
        if (level == 0 || static_cast<int>(i) + 1 != level) {
            stopSoundKey(key);
        } else if (!Common::sound.isPlaying(key)) {
            Common::sound.setVolumeFadeTo(key, kFireSoundFade, 1.0f, 0, false);
            playSoundKey(key);
        }
    }
}

// Acts only when the level changes, though the knob handler calls it on every accepted move;
// otherwise the level sound and the flame animation would restart with each step of the drag.
void M012::playWaterParticle(int level) {
    if (!_fireSkeleton || level == _fireSkeleton->getTag()) return;
    const int before = _fireSkeleton->getTag();
    playSoundKey(kLevelSound);
    _fireSkeleton->setTag(level);
    if (level > 0) _fireSkeleton->playAnimation(kFireAnimations[static_cast<size_t>(level)], true, 0);
    // The flames fade in as the fire catches and out as it goes out; a jump straight past the first level shows
    // or hides them at once, so that a fire is never burning unseen.
    if (before == 0 && level > 0) {
        _fireSkeleton->stopAllActionsByTag(Interaction::kTagShow);
        if (level == 1) {
            _fireSkeleton->runAction(Ease::create(FadeIn::create(kFireFade), Easing::QuartIn));
        } else {
            _fireSkeleton->setOpacity(static_cast<uint8_t>(kOpaque));
        }
    } else if (level == 0) {
        if (before == 1) {
            _fireSkeleton->runAction(Ease::create(FadeOut::create(kFireFade), Easing::QuartIn));
        } else {
            _fireSkeleton->setOpacity(0);
        }
    }
    for (auto [particle, from] : {std::pair{_smoke, kSmokeFrom}, std::pair{_bubbles, kBubblesFrom}}) {
        if (!particle) continue;
        if (level >= from) {
            // A running system is not reset, so going from level 1 to 2 leaves the smoke
            // undisturbed.
            if (!particle->isActive()) particle->resetSystem();
        } else {
            particle->stopSystem();
        }
    }
}

// One frame of heating and cooking. The elapsed time is ignored and all steps are per frame, so
// the speed follows the frame rate: the middle band needs about 1000 frames from 0 to 100 percent,
// the outer ones about 10000.
void M012::update(float /*seconds*/) {
    if (!_playing) return;
    // The fade out is started once: started again every frame it would never reach its end and stop the sound.
    if (_fireLevel == 0) {
        if (Common::sound.isPlaying(kBoilSound) && !_boilFading) {
            _boilFading = true;
            Common::sound.setVolumeFadeTo(kBoilSound, kBoilFadeOut, 0, 0, true, [this] { _boilFading = false; });
        }
    } else if (!Common::sound.isPlaying(kBoilSound) || _boilFading) {
        // Reached when the fire is on but the boiling sound is silent or fading out; it is then
        // cut and started afresh instead of being left to fade away under a burning fire.
        _boilFading = false;
        stopSoundKey(kBoilSound);
        playSoundKey(kBoilSound);
    }

    _phase += kPhaseStep;
    const float rise = kFireGain * _fire;
    // The swing is the smallest of 0.8 times the fire, the level itself and the room left below
    // 100, so it can't push the sum out of range. Fire 20 gives min(16, 45, 55) = 16; fire 40
    // gives min(32, 90, 10) = 10.
    const float wobble =
        std::min({kWobbleGain * _fire, std::abs(rise / kReturnFactor), kTempMax + rise / kReturnFactor - kTempMin});
    // With fire 20 the level is 45, so the water swings between 29 and 61. From 30 at the crest of
    // the wave: 30 + 45 + 16 - 30 = 61.
    float next = _temperature + rise + wobble * std::sin(_phase * kHalfTurn / kPhasePeriod) +
                 (_temperature - kTempMin) * kReturnFactor;
    if (next <= kTempMin) next = kTempMin;
    if (next > kTempMax) next = kTempMax;
    _temperature = next;

    // Maps 0 to 100 degrees onto the climb from -196 to 237; 50 degrees puts the face at 20.5.
    if (_bubbleFace) _bubbleFace->setPositionY(_temperature * kFaceTravel / kTempMax + kFaceRest.y);
    // Must come before the percentage is raised, because it sets `_cookRate` for this frame.
    showFace(_temperature);

    // Capped at exactly 100, so the test for the end below is sure to succeed.
    _percent = std::min(_percent + _cookRate, kDone);
    if (_progress) _progress->setPercentage(_percent);
    if (_cookedPasta) _cookedPasta->setOpacity(static_cast<uint8_t>(std::min(_percent * kOpaque / kDone, kOpaque)));
    if (_percent < kDone) return;

    // Cleared first, so that knob events still arriving are refused and can't relight the sounds
    // or the hint while the step is being closed.
    _playing = false;
    for (const char* key : kFireSounds) stopSoundKey(key);
    stopSoundKey(kBoilSound);
    if (_knob) _knob->setEnabled(false, true);
    unscheduleUpdate();
    if (_clock) _clock->playEndClockAni();
    addGameScore();
    if (_knob) Interaction::stopTip(_knob);
    raiseComplete();
}

// Scales the band edges to 0 to 100 and takes the first one not below the temperature. With five
// equal bands the edges are 20, 40, 60, 80 and 100, so 50 falls into band 2, the fastest. Without
// any band heights the last band is used, with the slowest rate.
void M012::showFace(float temperature) {
    size_t band = g_Range.size() - 1;
    const float top = g_Range.back();
    for (size_t i = 0; i < g_Range.size(); ++i) {
        if (top > 0 && temperature <= g_Range[i] / top * kTempMax) {
            band = i;
            break;
        }
    }
    _cookRate = kCookRates[band];
    for (size_t i = 0; i < _faces.size(); ++i) _faces[i]->setVisible(static_cast<int>(i) == kBandFaces[band]);
}

// Without a clock the score is that of the first turn.
void M012::addGameScore() { addScore(_clock ? _clock->getTurnScore() : Clock::kFirstTurnScore); }

}  // namespace marevo

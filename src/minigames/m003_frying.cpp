/*
 * Fries the meat against a gauge whose speed depends on how the child uses the turner. Tapping the
 * button marked off lights the stove, brings in the turner and starts a tick every 0.1 s, in which
 * fireOrExplode reads the gauge and drives the gravy, the overlays, the smoke and the other
 * button. The turner's handlers steer the gauge through setCookingTime. The step ends in
 * completeGame, reached from the button marked on or from a full gauge. _stoveOn is true just
 * between those two moments, and the handlers check it before they act on the cooking.
 */
#include "minigames/m003_frying.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "core/tip_arrow_sprite.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_button.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/mg_widget.h"
#include "minigames/base/rv_clipping_node.h"
#include "minigames/base/rv_common.h"

#include <algorithm>
#include <array>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m003.json";
constexpr const char* kFoodLayer = "a003_steak";

// Child names in the food layer, apart from burntPicture, which is a file loaded into the burnt
// overlay. The done and burnt sprites lie there from the start and are faded in by opacity.
struct Meat {
    const char* food;
    const char* box;
    const char* done;
    const char* burnt;
    const char* burntPicture;
    const char* gravy;
};
constexpr Meat kSteak{"steak", "steak_box", "steak_done", "steak_done_bad", "game/k03_meat/steak_bad.png", "gravy_1"};
constexpr Meat kPork{"pork", "pork_box", "pork_done", "pork_done_bad", "game/k03_meat/pork_bad.png", "gravy"};

// Dishes 10 and 11 share the steak and 12 is pork. Any other dish gives null, and then no meat,
// box or overlay is set up.
const Meat* meatOf(eGameType dish) {
    switch (dish) {
        case 10:
        case 11: return &kSteak;
        case 12: return &kPork;
        default: return nullptr;
    }
}

// Seconds from raw to burnt through: left alone, pressed by the turner, and in the burst after a puff of steam.
constexpr float kAloneTime = 60;
// A shorter time means a faster gauge, so pressing cooks three times as fast as leaving the meat
// alone. At an even pace, a burst of 0.5 s out of 5 s moves the gauge by 10 %, against 2.5 % for
// the same half second of pressing.
constexpr float kPressedTime = 20;
constexpr float kPuffTime = 5;
constexpr float kPuffBurst = 0.5f;
constexpr float kGaugeTime = 10;

// Percent of the gauge: the juice runs at 10, the meat is browned at 65, burns from 85 and is charred at 100.
constexpr float kJuiceRuns = 10;
constexpr float kBrowned = 65;
constexpr float kBurns = 85;
constexpr float kCharred = 100;
constexpr float kFull = 255;

// 100 for stopping inside the good area, 80 for stopping after it, 60 when the gauge reaches its
// end first.
constexpr int kScoreGood = 100;
constexpr int kScoreLate = 80;
constexpr int kScoreBurnt = 60;

// A puff comes when the turner has moved on and a while has passed; sooner when it has just come onto the meat.
constexpr float kPuffNearOnArrival = 50;
constexpr int64_t kPuffSoonOnArrivalMs = 500;
constexpr int64_t kPuffLateOnArrivalMs = 1000;
constexpr float kPuffNear = 100;
constexpr int64_t kPuffEveryMs = 1000;

// The turner: its rest, how it is held, pressed and put back.
constexpr float kAway = 300;
constexpr float kHeldTurn = -45;
constexpr float kRestTurn = -60;
constexpr float kPressScale = 0.85f;
constexpr float kHoverScale = 0.9f;
constexpr float kPickTime = 0.1f;
constexpr float kPressTime = 0.2f;
constexpr float kHomeTime = 0.2f;
constexpr float kTrunerTipInterval = 3;
constexpr float kTrunerTipDelay = 3;

// The gravy grows in under the meat, then pulses as it bubbles.
constexpr float kGravyGrow = 1;
constexpr float kGravyPulse = 0.15f;
constexpr float kGravyPulseScale = 0.95f;
// Lets completeGame stop the pulse alone; no other action on the gravy may carry the same tag.
constexpr int kTagGravyPulse = 20160605;

// The carried marks soak in once the stove is on.
constexpr float kMarksWait = 1;
constexpr float kMarksFade = 2;
constexpr float kSoundFade = 0.5f;
constexpr float kUpdateEvery = 0.1f;

// The hint arrows.
constexpr const char* kArrowPicture = TipArrowSprite::kDefaultPicture;
constexpr Vec2 kButtonArrowOffset{50, 50};
constexpr Vec2 kMeatArrowOffset{60, 50};
constexpr float kArrowTurn = -45;
constexpr int kMeatArrowAbove = 100;
constexpr float kButtonArrowDelay = 3;
constexpr float kButtonArrowInterval = 2;
constexpr float kMeatArrowInterval = 3;
constexpr float kArrowSwingTime = 1;
constexpr int kGaugeZ = 500;

constexpr const char* kSwitchSound = "Other:009";
constexpr const char* kStoveSound = "P010:005";
constexpr const char* kSizzleSound = "P010:006";
constexpr const char* kPickSound = "Common:000";
constexpr const char* kToolInSound = "Common:toolIn";
constexpr const char* kOffSound = "Common:button";
constexpr const char* kBoil = "aniBoil";
// The tick is scheduled and unscheduled under this one key, so both places have to use it.
constexpr const char* kUpdateKey = "FireOrExplode";

}  // namespace

M003* M003::create(eGameType gameType) {
    M003* game = make<M003>(gameType);
    return game->init() ? game : nullptr;
}

M003::M003(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(3)) {}

void M003::initGame() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson);
    setSpriteTexture(_gameType);

    _buttonOn = _layerJson->getSubButton("button_on");
    _buttonOff = _layerJson->getSubButton("button_off");
    for (GXButton* button : {_buttonOn, _buttonOff}) {
        if (!button) continue;
        // Both buttons share one handler, which tells them apart by their user string, off or on.
        button->setOnClick([this](Node* node, GXTouchEvent* event) { onButtonClick(node, event); });
    }
    // The visible button shows the state of the stove, so the off button is the one that lights
    // it.
    if (_buttonOn) _buttonOn->setVisible(false);
    if (_buttonOff) _buttonOff->setVisible(true);

    const Director& director = Director::instance();
    const float right = director.getVisibleOrigin().x + director.getVisibleSize().width;
    _truner = _layerJson->getSubSprite("truner");
    if (_truner) {
        // Keeps the turner's distance from the right edge of the layout on any screen width. In a
        // layout 1024 wide with the turner at 900, the distance is 124; with the screen's edge at
        // 1100 it rests at 976. That place is saved before the turner is moved out of sight.
        _truner->setPositionX(right - (_layerJson->getContentSize().width - _truner->getPositionX()));
        _truner->saveCurrentProperties();
        _truner->noClickMoveEffect();
        _truner->setMoveAble(true);
        _truner->setPositionX(right + kAway);
        _truner->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onTrunerTouchAble(node, event); });
        _truner->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onTrunerWillMoveTo(node, event); });
        _truner->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onTrunerTouchEnded(node, event); });
    }

    // The 10 s given here hold until the stove is lit, when setCookingTime replaces them.
    _gauge = ProgressSpecial::create(_layerJson, true, kGaugeTime);
    if (Node* place = _layerJson->getSubNode("progressBar_pos"); _gauge && place) {
        _gauge->setPosition(place->getPosition());
        // A gauge that already has a parent is not added a second time; it just gets its z order.
        if (!_gauge->getParent()) _layerJson->addChild(_gauge, kGaugeZ);
        _gauge->setLocalZOrder(kGaugeZ);
    }
    _panOil = _layerJson->getSubSkeleton("a002_pan_oil");

    // Without a box there is no grid and nothing for the arrows to point at, so the setup stops
    // here, with the buttons, turner and gauge already in place.
    if (!_box) return;
    RVCommon::initBubble(_box, _bubbleCountX, _bubbleCountY, _bubbles, false);
    if (_buttonOn && _buttonOff) {
        _buttonArrow =
            TipArrowSprite::create(kArrowPicture, _buttonOn->getPosition() + kButtonArrowOffset, kArrowTurn, 1);
        if (_buttonArrow) _layerJson->addChild(_buttonArrow, _buttonOff->getLocalZOrder() + 1);
    }
    _meatArrow = TipArrowSprite::create(kArrowPicture, _box->getPosition() + kMeatArrowOffset, kArrowTurn, 1);
    if (_meatArrow) _box->getParent()->addChild(_meatArrow, _box->getLocalZOrder() + kMeatArrowAbove);
}

void M003::setSpriteTexture(eGameType gameType) {
    _foodLayer = _layerJson->getSubLayer(kFoodLayer);
    if (!_foodLayer) return;
    // Clears the parts of both meats first, so that what is shown below depends on the dish and
    // not on the layout's settings.
    for (const Meat* meat : {&kSteak, &kPork})
        for (const char* name : {meat->food, meat->box, meat->done, meat->burnt, meat->gravy})
            if (Node* node = _foodLayer->getChildByName(name)) node->setVisible(false);
    const Meat* meat = meatOf(gameType);
    if (!meat) return;
    _box = dynamic_cast<GXSprite*>(_foodLayer->getChildByName(meat->box));
    _doneOverlay = dynamic_cast<GXSprite*>(_foodLayer->getChildByName(meat->done));
    _burntOverlay = dynamic_cast<GXSprite*>(_foodLayer->getChildByName(meat->burnt));
    _gravy = dynamic_cast<GXSprite*>(_foodLayer->getChildByName(meat->gravy));
    // The overlays are visible but fully transparent, so fireOrExplode has only their opacity to
    // change.
    for (GXSprite* overlay : {_doneOverlay, _burntOverlay}) {
        if (!overlay) continue;
        overlay->setVisible(true);
        overlay->setOpacity(0);
    }
    if (_burntOverlay) _burntOverlay->loadSpriteTexture(meat->burntPicture, false, true);
    if (_gravy) {
        // Scale 0 hides the gravy until growGravy brings it up to 1.
        _gravy->setVisible(true);
        _gravy->setScale(0);
    }
    if (Node* food = _foodLayer->getChildByName(meat->food)) food->setVisible(true);
}

void M003::beginGame() {
    MBase::beginGame();
    if (_gauge) _gauge->showProgress();
    playButtonArrowTip(kButtonArrowDelay);
}

void M003::endGame() {
    MBase::endGame();
    if (_gauge) _gauge->hideProgress();
    if (_layerJson) _layerJson->setEnabled(false, true);
}

// The rectangle is tested first, then the grid cell, so a point in a corner of the box beside the
// meat does not count. A true result also means that _box is set, which playSmokeParticles06
// relies on.
bool M003::isClickSteakIn(Vec2 world) {
    if (!_box || !GameUtils::isPointInsideNode(_box->getParent()->convertToNodeSpace(world), _box, Size(1, 1)))
        return false;
    const int cell = RVCommon::cellAt(_box, _bubbleCountX, _bubbleCountY, world);
    return cell >= 0 && _bubbles[static_cast<size_t>(cell)] != kCellOutside;
}

// Gives the same time for both values of the flag, so the two settings do not drift apart. The
// rest of this code reads the gauge with false.
void M003::setCookingTime(float seconds) {
    if (!_gauge) return;
    _gauge->setTime(seconds, false);
    _gauge->setTime(seconds, true);
}

void M003::onButtonClick(Node* node, GXTouchEvent* /*event*/) {
    auto* button = dynamic_cast<GXButton*>(node);
    if (!button || !_gauge) return;
    if (button->getUserString() == "off") {
        stopButtonArrowTip();
        playSoundKey(kSwitchSound);
        _buttonOff->setVisible(false);
        _buttonOn->setVisible(true);
        // The on button appears at once but cannot be tapped until fireOrExplode finds the gauge
        // in the good area, so the stove cannot be turned off while the meat is still raw.
        _buttonOn->setEnabled(false, true);
        _buttonOff->setEnabled(false, true);
        playSoundKey(kStoveSound);
        for (Node* carried :
             {static_cast<Node*>(_carriedMarks ? _carriedMarks->getContentLayer() : nullptr), _carriedFood}) {
            if (!carried) continue;
            // Passes the fade on to the children; without it they would keep their own opacity.
            // The marks are gone after 1 + 2 = 3 s.
            carried->setCascadeOpacityEnabled(true);
            carried->runAction(Sequence::create({DelayTime::create(kMarksWait), FadeOut::create(kMarksFade)}));
        }
        // Opens the turner's handlers, the tick and completeGame, each of which returns at once
        // while this is false.
        _stoveOn = true;
        if (_panOil) _panOil->playAnimation(kBoil, true, 0);
        moveInTruner();
        setCookingTime(kAloneTime);
        _gauge->runAllMark();
        _layerJson->schedule([this](float seconds) { fireOrExplode(seconds); }, kUpdateEvery, kUpdateKey);
        return;
    }
    if (button->getUserString() != "on" || !_stoveOn) return;
    stopButtonArrowTip();
    playSoundKey(kSwitchSound);
    // The button is first enabled in the good area, so being outside it here means the child was
    // late. The score is read and added before completeGame pauses the gauge's marks and reports
    // the end.
    addScore(_gauge->isInGoodArea(false) ? kScoreGood : kScoreLate);
    playSoundKey(kOffSound);
    completeGame();
}

// The wiggle is started from the end of the slide, so the hint plays at the resting place and does
// not disturb the way in.
void M003::moveInTruner() {
    if (!_truner) return;
    playSoundKey(kToolInSound);
    Interaction::moveWithEndFunc(_truner, kMoveEasedSlow, _truner->getSavedPosition(),
                                 CallFunc::create([this] { playTrunerTip(kTrunerTipDelay); }));
}

void M003::playTrunerTip(float delay) {
    if (_truner) Interaction::tip(_truner, kTipWiggle, delay, 0, true, kTrunerTipInterval, 1, nullptr, nullptr);
}

void M003::stopTrunerTip() {
    if (_truner) Interaction::stopTip(_truner);
}

void M003::playButtonArrowTip(float delay) {
    if (_buttonArrow) _buttonArrow->playTipAni(kArrowNudge, true, delay, kButtonArrowInterval, kArrowSwingTime);
}

void M003::stopButtonArrowTip() {
    if (_buttonArrow) _buttonArrow->stopTipAni();
}

void M003::playSteakArrowTip(float delay) {
    if (!_meatArrow) return;
    _meatArrow->setVisible(true);
    _meatArrow->playTipAni(kArrowNudge, true, delay, kMeatArrowInterval, kArrowSwingTime);
}

void M003::stopSteakArrowTip() {
    if (_meatArrow) _meatArrow->stopTipAni();
}

// Refused until the stove is on. The touch is copied so that fireOrExplode can end the drag itself
// if the meat chars while the turner is in hand. The turner stays disabled until the flight home
// in onTrunerTouchEnded has finished.
bool M003::onTrunerTouchAble(Node* /*node*/, GXTouchEvent* event) {
    if (!_stoveOn) return false;
    _heldTouch = event->touch->copy();
    playSoundKey(kPickSound);
    stopTrunerTip();
    playSteakArrowTip(0);
    _truner->stopAllActions();
    _truner->setEnabled(false, true);
    _truner->runAction(RotateTo::create(kPickTime, kHeldTurn));
    Interaction::move(_truner, kMoveStraight, _truner->getParent()->convertTouchToNodeSpace(event->touch), 0, kPickTime,
                      Vec2(), 1, nullptr, nullptr);
    // Makes the first move step of each drag slide the turner to the finger instead of jumping
    // there.
    _trunerMoved = false;
    return true;
}

// Changes the pace, the state and the size of the turner together: true gives 60 s and the hover
// size, false 20 s and the pressed size. Stopping the actions also cancels the delayed end of a
// puff's burst, so that callback cannot overwrite the pace set here.
void M003::markOffTheMeat(bool off, float scale) {
    setCookingTime(off ? kAloneTime : kPressedTime);
    _truner->stopAllActions();
    _trunerOffMeat = off;
    _truner->runAction(ScaleTo::create(kPressTime, scale));
}

bool M003::onTrunerWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    if (!_stoveOn) return false;
    const Vec2 finger = _truner->getParent()->convertTouchToNodeSpace(event->touch);
    if (!_trunerMoved) {
        Interaction::move(_truner, kMoveStraight, finger, 0, kPickTime, Vec2(), 1, nullptr, nullptr);
        _trunerMoved = true;
        return false;
    }
    Node* blade = _truner->getChildByName("collision_pos");
    // The blade's point is read before the turner is moved, so the test uses its place after the
    // previous step.
    const Vec2 world = blade ? blade->convertToWorldSpace(Vec2()) : _truner->convertToWorldSpace(Vec2());
    playSmokeParticles06(world);
    const bool onMeat = isClickSteakIn(world);
    // Acts only when the blade crosses the edge of the meat. Calling markOffTheMeat on every step
    // would restart the scaling each time. It comes after the puff, so on a crossing its pace
    // replaces that of the burst.
    if (onMeat && _trunerOffMeat) {
        stopSteakArrowTip();
        markOffTheMeat(false, kPressScale);
    } else if (!onMeat && !_trunerOffMeat) {
        markOffTheMeat(true, kHoverScale);
    }
    _truner->setPosition(finger);
    return false;
}

// Sizzles while the blade is on the meat and decides when a puff comes. On arrival, 60 units from
// the last puff and 600 ms after it are enough, as is any distance after 1000 ms. While the blade
// stays on, both 100 units and 1000 ms are needed, so 60 units after 1500 ms give nothing.
void M003::playSmokeParticles06(Vec2 world) {
    if (!isClickSteakIn(world)) {
        // Leaving the meat makes the next contact an arrival again, with its easier limits.
        _smokeOnMeat = false;
        return;
    }
    const float distance = _box->convertToNodeSpace(world).distance(_lastSmokePoint);
    const int64_t now = GXUtils::millisecond();
    const int64_t since = now - _lastSmokeTime;
    if (!Common::sound.isPlaying(kSizzleSound)) playSoundKey(kSizzleSound);
    bool puff = false;
    if (!_smokeOnMeat) {
        _smokeOnMeat = true;
        puff = (distance >= kPuffNearOnArrival && since >= kPuffSoonOnArrivalMs) || since >= kPuffLateOnArrivalMs;
    } else {
        puff = distance >= kPuffNear && since >= kPuffEveryMs;
    }
    if (!puff) return;
    Node* blade = _truner->getChildByName("collision_pos");
    GameUtils::playParticle(blade ? blade : _truner, "particles/smoke06.plist", Vec2(), _box->getLocalZOrder(), true);
    _lastSmokeTime = now;
    // Stored in the box's own space, the same one the distance above is measured in.
    _lastSmokePoint = _box->convertToNodeSpace(world);
    setCookingTime(kPuffTime);
    // Ends the burst after 0.5 s and picks the pace by where the blade is then, since it may have
    // moved meanwhile. It runs as an action of the turner, so stopAllActions cancels it; the
    // places that do so during cooking set a pace of their own or start a new drag.
    _truner->runAction(Sequence::create({DelayTime::create(kPuffBurst), CallFunc::create([this] {
                                             Node* tip = _truner->getChildByName("collision_pos");
                                             const bool onMeat = isClickSteakIn(tip ? tip->convertToWorldSpace(Vec2())
                                                                                    : _truner->getPosition());
                                             setCookingTime(onMeat ? kPressedTime : kAloneTime);
                                             _trunerOffMeat = !onMeat;
                                         })}));
}

void M003::fadeOutSizzle() {
    if (Common::sound.isPlaying(kSizzleSound)) Common::sound.setVolumeFadeTo(kSizzleSound, kSoundFade, 0, 0, true);
}

// Sets the slow pace again and stops the old actions, a pending end of a burst among them, before
// starting the way home. Stopping them after that would cancel the turn and the scaling as well.
void M003::onTrunerTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {
    _heldTouch = nullptr;
    fadeOutSizzle();
    setCookingTime(kAloneTime);
    _truner->stopAllActions();
    _truner->runAction(
        Spawn::create({RotateTo::create(kHomeTime, kRestTurn), ScaleTo::create(kHomeTime, kHoverScale)}));
    stopSteakArrowTip();
    Interaction::move(_truner, kMoveEased, _truner->getSavedPosition(), 0, kHomeTime, Vec2(), 1, nullptr,
                      CallFunc::create([this] {
                          // Once the gauge has run out, the turner stays disabled.
                          if (!_gauge || _gauge->isEnd(false)) return;
                          _truner->setEnabled(true, true);
                          // With this at false, the first step of the next drag that finds the
                          // blade beside the meat sets the hover size and the slow pace through
                          // markOffTheMeat.
                          _trunerOffMeat = false;
                          if (!_gauge->isInGoodLaterArea(false)) playTrunerTip(kTrunerTipDelay);
                      }));
}

// Called every 0.1 s while the stove is on. The flags _gravyGrowing, _goodReached and
// _burntSmokeShown make one-time effects of checks that stay true over many ticks, while the
// opacities are computed afresh from the gauge on each tick.
void M003::fireOrExplode(float /*seconds*/) {
    if (!_stoveOn || !_gauge) return;
    const float p = _gauge->getPercent(false);
    if (_gauge->isInGoodLaterArea(false)) stopTrunerTip();
    if (p >= kJuiceRuns) {
        if (!_gravyGrowing) {
            _gravyGrowing = true;
            growGravy();
            if (Node* place = _layerJson->getSubNode("particle_pos"))
                GameUtils::playParticle(place, "particles/smoke05.plist", Vec2(), place->getLocalZOrder(), true);
        }
        // Browning follows the gauge: 10 % gives 10 x 255 / 65 = 39, 32.5 % gives 127, and from 65
        // % on the cap keeps it at 255, within the range of a byte.
        if (_doneOverlay) _doneOverlay->setOpacity(static_cast<uint8_t>(std::min(p * kFull / kBrowned, kFull)));
    }
    if (_gauge->isInGoodArea(false)) {
        if (_goodReached) return;
        _goodReached = true;
        if (_buttonOn) _buttonOn->setEnabled(true, true);
        if (_doneOverlay) _doneOverlay->setVisible(true);
        playButtonArrowTip(0);
        if (_truner) _truner->setEnabled(false, true);
    } else if (_gauge->isInBurntArea(false)) {
        if (!_burntSmokeShown && _box) {
            _burntSmokeShown = true;
            GameUtils::playParticle(_box, "particles/smoke01.plist", Vec2(), _box->getLocalZOrder() + 1, true);
        }
        // Charring runs from 0 at 85 % to 255 at 100 %; 92.5 % gives 7.5 x 255 / 15 = 127. The
        // formula needs a gauge of at least 85, as a clearly negative result would not fit the
        // unsigned byte.
        if (_burntOverlay)
            _burntOverlay->setOpacity(
                static_cast<uint8_t>(std::min((p - kBurns) * kFull / (kCharred - kBurns), kFull)));
        if (_gauge->isEnd(false)) {
            // The drag is ended first, so that the turner is let go before the step is reported as
            // complete.
            if (_heldTouch && _truner) _truner->endThisTouch(_heldTouch.get());
            addScore(kScoreBurnt);
            completeGame();
        }
    }
}

void M003::growGravy() {
    if (!_gravy) return;
    GXSprite* gravy = _gravy;
    // The pulse repeats without end, so it is started from a callback as an action of its own
    // rather than as a step of the sequence. That also lets its tag be found on the gravy.
    _gravy->runAction(
        Sequence::create({Ease::create(ScaleTo::create(kGravyGrow, 1), Easing::QuadOut), CallFunc::create([gravy] {
                              Action* pulse = RepeatForever::create(Sequence::create(
                                  {ScaleTo::create(kGravyPulse, kGravyPulseScale), ScaleTo::create(kGravyPulse, 1)}));
                              pulse->setTag(kTagGravyPulse);
                              gravy->runAction(pulse);
                          })}));
}

// Can be reached from the button and from the tick; the check of _stoveOn, cleared below, lets the
// first call through and turns later ones away, so completion is raised once.
void M003::completeGame() {
    if (!_stoveOn) return;
    fadeOutSizzle();
    stopSoundKey(kStoveSound);
    _stoveOn = false;
    if (_truner) _truner->setEnabled(false, true);
    if (_buttonOff) {
        _buttonOff->setVisible(true);
        // The off button shows the stove as out but stays disabled, so it cannot be lit a second
        // time.
        _buttonOff->setEnabled(false, true);
    }
    if (_buttonOn) {
        _buttonOn->setVisible(false);
        _buttonOn->setEnabled(false, true);
    }
    _layerJson->unschedule(kUpdateKey);
    stopTrunerTip();
    stopButtonArrowTip();
    stopSteakArrowTip();
    if (_gauge) _gauge->pauseAllMark();
    if (_gravy) {
        // The pulse may be stopped halfway, at a scale between 0.95 and 1, so a short scaling
        // brings the gravy back to full size.
        _gravy->stopActionByTag(kTagGravyPulse);
        _gravy->runAction(ScaleTo::create(kGravyPulse, 1));
    }
    // Comes last, when the sounds, the tick and the hints are already stopped, so whatever reacts
    // to it finds the game at rest.
    raiseComplete();
}

}  // namespace marevo

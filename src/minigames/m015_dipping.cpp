/*
 * Plays the dipping stage: a rail carries one skewer at a time down into the sauce, and a quick
 * upward stroke on the handle lifts it out. Setup loads the layout, records the rail's home and
 * wires the handle; beginGame then starts the first skewer. From there a repeating action on the
 * rail drives the descent, while a scheduled test puts sauce on pieces that pass the sauce line,
 * using the opacity of the dip sprites as the record. A stroke stops that action and is judged by
 * the rail's height or by the sauce: a good lift scores and brings the next skewer, a bad one
 * counts an error and repeats the descent. After the last skewer the kept copies are photographed,
 * the points added and completion raised.
 */
#include "minigames/m015_dipping.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/barbecue_hooks.h"
#include "minigames/base/clock.h"
#include "minigames/base/dish_photo.h"
#include "minigames/base/mg_widget.h"

#include <fmt/format.h>
#include <cmath>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m015.json";
constexpr const char* kFingerPicture = "game/k01_ui/hint_finger.png";
constexpr int kStep = 15;
constexpr int kFruitDish = 44;
constexpr int kSkewers = 3;
constexpr int kSlots = 6;
constexpr uint8_t kOpaque = 255;

constexpr int kFingerZ = 600;
constexpr int kHandleZ = 2;
constexpr int kClockZ = 100;
constexpr float kClockTurn = 30;
// Added to the rail's home on the way in and subtracted on the way out, so a skewer enters from
// the right and leaves to the left.
constexpr float kRailAway = 1000;
constexpr float kFirstSkewerDelay = 1.5f;

// A skewer comes in: it waits, slides to its place and rests a moment before the rail takes it down.
constexpr float kComeInWait = 0.9f;
constexpr float kComeInSeconds = 0.5f;
constexpr float kComeInRest = 1;
constexpr float kPulseScale = 1.1f;
// Three pulses of two halves last 3 * 2 * 0.15 = 0.9 s, the same as kComeInWait, so the icon
// disappears just as the skewer starts to slide in.
constexpr float kPulseHalf = 0.15f;
constexpr int kPulses = 3;

// The rail: 4 s down to the last stretch, 3 s along it, and back up; then the sauce is wiped off and it goes again.
constexpr int kTagRail = 3;
constexpr float kFirstLeg = 4;
constexpr float kLastLeg = 3;
constexpr float kBackUp = 0.5f;
// Equals kBubbleShows plus kBubbleGoes (2 + 0.5 s). If it were shorter, the next step would begin
// while the error bubble is still on screen.
constexpr float kAfterMissed = 2.5f;
// Must stay longer than kWipeSeconds: the sauce needs 1 s to fade, and the rail goes down again
// after 1.5 s.
constexpr float kBeforeAgain = 1.5f;
constexpr int kWavesTrack = 1;

// A lift is a quick, straight stroke up.
constexpr float kSwipeSideways = 20;
constexpr float kSwipeUp = 50;
// Measured with a timer that advances in kTouchTimeStep steps, so the limit is only as exact as
// one step of 0.05 s.
constexpr float kSwipeTime = 0.3f;
constexpr float kTouchTimeStep = 0.05f;

constexpr float kOutWait = 2;
constexpr float kOutSeconds = 0.75f;
constexpr int kBurstZ = 999;
constexpr float kWipeSeconds = 1;

// The tip figure pops up beside its bubble, idles while it shows and goes.
constexpr int kAppTrack = 3;
constexpr int kIdleTrack = 4;
constexpr float kBubbleShows = 2;
constexpr float kBubbleGoes = 0.5f;
constexpr int kTooSoon = 1;
constexpr int kMissed = 2;

constexpr int kTagFinger = 1;
constexpr float kFingerFade = 0.2f;
constexpr float kFingerRise = 1;
// One pass of the hint takes 0.2 + 1 + 0.2 + 0.1 = 1.5 s; two passes fill the 3 s of kLastLeg, so
// the finger stops as the rail reaches its end.
constexpr float kFingerRest = 0.1f;
constexpr int kFingerTimes = 2;

// Points of a well dipped skewer by its errors; three of the best make 99, which counts as 100.
constexpr int kManyErrors = 5;
constexpr int kSomeErrors = 2;
constexpr int kBestSkewer = 33;
constexpr int kGoodSkewer = 30;
constexpr int kSlowSkewer = 20;
constexpr int kNearlyFull = 98;
constexpr int kFullScore = 100;
constexpr int kKeepZ = -99999;

constexpr const char* kToolIn = "Common:toolIn";
constexpr const char* kWrong = "Common:004";
constexpr const char* kDipSound = "P040:007";
constexpr const char* kLiftSound = "P040:008";
constexpr const char* kTouchTimeKey = "touchTime";
constexpr const char* kSauceTestKey = "m015_sauce";

/// The four pictures of a slot: cooked (fruit: raw) front and back, and sauced front and back.
struct SlotPictures {
    std::string front, back, sauceFront, sauceBack;
};
// Food indexes start at 0 and picture numbers at 1. For kind 1, indexes 0 to 2 are taken from the
// meat folder and higher ones from the vegetable folder: index 2 gives k03_meat/food03, index 3
// gives k04_veg/food04. Kind 2 ignores that split and reads the fruit folder for every index.
SlotPictures slotPictures(int kind, int food) {
    const int n = food + 1;
    if (kind == 2) {
        const std::string base = fmt::format("game/k05_fruit/food{:02d}", n);
        return {base + "_raw_front.png", base + "_raw_back.png", base + "_suace_front.png", base + "_suace_back.png"};
    }
    const std::string base = fmt::format("game/{}/food{:02d}", food <= 2 ? "k03_meat" : "k04_veg", n);
    return {base + "_cook_front.png", base + "_cook_back.png", base + "_suace_front.png", base + "_suace_back.png"};
}

// Gives null both for a missing node and for a node of another type, so callers must test the
// result.
GXSprite* sprite(Node* node) { return dynamic_cast<GXSprite*>(node); }

void show(GXSprite* slot, const std::string& file, int z) {
    if (!slot) return;
    slot->loadSpriteTexture(file.c_str(), false, true);
    if (Texture* texture = slot->getTexture()) texture->setAntiAliasTexParameters();
    slot->setLocalZOrder(z);
}

}  // namespace

// Null when init fails; the caller never receives a half-built game.
M015* M015::create(eGameType dish, const std::vector<std::vector<int>>& lists) {
    M015* game = make<M015>(dish);
    return game->init(dish, lists) ? game : nullptr;
}

M015::M015(eGameType dish) : MBase(dish, static_cast<eM_GameStep>(kStep)) {}

// The order matters: _foodKind must be set before initJson, which picks skin and table pictures by
// it, and initJson must come before initSkewer and initClock, which work on the loaded layout. The
// game stays hidden until beginGame.
bool M015::init(eGameType dish, const std::vector<std::vector<int>>& lists) {
    if (!Node::init()) return false;
    GXUtils::randomize();
    _gameType = dish;
    _foodLists = lists;
    _skewerNumber = 0;
    _touchTime = 0;
    _foodKind = dish == kFruitDish ? 2 : 1;
    initJson();
    initSkewer();
    initClock();
    setVisible(false);
    return true;
}

void M015::initJson() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    placeWidgetLayout(this, _layerJson);
    if (Node* line = _layerJson->getSubNode("dipPos")) _sauceLine = line->getPosition();
    _errorBubble = _layerJson->getSubNode("bubbletips");
    _tipFigure = _layerJson->getSubSkeleton("aniTips");
    _displayLayer = _layerJson->getSubLayer("finishShowLayer");
    for (Node* node : {_errorBubble, static_cast<Node*>(_tipFigure), static_cast<Node*>(_displayLayer)})
        if (node) node->setVisible(false);
    _tipArea = _layerJson->getSubNode("tipArea");
    _finger = GXSprite::create(kFingerPicture);
    if (_finger && _tipArea) {
        _finger->setName("m015_finger");
        _finger->setAnchorPoint(Vec2(0, 1));
        // The tip area's place on the screen, in the game's own space.
        _finger->setPosition(convertToNodeSpace(_tipArea->getParent()->convertToWorldSpace(_tipArea->getPosition())));
        _finger->saveCurrentPosition();
        _finger->setOpacity(0);
        // The opacity is saved after it was set to 0, so returning to the saved state in
        // showFingerTip and hideFingerTip means invisible.
        _finger->saveCurrentOpacity();
        addChild(_finger, kFingerZ);
    }
    const char* skin = _foodKind == 2 ? "02" : "01";
    _wavesFront = _layerJson->getSubSkeleton("anidipFront");
    _wavesBack = _layerJson->getSubSkeleton("anidipBack");
    for (GXSkeletonAnimation* waves : {_wavesFront, _wavesBack})
        if (waves && !waves->skeleton().setSkin(skin)) logError("dipping: the sauce waves have no skin \"{}\"", skin);
    if (_foodKind == 2) {
        if (GXSprite* back = _layerJson->getSubSprite("dip_back"))
            back->loadSpriteTexture("game/k07_table/dip02.png", false, true);
        if (GXSprite* front = _layerJson->getSubSprite("dip_front"))
            front->loadSpriteTexture("game/k07_table/dip02_front.png", false, true);
    }
}

void M015::initSkewer() {
    if (!_layerJson) return;
    _rail = _layerJson->getSubLayer("layer_bbq");
    _handle = _layerJson->getSubSprite("prod_item");
    if (_handle) _handle->setLocalZOrder(kHandleZ);
    // The marker node gives two things: its position is the bottom of the rail's path, and its
    // height is the tolerance above or below that point within which a lift counts as well dipped.
    if (Node* end = _layerJson->getSubNode("pos_moveEnd")) {
        _railEnd = end->getPosition();
        _tolerance = end->getContentSize().height;
    }
    if (_rail) {
        // Home is saved before the rail is moved aside. Later moves are computed from this saved
        // position, so saving after the shift would make the off-screen place the home.
        _rail->saveCurrentPosition();
        _rail->saveCurrentRotation();
        _rail->setPosition(_rail->getSavedPosition() + Vec2(kRailAway, 0));
    }
    if (!_handle) return;
    _handle->setTouchSwallowsTouches(true);
    _handle->noClickMoveEffect();
    _handle->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onSkewerTouchAble(node, event); });
    _handle->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onSkewerWillMoveTo(node, event); });
    _handle->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onSkewerTouchEnded(node, event); });
}

void M015::initClock() {
    if (!_layerJson) return;
    _clock = Clock::addToCorner(_layerJson, kClockTurn, kClockZ);
}

// The delay leaves 1.5 s before the first skewer. The clock only plays its opening animations
// here; it starts running in skewerRepeatAction, when the rail begins to descend.
void M015::beginGame() {
    MBase::beginGame();
    setVisible(true);
    runAction(Sequence::create({DelayTime::create(kFirstSkewerDelay), CallFunc::create([this] {
                                    initNextDipSkewer();
                                    if (!_clock) return;
                                    Clock* clock = _clock;
                                    clock->playClockAni("app", [clock] { clock->playClockAni("begin", nullptr); });
                                })}));
}

// Starts the skewer numbered _skewerNumber: clears its error count, retires its icon, fills the
// slots and slides the rail in from the right. Errors are counted per skewer, so the reset must
// come before the first descent.
void M015::initNextDipSkewer() {
    _errors = 0;
    if (Node* icon = _layerJson->getSubNode(fmt::format("prod_icon{:02d}", _skewerNumber + 1))) {
        // The pulse is relative to the icon's own scale from the layout, so an icon laid out at
        // 0.8 grows to 0.88 and returns to 0.8.
        const float scale = icon->getScale();
        FiniteTimeAction* pulse =
            Sequence::create({ScaleTo::create(kPulseHalf, scale * kPulseScale), ScaleTo::create(kPulseHalf, scale)});
        icon->runAction(Sequence::create({Repeat::create(pulse, kPulses), RemoveSelf::create()}));
    }
    initSkewerFoods();
    // liftedWell switches the sauce test off, so it has to be started again for the next skewer.
    // The flag keeps it from being scheduled twice under the same key.
    if (!_sauceTestOn) {
        _sauceTestOn = true;
        schedule([this](float dt) { skewerDownUpdate(dt); }, kSauceTestKey);
    }
    if (!_rail) return;
    _rail->setPosition(_rail->getSavedPosition() + Vec2(kRailAway, 0));
    _rail->runAction(
        Sequence::create({DelayTime::create(kComeInWait), CallFunc::create([] { playSoundKey(kToolIn); }),
                          Ease::create(MoveTo::create(kComeInSeconds, _rail->getSavedPosition()), Easing::BackOut),
                          DelayTime::create(kComeInRest), CallFunc::create([this] { skewerRepeatAction(); })}));
}

// Dresses the six slots with the foods of the current list. A missing list is treated as empty.
// The visibility set here is also read by skewerDownUpdate and isDipFinish, which pass over hidden
// slots.
void M015::initSkewerFoods() {
    if (!_rail || _skewerNumber >= kSkewers) return;
    const std::vector<int> none;
    const std::vector<int>& list =
        _skewerNumber < static_cast<int>(_foodLists.size()) ? _foodLists[static_cast<size_t>(_skewerNumber)] : none;
    for (int i = 1; i <= kSlots; ++i) {
        GXSprite* back = sprite(_rail->getChildByName(fmt::format("back_{:02d}", i)));
        GXSprite* front = sprite(_rail->getChildByName(fmt::format("front_{:02d}", i)));
        GXSprite* backDip = sprite(_rail->getChildByName(fmt::format("back_{:02d}_dip", i)));
        GXSprite* frontDip = sprite(_rail->getChildByName(fmt::format("front_{:02d}_dip", i)));
        // A shorter list leaves the last places of the skewer bare.
        const bool filled = i - 1 < static_cast<int>(list.size());
        for (GXSprite* slot : {back, front, backDip, frontDip})
            if (slot) slot->setVisible(filled);
        if (!filled) continue;
        const SlotPictures pictures = slotPictures(_foodKind, list[static_cast<size_t>(i - 1)]);
        // Slot 1 gets 30 and its sauce 31, slot 6 gets 15 and 16, so an earlier slot covers a
        // later one where they overlap. The backs at 0 and 1 stay beneath all the fronts.
        const int frontZ = 33 - 3 * i;
        show(back, pictures.back, 0);
        show(front, pictures.front, frontZ);
        show(backDip, pictures.sauceBack, 1);
        show(frontDip, pictures.sauceFront, frontZ + 1);
        // Opacity 0 means "no sauce yet". There is no separate flag, so anything that changes this
        // opacity also changes what isDipFinish answers.
        for (GXSprite* dip : {backDip, frontDip})
            if (dip) dip->setOpacity(0);
    }
}

// Begins the endless descent and opens the handle for strokes. Any earlier descent is stopped
// first, since two move actions would pull the rail at the same time.
void M015::skewerRepeatAction() {
    if (!_rail) return;
    _rail->stopActionByTag(kTagRail);
    _active = true;
    _canSwipe = true;
    // The slow leg starts exactly one tolerance above the end. With an end at y 200 and a
    // tolerance of 60, the rail reaches 260 after 4 s and then creeps to 200, and a lift counts as
    // well dipped during that whole leg.
    const Vec2 lastStretch(_railEnd.x, _railEnd.y + _tolerance);
    // One pass lasts 4 + 3 + 0.5 + 2.5 + 1.5 = 11.5 s and ends at home, where the next begins. A
    // pass that gets back up without a lift counts as a missed error.
    Action* cycle = RepeatForever::create(Sequence::create(
        {CallFunc::create([this] {
             if (_clock) _clock->runClock();
             startWaves();
         }),
         MoveTo::create(kFirstLeg, lastStretch), CallFunc::create([this] { showFingerTip(); }),
         MoveTo::create(kLastLeg, _railEnd), CallFunc::create([] { playSoundKey(kLiftSound); }),
         Ease::create(MoveTo::create(kBackUp, _rail->getSavedPosition()), Easing::QuadOut), CallFunc::create([this] {
             stopWaves();
             showErrorTips(kMissed);
         }),
         DelayTime::create(kAfterMissed), CallFunc::create([this] {
             clearSkewerDip();
             playTimeline(_layerJson, "aniShake", nullptr);
         }),
         DelayTime::create(kBeforeAgain)}));
    // The tag lets a stroke stop just this action, by name, from onSkewerWillMoveTo.
    cycle->setTag(kTagRail);
    _rail->runAction(cycle);
}

void M015::startWaves() {
    for (GXSkeletonAnimation* waves : {_wavesFront, _wavesBack}) {
        if (!waves) continue;
        waves->setVisible(true);
        waves->playAnimation("aniWaves", true, kWavesTrack);
    }
}

void M015::stopWaves() {
    for (GXSkeletonAnimation* waves : {_wavesFront, _wavesBack}) {
        if (!waves) continue;
        waves->setVisible(false);
        waves->stopAnimation(kWavesTrack);
    }
}

// Runs while the sauce test is scheduled and sauces the pieces one by one as each sinks to the
// line. Sauce appears at once and stays when the piece rises again; only clearSkewerDip or a new
// skewer removes it.
void M015::skewerDownUpdate(float /*dt*/) {
    if (!_rail) return;
    for (int i = 1; i <= kSlots; ++i) {
        GXSprite* backDip = sprite(_rail->getChildByName(fmt::format("back_{:02d}_dip", i)));
        GXSprite* frontDip = sprite(_rail->getChildByName(fmt::format("front_{:02d}_dip", i)));
        if (!backDip || !frontDip || !backDip->isVisible()) continue;
        // The slot's position is relative to the moving rail, while the sauce line is held in the
        // layout's space, so the place goes through world space before the two heights are
        // compared.
        const Vec2 place = _layerJson->convertToNodeSpace(_rail->convertToWorldSpace(backDip->getPosition()));
        // A piece exactly on the line is dipped. Pieces already fully sauced are passed over, so
        // the dip sound is not asked for again on every frame spent in the sauce.
        if (place.y > _sauceLine.y || (backDip->getOpacity() >= kOpaque && frontDip->getOpacity() >= kOpaque)) continue;
        if (!Common::sound.isPlaying(kDipSound)) playSoundKey(kDipSound);
        backDip->setOpacity(kOpaque);
        frontDip->setOpacity(kOpaque);
    }
}

// True when no filled slot is still without sauce. A slot counts as sauced if either its back or
// its front is fully opaque. Hidden slots are ignored, so a skewer without food is finished from
// the start.
bool M015::isDipFinish() const {
    if (!_rail) return false;
    for (int i = 1; i <= kSlots; ++i) {
        GXSprite* backDip = sprite(_rail->getChildByName(fmt::format("back_{:02d}_dip", i)));
        GXSprite* frontDip = sprite(_rail->getChildByName(fmt::format("front_{:02d}_dip", i)));
        if (!backDip || !frontDip || !backDip->isVisible()) continue;
        if (backDip->getOpacity() < kOpaque && frontDip->getOpacity() < kOpaque) return false;
    }
    return true;
}

// Accepts a touch only while a descent is open to strokes, and resets everything the stroke is
// measured by. The timer started here runs on the handle until onSkewerTouchEnded removes it.
bool M015::onSkewerTouchAble(Node* /*node*/, GXTouchEvent* event) {
    if (!_active || !_handle) return false;
    if (!_canSwipe) return false;
    _touchStart = _layerJson->convertTouchToNodeSpace(event->touch);
    _touchTime = 0;
    _lifted = false;
    _wellDipped = false;
    _handle->schedule([this](float dt) { _touchTime += dt; }, kTouchTimeStep, kTouchTimeKey);
    return true;
}

// Watches the finger for a lift. Every path returns false; the rail is moved by its actions, not
// by the finger.
bool M015::onSkewerWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    if (_lifted || !_rail) return false;
    const Vec2 at = _layerJson->convertTouchToNodeSpace(event->touch);
    // All three limits must hold at once, measured from the touch's start. A move 12 sideways and
    // 60 up after 0.25 s is a lift; the same move after 0.35 s is not, and since the time only
    // grows, that touch can no longer become one.
    const bool swipe = std::fabs(at.x - _touchStart.x) <= kSwipeSideways && at.y - _touchStart.y >= kSwipeUp &&
                       _touchTime <= kSwipeTime;
    if (!swipe) return false;
    // Stopping the rail first freezes it at the height where the player caught it, which is the
    // height judged below.
    _rail->stopActionByTag(kTagRail);
    hideFingerTip();
    _handle->endThisTouch(event->touch);
    _lifted = true;
    // Two ways to succeed: the rail is within the tolerance of its end, or it is elsewhere but the
    // filled slots have all been sauced, as when it is already on its way back up.
    _wellDipped = std::fabs(_rail->getPositionY() - _railEnd.y) <= _tolerance || isDipFinish();
    playSoundKey(kLiftSound);
    return false;
}

void M015::onSkewerTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (_handle) _handle->unschedule(kTouchTimeKey);
    // A touch that never became a stroke ends here, and the rail's descent goes on undisturbed.
    // Past this point _rail is known to exist, because _lifted is set only after that was tested;
    // both lift methods rely on it.
    if (!_lifted) return;
    _lifted = false;
    // Closes the handle while the rail returns. skewerRepeatAction opens it again, for the same
    // skewer or the next one.
    _canSwipe = false;
    if (_wellDipped)
        liftedWell();
    else
        liftedBadly();
}

// Scores the skewer, keeps a copy for the final photo, then takes the rail home and off to the
// left before the next skewer or the end.
void M015::liftedWell() {
    if (_sauceTestOn) {
        _sauceTestOn = false;
        unschedule(kSauceTestKey);
    }
    calculateScore();
    // The copy is made now, while the pieces carry their sauce; the same rail is refilled with
    // fresh food for the next skewer. moduleFinish removes the copies.
    if (_displayLayer)
        if (GXBase* copy = _rail->cloneToNode(_displayLayer, kKeepZ, false, true))
            _clones.push_back(copy->nodeInstance());
    const Vec2 home = _rail->getSavedPosition();
    _rail->runAction(
        Sequence::create({Ease::create(MoveTo::create(kBackUp, home), Easing::QuadOut), CallFunc::create([this] {
                              stopWaves();
                              GameUtils::playParticle(_rail, "particles/step01.plist", Vec2(), kBurstZ);
                              // The number has not been raised yet, so the last of three skewers
                              // is 2 here.
                              if (_skewerNumber == kSkewers - 1 && _clock) _clock->hideClock(false);
                          }),
                          DelayTime::create(kOutWait), CallFunc::create([] { playSoundKey(kToolIn); }),
                          MoveTo::create(kOutSeconds, home - Vec2(kRailAway, 0)), CallFunc::create([this] {
                              // Raised only once the rail is off screen, because the icon and the
                              // food list of the next skewer are chosen by this number.
                              ++_skewerNumber;
                              if (_skewerNumber >= kSkewers)
                                  moduleFinish();
                              else
                                  initNextDipSkewer();
                          })}));
}

// Returns the rail, counts an error and starts the same skewer again. The sauce test stays on, and
// the sauce fades during the first second of the new descent, whose first leg takes 4 s.
void M015::liftedBadly() {
    _rail->runAction(Sequence::create(
        {Ease::create(MoveTo::create(kBackUp, _rail->getSavedPosition()), Easing::QuadOut), CallFunc::create([this] {
             stopWaves();
             showErrorTips(kTooSoon);
         }),
         DelayTime::create(kAfterMissed), CallFunc::create([this] { clearSkewerDip(); }),
         CallFunc::create([this] { skewerRepeatAction(); })}));
}

// Fades the sauce instead of hiding the sprites: visibility marks a filled slot and must not
// change. Once below full opacity a slot counts as not dipped.
void M015::clearSkewerDip() {
    if (!_rail) return;
    for (int i = 1; i <= kSlots; ++i)
        for (const char* side : {"back", "front"})
            if (Node* dip = _rail->getChildByName(fmt::format("{}_{:02d}_dip", side, i)))
                dip->runAction(FadeTo::create(kWipeSeconds, 0));
}

// Counts the error and shows the matching bubble for 2.5 s. Kinds other than the two known ones
// are ignored. The error is counted before the bubble is looked at, so the score does not depend
// on the layout having one.
void M015::showErrorTips(int kind) {
    if (kind != kTooSoon && kind != kMissed) return;
    ++_errors;
    if (!_errorBubble) return;
    _errorBubble->setVisible(true);
    // The bubble's children are picked by name: kind 1 shows the child "01" and hides the others,
    // kind 2 shows "02".
    const std::string shown = fmt::format("{:02d}", kind);
    for (Node* child : _errorBubble->getChildren()) child->setVisible(child->getName() == shown);
    GXSkeletonAnimation* figure = _tipFigure;
    _errorBubble->runAction(Sequence::create(
        {CallFunc::create([this, figure] {
             playTimeline(_layerJson, "aniIn", nullptr);
             playSoundKey(kWrong);
             if (!figure) return;
             figure->stopAllAnimation();
             figure->setVisible(true);
             std::shared_ptr<TrackEntry> app = figure->playAnimation("aniApp", false, kAppTrack);
             // The looping idle starts only when the entrance has completed. It has its own track,
             // which is stopped before the leaving animation takes over the entrance's track.
             if (app)
                 figure->setTrackListener(app, AnimationEventType::Complete, [figure](const AnimationEvent&) {
                     figure->playAnimation("aniIdle", true, kIdleTrack);
                 });
         }),
         DelayTime::create(kBubbleShows), CallFunc::create([this, figure] {
             playTimeline(_layerJson, "aniOut", nullptr);
             if (!figure) return;
             figure->stopAnimation(kIdleTrack);
             figure->playAnimation("aniAway", false, kAppTrack);
         }),
         DelayTime::create(kBubbleGoes), Hide::create()}));
}

// Called at the start of the slow leg, when a lift begins to count as well dipped. An unfinished
// hint is stopped first so that two never move the finger together.
void M015::showFingerTip() {
    if (!_finger || !_tipArea) return;
    _finger->stopActionByTag(kTagFinger);
    GXSprite* finger = _finger;
    const float rise = _tipArea->getContentSize().height;
    // The rise is a relative move, so each pass must first go back to the saved place; otherwise
    // the second would start one rise higher than the first.
    FiniteTimeAction* once = Sequence::create({CallFunc::create([finger] {
                                                   finger->setPosition(finger->getSavedPosition());
                                                   finger->setOpacity(finger->getSavedOpacity());
                                               }),
                                               FadeIn::create(kFingerFade), MoveBy::create(kFingerRise, Vec2(0, rise)),
                                               FadeOut::create(kFingerFade), DelayTime::create(kFingerRest)});
    Action* hint = Repeat::create(once, kFingerTimes);
    hint->setTag(kTagFinger);
    finger->runAction(hint);
}

// A stroke can stop the hint halfway, with the finger raised and visible, so place and opacity are
// put back by hand.
void M015::hideFingerTip() {
    if (!_finger) return;
    _finger->stopActionByTag(kTagFinger);
    _finger->setPosition(_finger->getSavedPosition());
    _finger->setOpacity(_finger->getSavedOpacity());
}

// 0 or 1 error gives 33, 2 to 4 give 30, and 5 or more give 20.
int M015::skewerScore(int errors) {
    if (errors >= kManyErrors) return kSlowSkewer;
    if (errors >= kSomeErrors) return kGoodSkewer;
    return kBestSkewer;
}

// Only a sum above 98 is rounded up: 33 + 33 + 33 = 99 becomes 100, while 33 + 33 + 30 = 96 stays
// as it is.
void M015::calculateScore() {
    _points += skewerScore(_errors);
    if (_points > kNearlyFull) _points = kFullScore;
}

// Closes the game once; a repeated call does nothing, so the points cannot be added twice.
void M015::moduleFinish() {
    if (_ended) return;
    _ended = true;
    if (_sauceTestOn) {
        _sauceTestOn = false;
        unschedule(kSauceTestKey);
    }
    endGame();
    addScore(_points);
    // The photo is taken from the copies, so they may be removed only afterwards. An empty path
    // means there is no picture to hand over, and the scene keeps the name it had.
    const std::string path = photographOnPlate(_displayLayer, _clones, _gameType);
    if (auto* scene = dynamic_cast<SkewerScene*>(getParent()); scene && !path.empty())
        scene->setLastModulePicName(path);
    for (Node* clone : _clones) clone->removeFromParent();
    _clones.clear();
    raiseComplete();
}

}  // namespace marevo

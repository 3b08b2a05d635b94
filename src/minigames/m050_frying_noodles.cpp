/*
 * Leads the child through frying noodles as a chain of steps kept in _fryStep, from -1 with the
 * stove off to 9, when it may be turned off again. gotoNextFryStep starts what the current step
 * needs; the callbacks of the bottle, the tray, the dropped portions and the stir move the number
 * on and call it again. Foods dropped in the oil become small pieces that hang on the noodles, so
 * a stir can move them together. The buttons and the fryer are disabled once used and enabled by
 * the step that needs them, which keeps the steps in order.
 */
#include "minigames/m050_frying_noodles.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "core/tip_arrow_sprite.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/skeleton/animation.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_button.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/mg_widget.h"
#include "minigames/base/rv_common.h"

#include <fmt/format.h>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m050.json";
// What a scripted player looks for to know what is asked of it.
constexpr const char* kFryerArrowName = "fryer_arrow";
constexpr const char* kButtonArrowName = "button_arrow";

// The pictures the pieces turn into once fried, by food model: onion, green pepper, beef.
constexpr std::array<const char*, 3> kFoodModels{"onion", "Gpepper", "beaf"};
// The order must be that of kFoodModels, because initGame joins the two lists by index.
constexpr std::array<const char*, 3> kFriedPictures{"game/k04_veg/onion_p_02.png", "game/k04_veg/Gpepper_s_02.png",
                                                    "game/k03_meat/beef_p_02.png"};
// Replaces the picture path in a piece's user string once the piece has been fried.
constexpr const char* kFried = "rvcomplete";
constexpr int kPortions = 4;
// Three foods of three pieces each use up these nine spots, one spot to a piece.
constexpr int kSpots = 9;
constexpr int kPiecesPerFood = 3;

// The tray rests 130 inside the visible right edge and waits 300 beyond it.
constexpr float kTrayFromRight = 130;
constexpr float kTrayAway = 300;
constexpr float kTrayTime = 0.5f;
constexpr float kFirstTrayDelay = 1;
// Must be longer than kTrayTime: the tray that brought the noodles takes 0.5 s to leave and is
// refilled out of sight before it returns.
constexpr float kSecondTrayDelay = 2;
constexpr float kThirdTrayDelay = 0.5f;
constexpr float kTrayOutDelay = 0.5f;

constexpr int kHeldZ = 999999;
constexpr int kPieceZ = 99999;
constexpr int kArrowZ = 99999;
constexpr float kBackTime = 0.2f;

// The bottle comes in over the fryer, pours, and goes back.
constexpr float kBottleDelay = 0.5f;
constexpr float kBottleMove = 0.5f;
constexpr float kBottleWait = 0.5f;
constexpr float kOilSpread = 3;

// The noodles grow into the oil, turn golden a second later and smoke every 6 s.
constexpr float kNoodleScale = 0.8f;
constexpr float kNoodleGrow = 0.5f;
constexpr float kNoodleChangeDelay = 1;
constexpr float kSmokeEvery = 6;
constexpr int kSmokeZ = 999;
// Lets onButtonClick stop the smoke without touching other actions that run on the game.
constexpr int kTagSmoke = 111;
constexpr float kPieceFade = 0.5f;
constexpr int kFullTurn = 360;

// A stir: an upward swipe of 15 over the fryer throws the pieces up and lets them fall back.
constexpr float kStirSwipe = 15;
constexpr Vec2 kStirToss{0, 55};
constexpr float kStirScale = 1.3f;
constexpr float kStirTime = 0.5f;
constexpr float kStirRest = 0.1f;
constexpr float kFryerBounce = 0.3f;
constexpr float kStirReadyAfter = 1;
constexpr float kFriedDelay = 1;
constexpr float kFriedFade = 0.5f;

// Hint arrows.
constexpr Vec2 kButtonArrowOffset{50, 50};
constexpr float kButtonArrowTurn = -45;
constexpr float kFirstArrowDelay = 3;
constexpr float kButtonArrowEvery = 2;
constexpr float kFryerArrowTurn = 90;
constexpr float kFryerArrowEvery = 3;
constexpr float kArrowTime = 1;

constexpr const char* kSwitchSound = "Other:009";
constexpr const char* kBoilSound = "Other:007";
constexpr const char* kToolInSound = "Common:toolIn";
constexpr const char* kPourSound = "Other:011";
constexpr const char* kSizzleSound = "P010:005";
constexpr const char* kToolOutSound = "Common:006";
constexpr const char* kPickSound = "Common:002";
constexpr const char* kBackSound = "Common:006";
constexpr const char* kFrySound = "P010:006";
constexpr const char* kStirSound = "P030:006";
constexpr const char* kStirSound2 = "Common:026";
constexpr const char* kFireSound = "P030:002";
constexpr const char* kSmokeParticle = "particles/smoke07.plist";

CallFunc* call(std::function<void()> function) { return CallFunc::create(std::move(function)); }

// The node must have a parent, since its position is measured in the parent's space.
Vec2 worldOf(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

}  // namespace

M050* M050::create(eGameType gameType) { return makeGame<M050>(gameType); }

M050::M050(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(50)) {}

// Finds the parts in the layout by name, ties them to their callbacks and hides, shrinks or parks
// what comes later. The chain of steps itself starts only with the first click on the stove.
void M050::initGame() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson, 0);

    _cooker = _layerJson->getSubNode("cooker");
    _stoveOn = _layerJson->getSubButton("button_on");
    _stoveOff = _layerJson->getSubButton("button_off");
    for (auto [button, user] : {std::pair{_stoveOn, "on"}, std::pair{_stoveOff, "off"}}) {
        if (!button) continue;
        // Both buttons share one handler, which tells them apart by this string.
        button->setUserString(user);
        button->setOnClick([this](Node* node, GXTouchEvent* event) { onButtonClick(node, event); });
    }
    if (_stoveOff) _stoveOff->setVisible(true);
    if (_stoveOn) _stoveOn->setVisible(false);

    _fryer = _layerJson->getSubSprite("a001_fryer");
    if (_fryer) {
        _fryer->setClickEffect(false);
        _fryer->setMoveEffect(false);
        // The fryer stays disabled until gotoNextFryStep asks for a stir.
        _fryer->setEnabled(false, true);
        _fryer->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onFryerTouchAble(node, event); });
        _fryer->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onFryerWillMoveTo(node, event); });
        _fryer->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onFryerTouchEnded(node, event); });
    }
    _oilDrops = _layerJson->getSubNode("oilbead");
    _oil = _layerJson->getSubSkeleton("ani_oilcap");
    if (_oil) _oil->setScale(0);

    _tray = _layerJson->getSubLayer("candyhand");
    if (_tray) {
        // The resting place is saved before the tray is parked outside. With the visible right
        // edge at 1000, the tray rests at x = 870 and waits at x = 1300.
        _tray->setPositionX(visibleRight() - kTrayFromRight);
        _tray->saveCurrentPosition();
        _tray->setPositionX(visibleRight() + kTrayAway);
        // The first plate is shown with the three foods, the second with the single portion of
        // noodles that comes before them.
        _plate = _tray->getChildByName("salver");
        _singlePlate = _tray->getChildByName("salver_single");
        for (Node* plate : {_plate, _singlePlate})
            if (plate) plate->setVisible(false);
        for (int n = 1; n <= kPortions; ++n) {
            const size_t i = static_cast<size_t>(n - 1);
            _bowls[i] = _tray->getChildByName(fmt::format("bowl{:02d}", n));
            if (_bowls[i]) _bowls[i]->setVisible(false);
            auto* portion = dynamic_cast<GXSprite*>(_tray->getChildByName(fmt::format("noodle{:02d}", n)));
            _portions[i] = portion;
            if (!portion) continue;
            // Tag 0 is the noodles. Tags 1 to 3 are the foods, and moveVegInOil uses them as the
            // index into _foodModels.
            portion->setTag(n - 1);
            portion->setVisible(false);
            portion->setClickEffect(false);
            portion->setMoveEffect(false);
            // A portion dropped beside the oil goes back to the position and z-order that it has
            // here.
            portion->saveCurrentProperties();
            portion->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onNoodleTouchAble(node, event); });
            portion->setOnWillMoveTo(
                [this](Node* node, GXTouchEvent* event) { return onNoodleWillMoveTo(node, event); });
            portion->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onNoodleTouchEnded(node, event); });
        }
    }

    _bottle = _layerJson->getSubSkeleton("oilbottle");
    if (GXLayer* tips = _layerJson->getSubLayer("ingredientTip")) {
        // The spots are kept as world positions because the pieces become children of the noodles,
        // which have a place and a scale of their own.
        for (int n = 1; n <= kSpots; ++n)
            if (Node* spot = tips->getChildByName(fmt::format("itip{:02d}", n))) _spots.push_back(worldOf(spot));
    }
    if (_fryer) {
        // tipPos belongs to the fryer but the arrow is added to the layout, so the position is
        // converted through world space.
        if (Node* tip = _fryer->getChildByName("tipPos")) {
            _fryerArrow = TipArrowSprite::create(TipArrowSprite::kDefaultPicture,
                                                 _layerJson->convertToNodeSpace(worldOf(tip)), kFryerArrowTurn, 1);
            if (_fryerArrow) {
                _fryerArrow->setName(kFryerArrowName);
                _layerJson->addChild(_fryerArrow, kArrowZ);
            }
        }
    }
    _noodles = _layerJson->getSubSkeleton("noodle");
    if (_noodles) _noodles->setScale(0);
    // The arrow needs both buttons: it takes its place from one and its z-order from the other.
    if (_stoveOn && _stoveOff) {
        _buttonArrow = TipArrowSprite::create(TipArrowSprite::kDefaultPicture,
                                              _stoveOn->getPosition() + kButtonArrowOffset, kButtonArrowTurn, 1);
        if (_buttonArrow) {
            _buttonArrow->setName(kButtonArrowName);
            _buttonArrow->setVisible(false);
            _layerJson->addChild(_buttonArrow, _stoveOff->getLocalZOrder() + 1);
        }
    }
    if (GXLayer* foods = _layerJson->getSubLayer("layer_food")) {
        // Slot 0 stays empty because tag 0 is the noodles: onion goes to slot 1, Gpepper to 2 and
        // beaf to 3. The user string carries the path of the fried picture on to the pieces made
        // from the model.
        for (size_t i = 0; i < kFoodModels.size(); ++i) {
            auto* model = dynamic_cast<GXSprite*>(foods->getChildByName(kFoodModels[i]));
            if (model) model->setUserString(kFriedPictures[i]);
            _foodModels[i + 1] = model;
        }
    }
}

void M050::beginGame() {
    MBase::beginGame();
    // The switch takes touches while the game still slides in; once the stove burns, the arrow would point at a
    // button that does nothing until the end.
    if (_fryStep == -1) playButtonArrowTip(kFirstArrowDelay);
}

void M050::playButtonArrowTip(float delay) {
    if (!_buttonArrow) return;
    // The arrow can be asked for twice in a game, 3 s after the start and again at step 9, so an
    // earlier animation is stopped before the new one begins.
    _buttonArrow->stopTipAni();
    _buttonArrow->setVisible(true);
    _buttonArrow->playTipAni(kArrowNudge, true, delay, kButtonArrowEvery, kArrowTime);
}

void M050::stopButtonArrowTip() {
    if (_buttonArrow) _buttonArrow->stopTipAni();
}

void M050::onButtonClick(Node* node, GXTouchEvent* /*event*/) {
    auto* button = dynamic_cast<GXButton*>(node);
    // A click swaps one button for the other, so it does nothing unless both exist.
    if (!button || !_stoveOn || !_stoveOff) return;
    stopButtonArrowTip();
    if (button->getUserString() == "off") {
        _stoveOff->setVisible(false);
        _stoveOn->setVisible(true);
        playSoundKey(kSwitchSound);
    } else {
        playSoundKey(kSwitchSound);
        _stoveOff->setVisible(true);
        _stoveOn->setVisible(false);
        stopSoundKey(kBoilSound);
    }
    // Disabling both keeps the stove from being turned off during cooking. Step 9 enables the one
    // that is needed again.
    _stoveOff->setEnabled(false, true);
    _stoveOn->setEnabled(false, true);

    // The first click starts the chain at step 0. The click at step 9 ends the game, and it has to
    // stop the smoke, which would repeat for ever.
    if (_fryStep == -1) {
        _fryStep = 0;
        gotoNextFryStep();
    } else if (_fryStep == 9) {
        stopSoundKey(kFireSound);
        stopSoundKey(kSizzleSound);
        stopActionByTag(kTagSmoke);
        raiseComplete();
    }
}

// Starts the work of the step in _fryStep and returns without waiting for it. Whatever completes
// that work, be it a callback, a drop or a stir, moves the chain on.
void M050::gotoNextFryStep() {
    switch (_fryStep) {
        case 0:
            moveInOilBottle(kBottleDelay, [this] {
                _fryStep = 1;
                gotoNextFryStep();
            });
            break;
        case 1:
            if (_plate) _plate->setVisible(false);
            if (_singlePlate) _singlePlate->setVisible(true);
            showPortions(0, 0);
            trayIn(kFirstTrayDelay, false);
            break;
        case 2: trayIn(kSecondTrayDelay, false); break;
        case 3: _fryStep = 4; break;
        case 4:
        case 5:
        case 7:
        case 8:
            // The number goes up before the stir is made, so it already names what follows. From 4
            // the first stir leads to step 5 and the second to step 6, where the last food comes;
            // from 7 two more stirs lead to step 9.
            ++_fryStep;
            if (_fryer) _fryer->setEnabled(true, true);
            if (_fryerArrow) _fryerArrow->playTipAni(kArrowSlideOut, true, 0, kFryerArrowEvery, kArrowTime);
            break;
        case 6:
            // The six pieces of the first two foods turn fried while the tray brings the third
            // food.
            playFoodStates();
            trayIn(kThirdTrayDelay, true);
            break;
        case 9:
            playFoodStates();
            // The last stir has left the fryer disabled, so turning off the stove is what remains
            // to be done.
            if (_stoveOn) _stoveOn->setEnabled(true, true);
            playButtonArrowTip(0);
            break;
        default: break;
    }
}

void M050::showPortions(int from, int to) {
    for (int i = 0; i < kPortions; ++i) {
        // Both ends count: (0, 0) shows the noodles alone and (1, 3) the three foods. A portion
        // already used would appear again if the range held it, so this is meant for filling the
        // tray, not for a tray in use.
        const bool shown = i >= from && i <= to;
        const size_t at = static_cast<size_t>(i);
        if (_portions[at]) _portions[at]->setVisible(shown);
        if (_bowls[at]) _bowls[at]->setVisible(shown);
    }
}

// enableAfter is set for the third visit, because the tray was disabled when the second food went
// into the oil. It takes touches again only once it has arrived.
void M050::trayIn(float delay, bool enableAfter) {
    if (!_tray) return;
    RVCommon::moveInSlaverLayer(_tray, delay, kTrayTime, call([this, enableAfter] {
                                    if (enableAfter) _tray->setEnabled(true, true);
                                }));
}

// Sends the tray to its waiting place and then runs `done`. The last food uses this to ask for the
// next stir only when the tray is gone.
void M050::trayOut(std::function<void()> done) {
    if (!_tray) return;
    RVCommon::moveOutSlaverLayer(_tray, Vec2(visibleRight() + kTrayAway, _tray->getPositionY()), kTrayOutDelay,
                                 kTrayTime, call(std::move(done)));
}

void M050::moveInOilBottle(float delay, std::function<void()> done) {
    if (!_bottle) {
        // Without a bottle the pouring counts as done at once, so the chain goes on.
        if (done) done();
        return;
    }
    const Animation* act = _bottle->getAnimation("aniAct");
    const float pour = act ? act->duration() : 0;
    _bottle->addAnimation("aniIdle", true, 0, 0);
    // This has to come before the sequence is built, because the saved position for the way back
    // is read at that moment.
    _bottle->saveCurrentPosition();
    Node* target = _layerJson->getSubNode("oil_pos");
    const Vec2 over = target ? target->getPosition() : _bottle->getPosition();
    // The oil begins to spread halfway through the pour, and a whole pour length follows before
    // the bottle leaves. With an animation of 2 s, the oil appears 1 s after pouring begins and
    // the bottle goes at 3 s. A missing animation makes both waits zero.
    _bottle->runAction(Sequence::create(
        {DelayTime::create(delay), call([] { playSoundKey(kToolInSound); }),
         Ease::create(MoveTo::create(kBottleMove, over), Easing::BackOut), DelayTime::create(kBottleWait), call([this] {
             playSoundKey(kPourSound);
             _bottle->playAnimation("aniAct", false, 0);
             _bottle->addAnimation("aniIdle", true, 0, 0);
         }),
         DelayTime::create(pour * 0.5f), call([this] {
             playSoundKey(kSizzleSound);
             if (!_oil) return;
             _oil->setVisible(true);
             _oil->runAction(Ease::create(ScaleTo::create(kOilSpread, 1), Easing::QuadOut));
             _oil->playAnimation("aniBoil", true, 0);
         }),
         DelayTime::create(pour), call([] { playSoundKey(kToolOutSound); }),
         Ease::create(MoveTo::create(kBottleMove, _bottle->getSavedPosition()), Easing::BackOut),
         call([done = std::move(done)] {
             if (done) done();
         })}));
}

bool M050::onNoodleTouchAble(Node* node, GXTouchEvent* event) {
    auto* portion = dynamic_cast<GXSprite*>(node);
    if (!portion) return false;
    Interaction::move(portion, kMoveStraight, portion->getParent()->convertTouchToNodeSpace(event->touch), 0, 0, Vec2(),
                      1, nullptr, nullptr);
    // A held portion is disabled. A miss enables it again when it is back in its place, while a
    // hit in the oil leaves it disabled and hidden.
    portion->setEnabled(false, true);
    portion->setLocalZOrder(kHeldZ);
    playSoundKey(kPickSound);
    return true;
}

void M050::onNoodleTouchEnded(Node* node, GXTouchEvent* event) {
    auto* portion = dynamic_cast<GXSprite*>(node);
    if (!portion) return;
    // The finger decides, not the edge of the portion's picture. Without oil each drop is a miss.
    if (!_oil || !GameUtils::isTouchInsideNode(event->touch, _oil, Size(1, 1))) {
        playSoundKey(kBackSound);
        // The z-order is restored only on arrival, so the portion stays above the others on its
        // way back.
        Interaction::move(portion, kMoveEasedSlow, portion->getSavedPosition(), 0, kBackTime, Vec2(), 1, nullptr,
                          call([portion] {
                              portion->restoreSavedZOrder();
                              portion->setEnabled(true, true);
                          }));
        return;
    }
    // Stopping first makes the sound start afresh when two portions follow each other closely.
    stopSoundKey(kFrySound);
    playSoundKey(kFrySound);
    switch (_fryStep) {
        case 1:
            movdNoodleInOil(portion);
            _fryStep = 2;
            gotoNextFryStep();
            break;
        case 2:
            // The child may pick the foods in whatever order: the step only counts them, and the
            // portion's tag tells which food it is.
            moveVegInOil(portion);
            _fryStep = 3;
            break;
        case 3:
            moveVegInOil(portion);
            // One food is still on the tray, and disabling the tray keeps it from being taken
            // before the stirs are done.
            if (_tray) _tray->setEnabled(false, true);
            trayOut(nullptr);
            // The step does not wait for the tray. Its way out takes a delay of 0.5 s and a move
            // of 0.5 s, while the two stirs before its next visit take at least 2 s.
            _fryStep = 4;
            gotoNextFryStep();
            break;
        case 6:
            ++_thirdPieces;
            moveVegInOil(portion);
            trayOut([this] {
                _fryStep = 7;
                gotoNextFryStep();
            });
            break;
        default: break;
    }
}

void M050::movdNoodleInOil(GXSprite* portion) {
    // The portion is only hidden: it keeping a reference to itself, as a mark that it is in the oil, would keep it
    // alive for ever.
    portion->setVisible(false);
    if (!_noodles || !_oil) return;
    _noodles->setVisible(true);
    _noodles->setScale(0);
    _noodles->setPosition(_oil->getPosition());
    _noodles->setLocalZOrder(_oil->getLocalZOrder() + 1);
    // The noodles grow to 0.8 in 0.5 s and begin to change 1 s after that.
    _noodles->runAction(
        Sequence::create({ScaleTo::create(kNoodleGrow, kNoodleScale), DelayTime::create(kNoodleChangeDelay),
                          call([this] { _noodles->playAnimation("aniChange", false, 0); })}));
    // The smoke runs on the game, where onButtonClick can stop it by its tag; the first puff comes
    // after 6 s.
    Action* smoke = RepeatForever::create(
        Sequence::create({DelayTime::create(kSmokeEvery),
                          call([this] { GameUtils::playParticle(_noodles, kSmokeParticle, Vec2(), kSmokeZ, true); })}));
    smoke->setTag(kTagSmoke);
    runAction(smoke);
    if (!_tray) return;
    // The plates and portions are swapped in the callback at the end of the move, when the tray is
    // beyond the right edge and the change cannot be seen.
    _tray->runAction(Sequence::create(
        {MoveTo::create(kTrayTime, Vec2(visibleRight() + kTrayAway, _tray->getPositionY())), call([this] {
             if (_plate) _plate->setVisible(true);
             if (_singlePlate) _singlePlate->setVisible(false);
             showPortions(1, kPortions - 1);
         })}));
}

// Hides the dropped portion and scatters three pieces of its food over the noodles. Each piece
// gets a twin with the fried picture, which playFoodStates fades in later.
void M050::moveVegInOil(GXSprite* portion) {
    GXUtils::randomize();
    // Shuffles the list from its end, swapping each place with a random one at or before it, so
    // that the first three spots are a random choice among those left.
    for (size_t i = _spots.size(); i > 1; --i)
        std::swap(_spots[i - 1], _spots[static_cast<size_t>(GXUtils::randomInt(static_cast<long>(i)))]);
    portion->setVisible(false);
    const size_t food = static_cast<size_t>(portion->getTag());
    GXSprite* model = food < _foodModels.size() ? _foodModels[food] : nullptr;
    if (!model || !_noodles) return;
    const size_t count = std::min<size_t>(kPiecesPerFood, _spots.size());
    for (size_t i = 0; i < count; ++i) {
        auto* piece = dynamic_cast<GXSprite*>(model->cloneToNode(_noodles, kPieceZ, false, true)->nodeInstance());
        if (!piece) continue;
        piece->setVisible(true);
        piece->setOpacity(0);
        piece->setUserString(model->getUserString());
        piece->setScale(model->getScale());
        piece->setRotation(static_cast<float>(GXUtils::randomInt(kFullTurn)));
        // The noodles' scale counts here: at 0.8, a distance of 80 in the world is 100 in their
        // own space.
        piece->setPosition(_noodles->convertToNodeSpace(_spots[i]));
        // The twin is cloned only after the piece has its place, turn, scale and zero opacity, as
        // none of these is set on the twin again. It lies one z-order above the piece.
        auto* fried = dynamic_cast<GXSprite*>(
            piece->cloneToNode(_noodles, piece->getLocalZOrder() + 1, false, true)->nodeInstance());
        if (fried) {
            fried->loadSpriteTexture(model->getUserString().c_str(), false, true);
            // playFoodStates finds the twin through this reference.
            piece->setUserRef(fried);
        }
        piece->runAction(FadeIn::create(kPieceFade));
        _pieces.push_back(piece);
    }
    // Spots in use are removed so that a later food cannot land on them: nine become six, then
    // three, then none.
    _spots.erase(_spots.begin(), _spots.begin() + static_cast<long>(count));
}

bool M050::onFryerTouchAble(Node* /*node*/, GXTouchEvent* /*event*/) { return _stirReady; }

bool M050::onFryerWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    // stir disables the fryer, so further moves of the same swipe do nothing. An offset of exactly
    // 15 is not enough.
    if (_fryer && _fryer->isEnabled() && event->offset.y > kStirSwipe) stir();
    return false;
}

void M050::stir() {
    _stirReady = false;
    _fryer->setEnabled(false, true);
    if (_fryerArrow) _fryerArrow->stopTipAni();
    playSoundKey(kStirSound);
    playSoundKey(kStirSound2);
    if (_noodles) {
        _noodles->playAnimation("aniStir", false, 0);
        // The children include the fried twins, so a piece and its twin rise and fall together.
        // The scale is read before the toss because it is what each returns to: a piece at 0.5
        // grows to 0.65 and goes back to 0.5.
        for (Node* piece : _noodles->getChildren()) {
            const float scale = piece->getScale();
            piece->runAction(Sequence::create(
                {Ease::create(Spawn::create({MoveBy::create(kStirTime, kStirToss),
                                             ScaleTo::create(kStirTime, scale * kStirScale)}),
                              Easing::RateOut),
                 DelayTime::create(kStirRest),
                 Ease::create(Spawn::create({MoveBy::create(kStirTime, -kStirToss), ScaleTo::create(kStirTime, scale)}),
                              Easing::RateIn)}));
        }
    }
    // The fryer and the oil rest at scale 1, so they can return to a fixed value; the pieces
    // cannot.
    for (Node* bounced : {static_cast<Node*>(_fryer), static_cast<Node*>(_oil)}) {
        if (!bounced) continue;
        bounced->runAction(
            Sequence::create({ScaleTo::create(kFryerBounce, kStirScale), ScaleTo::create(kFryerBounce, 1)}));
    }
    runAction(Sequence::create({DelayTime::create(kStirReadyAfter), call([this] {
                                    // The flag is set before the next step enables the fryer,
                                    // because onFryerTouchAble refuses touches while it is false.
                                    _stirReady = true;
                                    gotoNextFryStep();
                                })}));
}

// Fades each piece that is not yet fried into its twin. The first call, at step 6, changes six
// pieces; at step 9 the mark in the user string leaves just the three of the last food to change.
void M050::playFoodStates() {
    for (GXSprite* piece : _pieces) {
        if (piece->getUserString() == kFried) continue;
        piece->setUserString(kFried);
        if (auto* fried = dynamic_cast<Node*>(piece->getUserRef()))
            fried->runAction(Sequence::create({DelayTime::create(kFriedDelay), FadeIn::create(kFriedFade)}));
        // Both fades wait 1 s and last 0.5 s, so the raw picture goes as the fried one comes.
        piece->runAction(Sequence::create({DelayTime::create(kFriedDelay), FadeOut::create(kFriedFade)}));
    }
}

}  // namespace marevo

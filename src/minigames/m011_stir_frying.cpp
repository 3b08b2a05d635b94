/*
 * Plays one stir-fry round on a stove, from lighting it to switching it off. Lighting it pours the
 * oil, and then a moving bar sets the pace: it calls moveInItem when a step's window opens and
 * moveOutItem when the window closes. Between the two, the touch handlers only record the result
 * in _stepDone and _stepInTime; the closing window gives the points for a food and, through
 * returnBoard, calls prepareNextStep. _currentStep indexes _stepFoods, and _dueFood holds the food
 * wanted now, or -1 when there is none. That -1 is what lets the stove be switched off, which ends
 * the round.
 */
#include "minigames/m011_stir_frying.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/touch.h"
#include "engine/nodes/particle_system.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_button.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/mg_widget.h"
#include "minigames/base/stove_switch.h"

#include <algorithm>
#include <string>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m011.json";
constexpr int kStep = 11;
// Food ids run from 0 to this one and index _foods directly, so an id from the script has to be
// checked against it first.
constexpr int kLastFood = kFoodCount - 1;

// Points of a step.
constexpr int kScoreInTime = 20;
// A food step that is missed still earns these points, so a food gives either 10 or 20.
constexpr int kScoreMissed = 10;
// For a stir step whose count was begun but not finished when the window closes; with no stir at
// all it is kScoreNoStirs.
constexpr int kScoreSomeStirs = 15;
constexpr int kScoreNoStirs = 10;

constexpr int kBarZ = 10;
// Among siblings, a food in the hand (10001) is drawn over a pouring copy (10000) and under the
// hint (10002).
constexpr int kHeldZ = 10001;
constexpr int kHintZ = 10002;
constexpr int kPourZ = 10000;
constexpr float kHeldScale = 1.1f;

// The stove, the oil and the bar.
constexpr float kOilDelay = 1;
constexpr float kBottleMove = 0.5f;
constexpr float kBottleWait = 0.5f;
constexpr float kOilHeat = 3;
constexpr float kOilStartScale = 0.6f;
constexpr float kOilSpread = 5;
constexpr float kOilSpreadScale = 1.5f;
constexpr uint8_t kOilSpreadOpacity = 127;
constexpr float kStoveVolume = 0.5f;
constexpr float kBarMove = 0.5f;

// The board of plates and the foods on it.
constexpr float kBoardIn = 0.5f;
constexpr float kBoardBack = 0.2f;
constexpr float kBackToPlate = 0.3f;
constexpr float kBackHome = 0.5f;
constexpr float kBottleSuccessDelay = 1;
// Marks the delayed praise for a bottle, so that moveOutItem can find and cancel it.
constexpr int kTagBottleSuccess = 1662;

// Bottles pour from above the wok; the shaker shakes.
constexpr float kPourMove = 0.5f;
constexpr float kPourWait = 0.5f;
constexpr float kPourAfter = 0.5f;
constexpr float kShakerTurn = -120;
constexpr float kShakerTurnTime = 0.2f;
constexpr int kShakes = 5;
constexpr float kShakeTime = 0.1f;
constexpr float kShakeDrop = 10;
constexpr float kSaltTurn = 120;
constexpr int kSaltZ = 99999;

constexpr const char* kStoveSound = "P010:005";

// A food's group decides how it goes into the wok.
enum class Group { Pieces, Bottle, Curry, Stir };

// An id without a case of its own counts as Pieces, and so does -1, the value for no due food.
Group groupOf(int food) {
    switch (food) {
        case 1:
        case 3:
        case 4:
        case 10: return Group::Bottle;
        case 8: return Group::Curry;
        case kStirFood: return Group::Stir;
        default: return Group::Pieces;
    }
}

// Bottles that stand on the board without a plate.
bool standsAlone(int food) { return food == 1 || food == 4 || food == 10; }

// The corner is in world coordinates; callers convert it to the space of the node they place.
Vec2 visibleRightTop() {
    const Director& director = Director::instance();
    return director.getVisibleOrigin() + Vec2(director.getVisibleSize().width, director.getVisibleSize().height);
}

// Gives 0 for a missing skeleton or animation, so a sequence built from these lengths still runs
// and merely loses that wait.
float skeletonLength(GXSkeletonAnimation* skeleton, const char* animation) {
    const Animation* found = skeleton ? skeleton->getAnimation(animation) : nullptr;
    return found ? found->duration() : 0;
}

}  // namespace

M011::M011(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(kStep)) {}

// Loads the layout, wires up the touches and turns the dish's script into steps. Whatever is moved
// later has its properties saved here first, because the way back goes through getSavedPosition.
// Without the layout it returns before anything else is set up.
void M011::initGame() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson, 0);

    _oilBottle = _layerJson->getSubSkeleton("oil_bottle");
    if (_oilBottle) _oilBottle->saveCurrentProperties();
    _wokOil = _layerJson->getSubSkeleton(" wok_oil");
    if (_wokOil) {
        _wokOil->setVisible(false);
        _wokOil->setScale(kOilStartScale);
    }
    _missTip = _layerJson->getSubSkeleton("hint_wrong");
    if (_missTip) {
        _missTip->setGlobalZOrder(1);
        _missTip->setVisible(false);
    }
    _anchovy = _layerJson->getSubSprite("anchovy");

    // The id is both the index in _foods and the user tag, from which the touch handlers read it
    // back. A food missing from the layout leaves a null entry, so loops over _foods have to test
    // for it. Touches stay off until the board has slid in.
    for (int id = 0; id <= kLastFood; ++id) {
        GXSprite* food = _layerJson->getSubSprite("Food" + std::to_string(id));
        _foods[id] = food;
        if (!food) continue;
        food->saveCurrentProperties();
        food->setUserTag(static_cast<float>(id));
        food->noClickMoveEffect();
        food->setMoveAble(true);
        food->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return toolTouchAble(node, event); });
        food->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return toolTouchMove(node, event); });
        food->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { toolTouchEnd(node, event); });
        food->setEnabled(false, true);
    }

    // Three lists come out of the script. The bar entries and _stepFoods grow together, so entry n
    // of the bar belongs to step n; a skipped line is left out of both. _stirTargets has an entry
    // only for records whose extra is not -1, and is therefore counted by _stirStepsDone and not
    // by _currentStep.
    std::vector<sProgressData> entries;
    for (const sFoodData& record : getFoodDataFormTXT(_gameType)) {
        // A line that names no food of the game would leave a step that nothing can do.
        if (record.foodId < 0 || record.foodId > kLastFood) {
            logError("game/text/m011_{}.txt: food {} is not one of 0 to {}; the line is skipped", _gameType,
                     record.foodId, kLastFood);
            continue;
        }
        GXSprite* icon = _layerJson->getSubSprite("Foodicon" + std::to_string(record.foodId));
        entries.push_back({record.start, record.length, icon, 0, 0});
        _stepFoods.push_back(record.foodId);
        if (record.extra != -1) _stirTargets.push_back(record.extra);
    }
    _progress = ProgressMusic::create(entries);
    if (_progress) {
        const Size size = _layerJson->getContentSize();
        // The bar waits above the top edge of the layout, its own height further up, until
        // beginProgress moves it to its place.
        _progress->setPosition(Vec2(size.width / 2, size.height + _progress->getHeight()));
        _layerJson->addChild(_progress, kBarZ);
        _progress->setMoveInGreatCallback([this] { moveInItem(); });
        _progress->setMoveOutGreatCallback([this] { moveOutItem(); });
    }

    _currentStep = 0;
    // A script without usable lines starts at -1, the same state as after the last step;
    // beginProgress then goes straight to afterLastStep.
    _dueFood = _stepFoods.empty() ? -1 : _stepFoods.front();

    _board = _layerJson->getSubNode("salverLayer");
    if (GXBase* board = GXBase::convertToGXBase(_board)) board->saveCurrentProperties();
    // A plate missing from the layout is left out, so _plates may hold fewer than three.
    for (int n = 1; n <= 3; ++n) {
        GXSprite* plate = _layerJson->getSubSprite("ware_0" + std::to_string(n));
        if (!plate) continue;
        plate->saveCurrentProperties();
        _plates.push_back(plate);
    }
    _wokRect = _layerJson->getSubNode("wok_rect");

    _truner = _layerJson->getSubSprite("truner");
    if (_truner) {
        // The turner's parent is what moveOutItem moves back when a stir step ends, so its place
        // is saved as well as the turner's own.
        if (GXBase* holder = GXBase::convertToGXBase(_truner->getParent())) holder->saveCurrentProperties();
        _truner->saveCurrentProperties();
        _truner->noClickMoveEffect();
        _truner->setMoveAble(true);
        _truner->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onTrunerTouchBegin(node, event); });
        _truner->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onTrunerTouchMove(node, event); });
        _truner->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onTrunerTouchEnded(node, event); });
    }

    // Both stove buttons share one handler, which tells them apart by their user string.
    _stove = StoveSwitch::find(_layerJson, [this](Node* node, GXTouchEvent* event) { onButtonClick(node, event); });
    _buttonOn = _stove.on;
    _buttonOff = _stove.off;
    initHint();
    scheduleUpdate();
}

void M011::initHint() {
    _hint = _layerJson->getSubSkeleton("hint");
    if (!_hint) return;
    _hint->setLocalZOrder(kHintZ);
    _hint->setVisible(false);
}

void M011::beginGame() {
    MBase::beginGame();
    addEdgeBox();
    // The switch takes touches while the game still slides in; once the stove burns, the arrow has nothing to show.
    if (!_stoveLit) playButtonArrowTip(1);
}

void M011::setFoodsEnabled(bool enabled) {
    for (GXSprite* food : _foods)
        if (food) food->setEnabled(enabled, true);
}

// Null for an id out of range, -1 included, and for a food the layout lacks.
GXSprite* M011::foodSprite(int id) const { return id >= 0 && id <= kLastFood ? _foods[id] : nullptr; }

// The finger decides, not the food's picture: the touch point has to lie in the wok area. Without
// an area or a touch the answer is no.
bool M011::isInsideWok(const Touch* touch) const {
    auto* area = dynamic_cast<GXBase*>(_wokRect);
    return area && touch && area->getContentRectInWorld().contains(touch->getLocation());
}

// The button marked "off" is the one shown while the stove is cold, and pressing it lights the
// stove. The one marked "on" puts the fire out and ends the game, but only once no food is due.
void M011::onButtonClick(Node* node, GXTouchEvent* /*event*/) {
    auto* button = dynamic_cast<GXButton*>(node);
    if (!button) return;
    if (button->getUserString() == "off") {
        _stoveLit = true;
        stopButtonArrowTip();
        playSoundKey("Other:009");
        _buttonOff->setVisible(false);
        _buttonOn->setVisible(true);
        // The burning switch is shown but takes no touches until afterLastStep enables it, so the
        // stove can't be put out in the middle of the dish.
        _buttonOn->setEnabled(false, true);
        runAction(Sequence::create({DelayTime::create(kOilDelay), CallFunc::create([this] { beginOil(); })}));
        return;
    }
    if (button->getUserString() != "on" || _dueFood != -1 || _ended) return;
    stopButtonArrowTip();
    playSoundKey("Other:009");
    _buttonOff->setVisible(true);
    _buttonOn->setVisible(false);
    _buttonOn->setEnabled(false, true);
    endGame();
}

// Pours the oil, heats it and then starts the bar, all on one sequence run by the bottle. If the
// bottle or the oil is missing from the layout, the bar starts at once, so the round still goes
// on.
void M011::beginOil() {
    playSoundKey("Common:toolIn");
    if (!_oilBottle || !_wokOil) {
        beginProgress();
        return;
    }
    const float pour = skeletonLength(_oilBottle, "aniAct");
    Node* place = _layerJson->getSubNode("oil_pos");
    const Vec2 target = place ? place->getPosition() : _oilBottle->getPosition();
    GXSkeletonAnimation* bottle = _oilBottle;
    _oilBottle->addAnimation("aniIdle", true, 0, 0);
    auto pourOil = CallFunc::create([bottle] {
        bottle->playAnimation("aniAct", false, 0);
        bottle->addAnimation("aniIdle", true, 0, 0);
    });
    auto oilShows = CallFunc::create([this] {
        _wokOil->setVisible(true);
        _wokOil->playAnimation("aniBoil", true, 0);
        _wokOil->runAction(Ease::create(ScaleTo::create(kOilHeat, 1), Easing::QuadOut));
        if (Node* smoke = _layerJson->getSubNode("smoke05Pos"))
            GameUtils::onPlayParticle(_layerJson, "smoke05", smoke->getPosition(), "smoke05", smoke->getLocalZOrder());
        playSoundKey("Other:011");
        playSoundKey(kStoveSound);
        Common::sound.setVolumeFadeTo(kStoveSound, 0, kStoveVolume, 0, false);
    });
    // The way back runs as an action of its own, so the sequence goes on counting towards
    // oilSpreads while the bottle moves.
    auto bottleBack = CallFunc::create([bottle] {
        playSoundKey("Common:006");
        bottle->runAction(Ease::create(MoveTo::create(kBottleMove, bottle->getSavedPosition()), Easing::BackOut));
    });
    // The oil goes on spreading and fading to about half opacity for five seconds while the bar is
    // already on its way.
    auto oilSpreads = CallFunc::create([this] {
        _wokOil->runAction(Spawn::create(
            {ScaleTo::create(kOilSpread, kOilSpreadScale), FadeTo::create(kOilSpread, kOilSpreadOpacity)}));
        beginProgress();
    });
    // The last wait fills up the heating time. With a pour of 2 s the bottle arrives and waits
    // until 1 s, the oil shows at 2 s, the bottle leaves at 4 s, and after 3 - 2 = 1 s more the
    // bar starts at 5 s, just as the oil has finished its 3 s of growing. A pour longer than 3 s
    // would make this wait negative, hence the max.
    _oilBottle->runAction(Sequence::create({
        Ease::create(MoveTo::create(kBottleMove, target), Easing::BackOut),
        DelayTime::create(kBottleWait),
        pourOil,
        DelayTime::create(pour / 2),
        oilShows,
        DelayTime::create(pour),
        bottleBack,
        DelayTime::create(std::max(0.f, kOilHeat - pour)),
        oilSpreads,
    }));
}

// Slides the bar in and lets it run only once it has arrived. The first plates are laid meanwhile,
// while the board is still away, so they are ready before the first window brings it in.
void M011::beginProgress() {
    if (_progress) {
        Node* place = _layerJson->getSubNode("bar_pos");
        const Vec2 target = place ? place->getPosition() : _progress->getPosition();
        ProgressMusic* bar = _progress;
        _progress->runAction(Sequence::create({Ease::create(MoveTo::create(kBarMove, target), Easing::QuadOut),
                                               CallFunc::create([bar] { bar->beginMove(); })}));
    }
    if (_gameType == 20) {
        // One below the turner's layer, so the turner is drawn over the fish.
        const int below = [this] {
            Node* layer = _layerJson->getSubNode("trunerLayer");
            return layer ? layer->getLocalZOrder() - 1 : 0;
        }();
        for (int i = 0; _anchovy && _world && i < g_fishNum; ++i) {
            GXSprite* fish = GXSprite::create(_anchovy->getSpriteFileName().c_str());
            if (!fish) break;
            fish->setPosition(_wokRect ? _wokRect->getPosition() : _anchovy->getPosition());
            _layerJson->addChild(fish, below);
            std::vector<std::vector<Vec2>> outline;
            GameUtils::getPhysicalVec2WithFile("game/physicsBody/fish.plist", outline);
            // The body follows the first outline of the file; if none could be read, a circle half
            // as wide as the picture stands in for it.
            PhysicsBody* body = outline.empty() ? PhysicsBody::createCircle(fish->getContentSize().width / 2)
                                                : PhysicsBody::createPolygon(outline.front());
            if (!body) continue;
            for (const auto& shape : body->getShapes()) {
                shape->setDensity(0.9f);
                shape->setRestitution(0);
                shape->setFriction(0.9f);
            }
            body->setLinearDamping(0.9f);
            body->setAngularDamping(0.8f);
            body->setMass(10);
            body->setTag(1);
            body->setCategoryBitmask(17);
            body->setCollisionBitmask(17);
            body->setVelocity(GameUtils::randomPostion(30, 50));
            setPhysicsBody(fish, body);
            fish->setTag(1);
            _fish.push_back(fish);
        }
        changeFishState();
    }
    // With no steps there is no window to wait for, so the switch is freed right away.
    if (_stepFoods.empty()) {
        afterLastStep();
        return;
    }
    randomWareFood();
}

// Lays the due food and up to two other foods of this dish on the plates. The stir step has no
// picture to lay and is kept out of the others.
void M011::randomWareFood() {
    std::vector<int> others;
    for (int id : _stepFoods)
        if (id != _dueFood && id != kStirFood) others.push_back(id);
    // The generator's own shuffle, so that a seeded run lays the same plates.
    for (size_t i = others.size(); i > 1; --i)
        std::swap(others[i - 1], others[static_cast<size_t>(GXUtils::randomInt(static_cast<long>(i)))]);
    // The due food goes in first, so the cut to three can't drop it, and the second shuffle then
    // hides its place. With steps 1, 8, 4, 10 and 8 due, the others may come out as 10, 1, 4; laid
    // becomes 8, 10, 1, and these are mixed again.
    std::vector<int> laid{_dueFood};
    for (size_t i = 0; i < others.size() && laid.size() < 3; ++i) laid.push_back(others[i]);
    for (size_t i = laid.size(); i > 1; --i)
        std::swap(laid[i - 1], laid[static_cast<size_t>(GXUtils::randomInt(static_cast<long>(i)))]);

    for (GXSprite* plate : _plates) plate->setVisible(false);
    for (size_t i = 0; i < laid.size() && i < _plates.size(); ++i) {
        GXSprite* food = foodSprite(laid[i]);
        if (!food) continue;
        GXSprite* plate = _plates[i];
        food->setScale(1);
        food->followNode(plate, Vec2(), false, false);
        // moveOutSprite reads the plate from here to put a dropped food back on it. A bottle that
        // stands alone follows its plate too, but the plate stays hidden and only gives the place.
        food->setUserRef(plate);
        if (!standsAlone(laid[i])) plate->setVisible(true);
    }
}

// Called by the bar when a window opens. A stir step brings in the turner and shows the number of
// stirs; for another step the board slides in.
void M011::moveInItem() {
    if (_dueFood == kStirFood) {
        _layerJson->playAnimation("trunerIn", true, false, nullptr, nullptr);
        // Stir step n takes the nth target of the script. If the script gave fewer targets than
        // stir steps, one stir is enough.
        _stirsRemaining = static_cast<size_t>(_stirStepsDone) < _stirTargets.size()
                              ? _stirTargets[static_cast<size_t>(_stirStepsDone)]
                              : 1;
        if (_progress) _progress->showNum(_stirsRemaining);
        return;
    }
    if (!_board) return;
    // The board stops with its position at the right edge of the visible area, whatever the
    // screen's width. The edge is a world point and has to be brought into the parent's space; the
    // height stays as it is.
    const float right = _board->getParent()->convertToNodeSpace(visibleRightTop()).x;
    _board->stopAllActions();
    // The foods take touches only once the board stands still.
    _board->runAction(Sequence::create({MoveTo::create(kBoardIn, Vec2(right, _board->getPositionY())),
                                        CallFunc::create([this] { setFoodsEnabled(true); })}));
}

// Lifts the food off its plate. From here until toolTouchEnd, _foodInHand and _foodTouch are set,
// which lets endHeldFood end the drag when the window closes.
bool M011::toolTouchAble(Node* node, GXTouchEvent* event) {
    auto* food = dynamic_cast<GXSprite*>(node);
    if (!food) return false;
    food->setLocalZOrder(kHeldZ);
    food->followNode(nullptr, Vec2(), false, false);
    food->setScale(kHeldScale);
    // The tag notes the step in which the food was lifted; moveOutSprite compares it with the
    // current step to choose the way back.
    food->setTag(_currentStep);
    // Kept in world space, because the food's parent may have moved by the time of the release;
    // toolTouchEnd converts it back.
    _pickUp = food->getParent()->convertToWorldSpace(food->getPosition());
    _pickUpFood = food;
    _foodInHand = food;
    _foodTouch = event->touch;
    switch (groupOf(_dueFood)) {
        case Group::Pieces:
        case Group::Curry: playSoundKey("Common:002"); break;
        case Group::Bottle: playSoundKey("Common:000"); break;
        case Group::Stir: break;
    }
    return true;
}

// The due bottle doesn't wait for the finger to lift: as soon as the touch is over the wok it is
// ended here, and toolTouchEnd starts the pour. Other foods are dragged on until they are let go.
bool M011::toolTouchMove(Node* node, GXTouchEvent* event) {
    auto* food = dynamic_cast<GXSprite*>(node);
    if (food && isInsideWok(event->touch) && static_cast<int>(food->getUserTag()) == _dueFood &&
        groupOf(_dueFood) == Group::Bottle) {
        food->endThisTouch(event->touch);
        return false;
    }
    return true;
}

// Decides what a released food does. The due food over the wok completes the step, and any other
// release sends the food back. A food whose window has just closed is dealt with first, since
// moveOutItem has already given the points for it.
void M011::toolTouchEnd(Node* node, GXTouchEvent* event) {
    auto* food = dynamic_cast<GXSprite*>(node);
    if (!food) return;
    const int id = static_cast<int>(food->getUserTag());
    const Vec2 back = _pickUpFood == food ? food->getParent()->convertToNodeSpace(_pickUp) : food->getSavedPosition();
    if (_foodInHand == food) {
        _foodInHand = nullptr;
        _foodTouch = nullptr;
    }
    const bool inWok = isInsideWok(event->touch);
    // Once a step is done, no further food counts as due, so one step can't be completed twice.
    const bool due = id == _dueFood && !_stepDone && groupOf(id) != Group::Stir;
    if (_closingFood == food) {
        _closingFood = nullptr;
        // The window has closed and scored: a bottle over the wok still pours, anything else only goes back.
        if (inWok && due && groupOf(id) == Group::Bottle) {
            _stepDone = true;
            pourBottle(food);
        } else {
            moveOutSprite(food, back);
        }
        return;
    }
    if (!inWok || !due) {
        // Only a release over the wok counts as a mistake; a food let go elsewhere just returns.
        if (inWok && _progress) _progress->badOperate();
        moveOutSprite(food, back);
        return;
    }
    _stepDone = true;
    switch (groupOf(id)) {
        case Group::Pieces:
            food->stopAllActions();
            food->setPosition(food->getSavedPosition());
            food->restoreSavedZOrder();
            // It takes the index of the step, not the food's id. The dragged picture itself is
            // already home by now.
            addFoodInPhysicsWorld(_currentStep);
            break;
        case Group::Bottle: pourBottle(food); break;
        case Group::Curry:
            food->stopAllActions();
            food->setPosition(food->getSavedPosition());
            food->restoreSavedZOrder();
            playSoundKey("P020:010");
            changeCookedPieces(3);
            addFood8InPhysicsWorld();
            break;
        case Group::Stir: break;
    }
    stepSucceeded(groupOf(id) == Group::Bottle);
}

// Praises a food that came in time and sends the board away. It neither adds points nor moves on
// to the next step; both wait for the bar to close the window in moveOutItem.
void M011::stepSucceeded(bool late) {
    setFoodsEnabled(false);
    playSoundKey("Common:001");
    if (auto* board = dynamic_cast<GXBase*>(_board)) {
        _board->stopAllActions();
        _board->runAction(MoveTo::create(kBoardBack, board->getSavedPosition()));
    }
    auto praise = [this] {
        if (_progress) _progress->niceOperate();
        showHint(3);
    };
    if (late) {
        // For a bottle the praise comes a second later, when the pour can be seen. If the window
        // closes before that, moveOutItem cancels it.
        Action* delayed = Sequence::create({DelayTime::create(kBottleSuccessDelay), CallFunc::create(praise)});
        delayed->setTag(kTagBottleSuccess);
        _layerJson->runAction(delayed);
    } else {
        praise();
    }
    // Set at once, even when the praise is still waiting. A bottle poured 0.4 s before the window
    // closes loses its praise but still earns the full 20 points.
    _stepInTime = true;
}

// The food itself goes home at once and a copy of its skeleton does the pouring, so laying the
// next plates can't disturb it. The copy removes itself at the end of its sequence. A food without
// a skeleton child is a shaker.
void M011::pourBottle(GXSprite* food) {
    const int id = static_cast<int>(food->getUserTag());
    auto* spine = dynamic_cast<GXSkeletonAnimation*>(food->getChildByName("KPSpine"));
    food->stopAllActions();
    food->setPosition(food->getSavedPosition());
    food->setScale(1);
    food->restoreSavedZOrder();
    if (!spine) {
        shakeShaker(food);
        return;
    }
    GXBase* copy = spine->cloneToNode(_layerJson, kPourZ, false, true);
    auto* bottle = copy ? dynamic_cast<GXSkeletonAnimation*>(copy->nodeInstance()) : nullptr;
    if (!bottle) return;
    bottle->setVisible(true);
    if (id == 1) bottle->skeleton().setSkin("sambal");
    if (id == 4) bottle->skeleton().setSkin("brownsugar");
    const Vec2 wok = _wokRect ? _wokRect->getPosition() : bottle->getPosition();
    // The waits in the sequence below are taken from the animations, so a longer pour in the
    // skeleton file needs no change here.
    const float tilt = skeletonLength(bottle, "aniAct_01") + skeletonLength(bottle, "aniAct_02");
    const float rightUp = skeletonLength(bottle, "aniAct_03");
    const char* sound = id == 1 ? "P020:010" : id == 4 ? "P020:011" : "Other:011";
    Node* unit = _layerJson->getSubNode("unitLayer");
    const Vec2 away = unit ? unit->getPosition() : bottle->getPosition();
    auto pour = CallFunc::create([this, bottle, tilt, sound] {
        bottle->playAnimation("aniAct_01", false, 0);
        bottle->addAnimation("aniAct_02", false, 0, 0);
        bottle->slotFadeOut("p_sambal", tilt);
        Node* layer = _layerJson->getSubNode("trunerLayer");
        GameUtils::playParticle(_wokRect ? _wokRect : bottle, "particles/smoke06.plist", Vec2(),
                                layer ? layer->getLocalZOrder() + 1 : 0, false);
        playSoundKey(sound);
    });
    auto upright = CallFunc::create([bottle] { bottle->playAnimation("aniAct_03", false, 0); });
    // The pieces in the wok change only after the bottle is upright again. This happens for foods
    // 1 and 10; food 4 leaves them as they are.
    auto cooked = CallFunc::create([this, id] {
        if (id == 1) changeCookedPieces(3, true);
        if (id == 10) changeCookedPieces(4);
    });
    bottle->runAction(Sequence::create({MoveTo::create(kPourMove, wok), DelayTime::create(kPourWait), pour,
                                        DelayTime::create(tilt), upright, DelayTime::create(rightUp + kPourAfter),
                                        cooked, MoveTo::create(kPourMove, away), RemoveSelf::create()}));
}

// Like pourBottle, this works on a copy that removes itself, here a copy of the whole food.
void M011::shakeShaker(GXSprite* food) {
    GXBase* copy = food->cloneToNode(_layerJson, kPourZ, false, true);
    if (!copy) return;
    Node* shaker = copy->nodeInstance();
    shaker->setVisible(true);
    const Vec2 wok = _wokRect ? _wokRect->getPosition() : shaker->getPosition();
    Node* unit = _layerJson->getSubNode("unitLayer");
    const Vec2 away = unit ? unit->getPosition() : shaker->getPosition();
    // Each shake goes 10 down and 10 up again, so the shaker ends where it began; five of them at
    // 0.2 s take one second.
    auto shake = Repeat::create(Sequence::create({MoveBy::create(kShakeTime, Vec2(0, -kShakeDrop)),
                                                  MoveBy::create(kShakeTime, Vec2(0, kShakeDrop))}),
                                kShakes);
    shaker->runAction(Sequence::create({MoveTo::create(kPourMove, wok), RotateTo::create(kShakerTurnTime, kShakerTurn),
                                        CallFunc::create([this, shaker] {
                                            playSoundKey("P010:002");
                                            playSaltParticle(shaker);
                                        }),
                                        shake, MoveTo::create(kPourMove, away), RemoveSelf::create()}));
}

void M011::playSaltParticle(Node* shaker) {
    // The salt is the shaker's own child, beside the place it pours from: one at a time.
    Node* place = shaker->getChildByName("particle_pos");
    if (!place || shaker->getChildByName("salt")) return;
    ParticleSystem* salt = GameUtils::playParticle(place, "particles/salt.plist", Vec2(), kSaltZ, false);
    if (!salt) return;
    // The shaker hangs upside down: the salt falls the other way round in its space.
    salt->setName("salt");
    salt->setRotation(kSaltTurn);
}

// Sends a released food back. If it was lifted in the current step it returns to where it was
// picked up and onto its plate; if that step is over, it goes to its saved home. It takes no
// touches on the way.
void M011::moveOutSprite(GXSprite* food, Vec2 back) {
    food->setEnabled(false, true);
    food->stopAllActions();
    if (food->getTag() == _currentStep) {
        const int step = _currentStep;
        food->runAction(
            Sequence::create({Spawn::create({MoveTo::create(kBackToPlate, back), ScaleTo::create(kBackToPlate, 1)}),
                              CallFunc::create([this, food, step] {
                                  if (step != _currentStep) {
                                      food->runAction(MoveTo::create(kBackToPlate, food->getSavedPosition()));
                                      return;
                                  }
                                  food->restoreSavedZOrder();
                                  // If the step was completed meanwhile, the food stays disabled.
                                  food->setEnabled(!_stepDone, true);
                                  if (auto* plate = dynamic_cast<Node*>(food->getUserRef()))
                                      food->followNode(plate, Vec2(), false, false);
                              })}));
        return;
    }
    food->runAction(Sequence::create({MoveTo::create(kBackHome, food->getSavedPosition()), CallFunc::create([food] {
                                          food->setScale(1);
                                          food->setEnabled(true, true);
                                          food->restoreSavedZOrder();
                                      })}));
}

// Called by the bar when a window closes, whether or not the step was done. It gives the points,
// sends the board or the turner away, shows the miss and ends a drag still under way. The step
// index changes only later, in prepareNextStep, so the whole method still works on the closing
// step.
void M011::moveOutItem() {
    _layerJson->stopActionByTag(kTagBottleSuccess);
    const int step = _currentStep;
    if (_dueFood == kStirFood) {
        if (_progress) _progress->hideNum();
        ++_stirStepsDone;
        if (auto* holder = GXBase::convertToGXBase(_truner ? _truner->getParent() : nullptr))
            holder->nodeInstance()->runAction(MoveTo::create(kBoardIn, holder->getSavedPosition()));
        if (auto* touch = _truner ? dynamic_cast<Touch*>(_truner->getUserRef()) : nullptr) {
            // Holds the touch while the user ref is cleared, as it is still needed to end the drag
            // on the next line but one.
            RefPtr<Touch> held(touch);
            _truner->setUserRef(nullptr);
            _truner->endThisTouch(held.get());
            // This scores a turner still held when the window closes: no stirs left gives 20, some
            // stirs made gives 15 and a hint, none gives 10. In the last case _stepDone stays
            // false, so the miss below is shown too.
            if (_stirsRemaining <= 0) {
                addScore(kScoreInTime);
                _stepDone = true;
            } else if (_stirsMade == 0) {
                addScore(kScoreNoStirs);
            } else {
                addScore(kScoreSomeStirs);
                _stepDone = true;
                showHint(2);
            }
        }
        _stirsMade = 0;
    } else {
        addScore(_stepInTime ? kScoreInTime : kScoreMissed);
    }
    setFoodsEnabled(false);
    returnBoard();
    if (!_stepDone) {
        playSoundKey("Common:004");
        if (_missTip) {
            _missTip->setVisible(true);
            _missTip->playAnimation("aniApp", false, 0);
            _missTip->addAnimation("aniIdle", false, 0, 0);
            // The tip plays its three animations in a row and is hidden when this last one
            // completes.
            std::shared_ptr<TrackEntry> away = _missTip->addAnimation("aniAway", false, 0, 0);
            GXSkeletonAnimation* tip = _missTip;
            if (away)
                _missTip->setTrackListener(away, AnimationEventType::Complete,
                                           [tip](const AnimationEvent&) { tip->setVisible(false); });
        }
        // Missed pieces go into the wok all the same, so the dish goes on with them. A missed
        // bottle or curry adds nothing.
        if (groupOf(_dueFood) == Group::Pieces) addFoodInPhysicsWorld(step);
    }
    endHeldFood();
}

void M011::endHeldFood() {
    if (!_foodInHand || !_foodTouch) return;
    // The touch ends on the next frame; until then the food is known as the one whose window has closed.
    _closingFood = _foodInHand;
    _foodInHand->endThisTouch(_foodTouch.get());
}

// The wait is as long as the board's way back, so the plates are laid anew only when the board is
// home.
void M011::returnBoard() {
    if (auto* board = dynamic_cast<GXBase*>(_board)) {
        _board->stopAllActions();
        _board->runAction(MoveTo::create(kBoardBack, board->getSavedPosition()));
    }
    // On the game's own node, so that nothing that moves the board can lose the next step.
    runAction(Sequence::create({DelayTime::create(kBoardBack), CallFunc::create([this] { prepareNextStep(); })}));
}

// Moves on to the next step: it clears the board, then picks the due food and lays the plates for
// it, or ends the steps when none is left.
void M011::prepareNextStep() {
    ++_currentStep;
    _stepDone = false;
    for (GXSprite* food : _foods) {
        // A food still in the hand is not pulled away from the finger. Its tag now names an older
        // step, so moveOutSprite takes it home after the release.
        if (!food || food == _foodInHand) continue;
        food->stopAllActions();
        food->setPosition(food->getSavedPosition());
        food->setScale(1);
        food->setUserRef(nullptr);
        food->followNode(nullptr, Vec2(), false, false);
    }
    if (static_cast<size_t>(_currentStep) >= _stepFoods.size()) {
        afterLastStep();
    } else {
        _dueFood = _stepFoods[static_cast<size_t>(_currentStep)];
        // A stir step needs no plates; its counters start at zero and an effect over the wok
        // announces it.
        if (_dueFood == kStirFood) {
            _stirsMade = 0;
            _stirDistance = 0;
            if (_board) _board->stopAllActions();
            if (_wokRect) {
                Node* layer = _layerJson->getSubNode("trunerLayer");
                GameUtils::playParticle(_wokRect, "particles/step01.plist", Vec2(),
                                        layer ? layer->getLocalZOrder() - 1 : 0);
            }
        } else {
            randomWareFood();
        }
    }
    _stepInTime = false;
}

// Setting _dueFood to -1 is what makes onButtonClick accept the switch; enabling the button alone
// would not be enough.
void M011::afterLastStep() {
    _dueFood = -1;
    if (_board) _board->stopAllActions();
    if (_progress) _progress->hideProgress();
    if (_wokRect) GameUtils::playParticle(_wokRect, "particles/correct01.plist", Vec2(), 999);
    if (_buttonOn) _buttonOn->setEnabled(true, true);
    playButtonArrowTip(0);
}

// The type is the name of the skin to show: 3 praises a food in time, 2 follows an unfinished
// stir.
void M011::showHint(int type) {
    playSoundKey(type == 3 ? "Mc:120" : "Mc:116");
    if (!_hint) return;
    _hint->stopAllActions();
    _hint->setVisible(true);
    _hint->skeleton().setSkin(std::to_string(type));
    // A new skin shows in the slots only after they are set back to the setup pose; otherwise the
    // attachments of the previous hint could remain.
    _hint->skeleton().setSlotsToSetupPose();
    _hint->playAnimation("animation", false, 0);
    const float length = skeletonLength(_hint, "animation");
    // The fade of an earlier hint may have left it transparent, or may have been stopped halfway.
    _hint->setOpacity(255);
    _hint->runAction(Sequence::create({DelayTime::create(length + 0.5f), FadeOut::create(0.5f), Hide::create()}));
}

void M011::playButtonArrowTip(float delay) { _stove.playArrowTip(delay); }

void M011::stopButtonArrowTip() { _stove.stopArrowTip(); }

// Runs once; _ended turns away a second call. Completion is raised two seconds later, which leaves
// time for the closing effect.
void M011::endGame() {
    if (_ended) return;
    _ended = true;
    MBase::endGame();
    stopSoundKey(kStoveSound);
    const Vec2 top = visibleRightTop();
    const float middle = Director::instance().getVisibleOrigin().x + Director::instance().getVisibleSize().width / 2;
    GameUtils::playParticle(_layerJson, "particles/end01.plist",
                            convertToNodeSpace(Vec2(middle, top.y)) - _layerJson->getPosition(),
                            _layerJson->getLocalZOrder() + 1);
    runAction(Sequence::create({DelayTime::create(2), CallFunc::create([this] { raiseComplete(); })}));
}

}  // namespace marevo

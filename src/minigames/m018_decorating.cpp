/*
 * Runs a garnishing round: a side board offers wares in two pages, and a circle marks one place
 * after another in shuffled order. A picked ware is dragged unseen while a clone on the plate
 * follows it. Dropped on the food, the clone stays, points are given by distance and the circle
 * moves on; dropped elsewhere, the ware goes back unscored. A ready flag gates picking and goes
 * down during drags and page swaps. After the last place the plate is photographed and the score
 * reported.
 */
#include "minigames/m018_decorating.h"

#include "core/game_utils.h"
#include "engine/actions/actions.h"
#include "engine/actions/ease.h"
#include "engine/nodes/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/barbecue_hooks.h"
#include "minigames/base/exchange.h"
#include "minigames/base/mg_widget.h"

#include <fmt/format.h>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m018.json";
constexpr const char* kHintPicture = "game/k01_ui/hint_circle.png";
// What a scripted player looks for to see where the next garnish goes.
constexpr const char* kHintName = "m018_hint";
constexpr eGameType kFishDish = 43;
constexpr int kShellPlate = 1;
constexpr int kFishPlate = 2;
constexpr int kWares = 6;
constexpr int kWaresPerPage = 3;
constexpr int kFoods = 3;

constexpr float kBoardFromRight = 130;
constexpr float kBoardAway = 300;
constexpr float kBoardOutBy = 400;
constexpr float kBoardTime = 0.5f;

constexpr int kPlacesZ = 200;
constexpr int kPlateZ = 100;
constexpr int kHintZ = 300;
// Above the circle at 300, which has the same plate as parent, so a carried garnish covers the
// hint.
constexpr int kCloneZ = 333;
constexpr float kHintStartScale = 0.5f;
constexpr float kHintFade = 0.5f;

constexpr float kBeforeBoard = 1.5f;
constexpr float kBeforeHint = 0.5f;
constexpr float kPickTime = 0.1f;
constexpr float kPickScale = 1.1f;
constexpr float kBackTime = 0.3f;
// Slightly longer than the 0.3 s flight home, so the ware has arrived before the clones are
// removed.
constexpr float kReadyAfterBack = 0.31f;
constexpr float kLayTime = 0.1f;
constexpr float kLaidScale = 0.8f;
constexpr float kGrowFrom = 0.01f;
constexpr float kGrowTime = 0.2f;

// Points of a drop on the food, by its distance from the hinted place.
constexpr float kNear = 30;
constexpr float kFair = 55;
constexpr int kNearPoints = 10;
constexpr int kFairPoints = 8;
constexpr int kFarPoints = 6;
constexpr int kCountsAsFull = 89;
constexpr int kFull = 100;

constexpr int kTopZ = 99999;
constexpr float kAfterParticle = 0.5f;

constexpr const char* kBoardSound = "Common:001";
constexpr const char* kPickSound = "Common:000";
constexpr const char* kOnFoodSound = "Common:003";
constexpr const char* kMissSound = "Common:006";
constexpr const char* kFinishParticle = "particles/step01.plist";

CallFunc* call(std::function<void()> work) { return CallFunc::create(std::move(work)); }

float rightEdge() {
    const Director& director = Director::instance();
    return director.getVisibleOrigin().x + director.getVisibleSize().width;
}

}  // namespace

M018* M018::create(eGameType gameType) {
    M018* game = make<M018>(gameType);
    return game->init(gameType) ? game : nullptr;
}

// Type 43 gets the fish plate and any other type the shell plate. The choice has to stand before
// init(), because initPlanate() picks the foods and places by it.
M018::M018(eGameType gameType)
    : MBase(gameType, static_cast<eM_GameStep>(18)), _plateKind(gameType == kFishDish ? kFishPlate : kShellPlate) {}

bool M018::init(eGameType gameType) {
    if (!Node::init()) return false;
    _gameType = gameType;
    GXUtils::randomize();
    _page = 1;
    if (!initJson()) return false;
    // The button's Z order is one above the board's, so the board has to be found by initJson()
    // first.
    initExchange();
    return true;
}

bool M018::initJson() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return false;
    placeGameLayout(this, _layerJson);
    _board = _layerJson->getSubLayer("boardmeant");
    if (_board) {
        // Both positions are measured from the visible right edge, so they follow the screen
        // width. With the edge at 1000 the board rests at 870, which is saved, and waits at 1300.
        _board->setPositionX(rightEdge() - kBoardFromRight);
        _board->saveCurrentPosition();
        _board->setPositionX(rightEdge() + kBoardAway);
    }
    _finishLayer = _layerJson->getSubLayer("finishShowLayer");
    if (_finishLayer) _finishLayer->setVisible(false);
    initScroll();
    initPlanate();
    setVisible(false);
    return true;
}

void M018::initScroll() {
    if (!_board) return;
    for (int n = 1; n <= kWares; ++n) {
        Node* ware = _board->getChildByName(fmt::format("ware{:02d}", n));
        if (!ware) continue;
        ware->setVisible(false);
        auto* item = dynamic_cast<GXSprite*>(ware->getChildByName("decoItem"));
        if (!item) continue;
        // The home position and scale serve twice: for the flight back after a miss, and for the
        // ware that grows back after a good drop.
        item->saveCurrentPosition();
        item->saveCurrentScale();
        item->noClickMoveEffect();
        item->setTouchSwallowsTouches(true);
        item->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onScrollItemTouchAble(node, event); });
        item->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onScrollItemWillMoveTo(node, event); });
        item->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onScrollItemTouchEnded(node, event); });
    }
}

void M018::initPlanate() {
    const char* kind = _plateKind == kFishPlate ? "fish" : "shell";
    for (int n = 1; n <= kFoods; ++n) {
        Node* spot = _layerJson->getSubNode(fmt::format("pos_{:02d}", n));
        if (!spot) continue;
        for (const char* each : {"shell", "fish"})
            if (Node* food = spot->getChildByName(each)) food->setVisible(false);
        auto* food = dynamic_cast<GXSprite*>(spot->getChildByName(kind));
        if (!food) continue;
        food->setVisible(true);
        if (food->getTexture()) food->getTexture()->setAntiAliasTexParameters();
        _foods.push_back(food);
    }
    Node* places = _layerJson->getSubNode(_plateKind == kFishPlate ? "decoPosFish" : "decoPosShell");
    if (places) {
        places->setLocalZOrder(kPlacesZ);
        const int count = static_cast<int>(places->getChildren().size());
        for (int n = 1; n <= count; ++n) {
            Node* place = places->getChildByName(fmt::format("decoPos{:02d}", n));
            if (!place) continue;
            place->setVisible(false);
            _places.push_back(place);
        }
    }
    // Holds indices into _places, and _hintIndex walks along it: with the order 2, 0, 1 the first
    // hint is _places[2].
    for (int i = 0; i < static_cast<int>(_places.size()); ++i) _placeOrder.push_back(i);
    // Shuffles the order in place. randomInt(n) has to stay within 0 to n - 1, since at the last i
    // a result of n would index past the end.
    for (int i = 1; i < static_cast<int>(_placeOrder.size()); ++i)
        std::swap(_placeOrder[static_cast<size_t>(i)], _placeOrder[static_cast<size_t>(GXUtils::randomInt(i + 1))]);
    _hintIndex = 0;
    _plate = _layerJson->getSubLayer("plate");
    if (!_plate) return;
    _plate->setLocalZOrder(kPlateZ);
    _hintCircle = GXSprite::create(kHintPicture);
    if (!_hintCircle) return;
    _hintCircle->setName(kHintName);
    _plate->addChild(_hintCircle, kHintZ);
    _hintCircle->setVisible(false);
    _hintCircle->setOpacity(0);
    _hintCircle->setScale(kHintStartScale);
    // The first place is chosen now, so that a swap before the circle shows leaves a target for the first drop.
    updateHintPosition();
}

void M018::initExchange() {
    _exchange = Exchange::addAtRightEdge(this, _layerJson, (_board ? _board->getLocalZOrder() : 0) + 1,
                                         [this](void* stage) { onExchangeButtonClick(stage); });
}

// The swap button is shown but stays disabled until the board lands. The board starts at 1.5 s and
// slides for 0.5 s, so the circle begins to fade in at about 2 s, just as the wares become
// pickable.
void M018::beginGame() {
    MBase::beginGame();
    setVisible(true);
    updateDecoItem();
    if (_exchange) {
        _exchange->showExchange();
        _exchange->setEnabled(false, true);
    }
    runAction(Sequence::create({DelayTime::create(kBeforeBoard), call([this] { boardRunInAction(); }),
                                DelayTime::create(kBeforeHint), call([this] {
                                    if (!_hintCircle) return;
                                    _hintCircle->setVisible(true);
                                    _hintCircle->runAction(FadeIn::create(kHintFade));
                                    updateHintPosition();
                                })}));
}

void M018::updateDecoItem() {
    if (!_board) return;
    for (int n = 1; n <= kWares; ++n) {
        Node* ware = _board->getChildByName(fmt::format("ware{:02d}", n));
        if (!ware) continue;
        // Integer division puts wares 1 to 3 on page 1 and 4 to 6 on page 2: for ware 4, 3 / 3 + 1
        // = 2.
        ware->setVisible((n - 1) / kWaresPerPage + 1 == _page);
        if (auto* item = dynamic_cast<GXSprite*>(ware->getChildByName("decoItem"))) item->setEnabled(true, false);
    }
}

// Picking and swapping are unlocked by the callback after the slide, so a ware cannot be grabbed
// while the board is still coming in.
void M018::boardRunInAction() {
    playSoundKey(kBoardSound);
    if (!_board) return;
    _board->runAction(Sequence::create(
        {Ease::create(MoveTo::create(kBoardTime, _board->getSavedPosition()), Easing::BackOut), call([this] {
             if (_exchange) _exchange->setEnabled(true, true);
             _ready = true;
         })}));
}

void M018::boardRunOutAction() {
    playSoundKey(kBoardSound);
    if (!_board) return;
    _board->runAction(
        Ease::create(MoveTo::create(kBoardTime, _board->getSavedPosition() + Vec2(kBoardOutBy, 0)), Easing::BackIn));
}

// Chooses the target for the next drop as well as moving the circle. Place and circle have
// different parents, so the position goes through world space. The plate needs no check, because
// the circle is created only when there is a plate.
void M018::updateHintPosition() {
    if (_hintIndex >= static_cast<int>(_places.size()) || !_hintCircle) return;
    _hintTarget = _places[static_cast<size_t>(_placeOrder[static_cast<size_t>(_hintIndex)])];
    const Vec2 world = _hintTarget->getParent()->convertToWorldSpace(_hintTarget->getPosition());
    _hintCircle->setPosition(_plate->convertToNodeSpace(world));
}

// Reacts to stage 0 alone. The wares change 0.5 s later, when the board has slid out, so the
// switch happens out of sight; _ready stays down until the board is back.
void M018::onExchangeButtonClick(void* stage) {
    if (Exchange::stageOf(stage) != 0) return;
    if (_exchange) _exchange->setEnabled(false, true);
    _ready = false;
    _page = _page == 1 ? 2 : 1;
    boardRunOutAction();
    runAction(Sequence::create({DelayTime::create(kBoardTime), call([this] {
                                    updateDecoItem();
                                    boardRunInAction();
                                })}));
}

// Makes two clones: one on the plate that follows the ware, and a hidden one beside it on the
// board. The user object and user ref keep them for the end of the touch. _ready drops once the
// first clone exists, so a failed clone leaves picking open.
bool M018::onScrollItemTouchAble(Node* node, GXTouchEvent* event) {
    auto* item = dynamic_cast<GXSprite*>(node);
    if (!_ready || !item || !_plate) return false;
    GXBase* onPlate = item->cloneToNode(_plate, kCloneZ, false, true);
    if (!onPlate) return false;
    _ready = false;
    playSoundKey(kPickSound);
    onPlate->saveCurrentScale();
    onPlate->followNode(item, Vec2(), true, true);
    item->setUserObject(onPlate->nodeInstance());
    if (GXBase* placeholder = item->cloneToNode(item->getParent(), item->getLocalZOrder(), false, true)) {
        placeholder->nodeInstance()->setVisible(false);
        item->setUserRef(placeholder->nodeInstance());
    }
    item->runAction(Spawn::create({MoveTo::create(kPickTime, item->getParent()->convertTouchToNodeSpace(event->touch)),
                                   ScaleTo::create(kPickTime, kPickScale)}));
    // The ware still takes the touch and moves; hiding it leaves the clone on the plate as what
    // the player sees.
    item->setVisible(false);
    return true;
}

bool M018::onScrollItemWillMoveTo(Node* /*node*/, GXTouchEvent* /*event*/) { return true; }

// The point is converted for each food separately, because the foods hang under different spots
// and the test needs a point in the food's own space.
bool M018::checkIsOnFood(Vec2 world) const {
    for (GXSprite* food : _foods)
        if (GameUtils::isOpacityPoint(food, food->convertToNodeSpace(world))) return true;
    return false;
}

// A drop counts when it lands on food, however far from the circle; the distance just sets the
// points. A miss changes neither score nor target: the ware flies home, and the clones are removed
// and both user slots emptied for the next pick.
void M018::onScrollItemTouchEnded(Node* node, GXTouchEvent* /*event*/) {
    auto* item = dynamic_cast<GXSprite*>(node);
    if (!item) return;
    const Vec2 world = item->getParent()->convertToWorldSpace(item->getPosition());
    if (_hintTarget && checkIsOnFood(world)) {
        playSoundKey(kOnFoodSound);
        const float distance = _hintTarget->getPosition().distance(_hintTarget->getParent()->convertToNodeSpace(world));
        // The limits are exclusive: a distance of 29 gives 10 points, 30 gives 8 and 55 gives 6.
        _scoreSum += distance < kNear ? kNearPoints : distance < kFair ? kFairPoints : kFarPoints;
        setDecoPositionRight(item, world);
        return;
    }
    playSoundKey(kMissSound);
    item->stopAllActions();
    item->runAction(Spawn::create(
        {MoveTo::create(kBackTime, item->getSavedPosition()), ScaleTo::create(kBackTime, item->getSavedScale())}));
    item->runActionDelay(kReadyAfterBack, [this, item] {
        _ready = true;
        item->setVisible(true);
        if (Node* onPlate = dynamic_cast<Node*>(item->getUserObject())) onPlate->removeFromParent();
        if (Node* placeholder = dynamic_cast<Node*>(item->getUserRef())) placeholder->removeFromParent();
        item->setUserObject(nullptr);
        item->setUserRef(nullptr);
    });
}

// Turns the clone into the laid garnish: it stops following and settles where it was dropped, not
// at the hinted place. The ware jumps home and grows back, so it can be used again. The index is
// advanced first, as the end of the method tests it for places still to fill.
void M018::setDecoPositionRight(GXSprite* item, Vec2 world) {
    ++_hintIndex;
    if (Node* onPlate = dynamic_cast<Node*>(item->getUserObject())) {
        if (GXBase* laid = GXBase::convertToGXBase(onPlate)) laid->followNode(nullptr, Vec2(), false, false);
        onPlate->runAction(Spawn::create(
            {MoveTo::create(kLayTime, _plate->convertToNodeSpace(world)), ScaleTo::create(kLayTime, kLaidScale)}));
    }
    item->stopAllActions();
    item->setPosition(item->getSavedPosition());
    item->setVisible(true);
    if (Node* placeholder = dynamic_cast<Node*>(item->getUserRef())) placeholder->removeFromParent();
    // With the slots empty, a later miss with this ware cannot remove the garnish already laid.
    item->setUserObject(nullptr);
    item->setUserRef(nullptr);
    item->setScale(kGrowFrom);
    item->runAction(
        Sequence::create({ScaleTo::create(kGrowTime, item->getSavedScale()), call([this] { _ready = true; })}));
    if (_hintIndex < static_cast<int>(_places.size())) {
        updateHintPosition();
    } else {
        moduleFinish();
    }
}

void M018::moduleFinish() {
    _layerJson->setEnabled(false, true);
    endGame();
    // A sum of 90 or more becomes 100, while 89 is kept as it is.
    if (_scoreSum > kCountsAsFull) _scoreSum = kFull;
    addScore(_scoreSum);
    // The hint circle is no part of the dish: it goes before the photograph.
    if (_hintCircle) _hintCircle->setVisible(false);
    std::string path;
    // The picture is taken of a copy in the finish layer, which gets the order, scale, rotation
    // and position of the layout node it replaces there. The real plate keeps its own place.
    GXBase* plateCopy = _finishLayer && _plate ? _plate->cloneToNode(_finishLayer, 0, false, true) : nullptr;
    if (plateCopy) {
        _finishLayer->setVisible(true);
        Node* copy = plateCopy->nodeInstance();
        if (Node* place = _finishLayer->getChildByName(_plateKind == kFishPlate ? "f_food_fish" : "f_food_shell")) {
            copy->setLocalZOrder(place->getLocalZOrder());
            copy->setScaleX(place->getScaleX());
            copy->setScaleY(place->getScaleY());
            copy->setRotation(place->getRotation());
            copy->setPosition(place->getPosition());
            place->setVisible(false);
        }
        const Size size = _finishLayer->getContentSize();
        // Without a temporary folder there is nowhere to keep the picture: none is written.
        const std::string folder = GXUtils::getTemporaryFolderPath();
        // Type 43 gives P040_04.png: 43 / 10 = 4, and 43 % 10 + 1 = 4.
        if (!folder.empty())
            path = folder + fmt::format("P{:02d}0_{:02d}.png", static_cast<int>(_gameType) / 10,
                                        static_cast<int>(_gameType) % 10 + 1);
        // Saving is tried only after a successful capture. Clearing the path on failure keeps the
        // scene from being told of a picture that was not written.
        if (!path.empty() && (!GXUtils::captureScreen(_finishLayer, Rect(0, 0, size.width, size.height), false) ||
                              !GXUtils::saveLastScreenShot(path, false, true)))
            path.clear();
        copy->removeFromParent();
        _finishLayer->setVisible(false);
    }
    if (auto* scene = dynamic_cast<SkewerScene*>(getParent()); scene && !path.empty())
        scene->setLastModulePicName(path);
    _ready = false;
    if (_exchange) {
        _exchange->setEnabled(false, true);
        _exchange->hideExchange();
    }
    boardRunOutAction();
    ParticleSystem* stars = GameUtils::playParticle(_layerJson, kFinishParticle, Vec2(), kTopZ, true);
    // Lets the particles play out before completion is raised; without them the wait is 0.5 s.
    const float wait = (stars ? stars->getDuration() : 0) + kAfterParticle;
    runAction(Sequence::create({DelayTime::create(wait), call([this] { raiseComplete(); })}));
}

}  // namespace marevo

/*
 * Lets the child drag decorations from a tray onto a cup and saves a picture of the result.
 * initGame loads the layout, setCupTypeAndColor then fills cup and tray, and moveInSlaverLayer
 * slides the tray in and opens it for touch. A dragged item is represented by a clone kept as its
 * user object: while that is set, the item is in the hand, flying back or on the cup, and touch
 * and board code treat it as away from the tray. _touchOn gates the drag handlers, and _finishing
 * stops a late board change from opening them again after nextSetp.
 */
#include "minigames/m032_drink_decorating.h"

#include "core/game_utils.h"
#include "core/interaction.h"
#include "engine/actions/actions.h"
#include "engine/input/touch.h"
#include "engine/nodes/particle_system.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/mg_widget.h"
#include "minigames/base/rv_common.h"

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m032.json";
constexpr const char* kCaptureName = "endscreenshot";

// The tray waits off the right edge and rests near it.
constexpr float kTrayRestFromEdge = 130;
constexpr float kTrayAwayFromEdge = 300;
// These three delays count from the same moment: the tray starts at 1 s and rests at 1.5 s after
// its half-second slide, the swap button appears at 2 s, and touches count from 3 s.
constexpr float kTrayInDelay = 1;
constexpr float kExchangeAfter = 2;
constexpr float kTouchAfter = 3;
constexpr float kTrayOutDelay = 1;
constexpr float kTrayOutSeconds = 0.5f;
constexpr float kSlideInSeconds = 0.5f;
// With three slots this gives (3 - 1) / 2 + 1 = 2. It must agree with kItems / kSlots, here 6 / 3,
// because an item's board is its tag divided by kSlots.
constexpr int kBoards = (M032::kSlots - 1) / 2 + 1;

// An item in the hand grows a little; on the tray it rests at half size.
constexpr float kToFinger = 0.2f;
constexpr float kInHand = 0.8f;
constexpr float kOnTray = 0.5f;
constexpr float kFlyBack = 0.2f;
constexpr int kInHandZ = 9999;
constexpr int kSparkleZ = 9999999;
// Marks the move to the finger, so that a drag can stop it alone and let the growing go on.
constexpr int kTagToFinger = 3201;

constexpr const char* kTraySound = "Common:001";
constexpr const char* kLiftSound = "Common:000";
constexpr const char* kBackSound = "Common:006";
constexpr const char* kPlaceParticle = "particles/change01.plist";
constexpr const char* kPlacedParticle = "particles/change02.plist";

// The node must have a parent, since its position is given in the parent's coordinates.
Vec2 worldOf(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

}  // namespace

M032* M032::create(eGameType gameType) { return makeGame<M032>(gameType); }

M032::M032(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(32)) {}

void M032::initGame() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson);
    Director& director = Director::instance();
    const float right = director.getVisibleOrigin().x + director.getVisibleSize().width;

    _tray = _layerJson->getSubLayer("salverLayer");
    if (_tray) {
        _tray->setPositionX(right - kTrayRestFromEdge);
        // Saved while the tray stands at its resting place and before it is pushed off screen: the
        // slide-in and the board change both rely on this saved position.
        _tray->saveCurrentPosition();
        _tray->setPositionX(right + kTrayAwayFromEdge);
        // The tray's tag is the number of the board it shows, starting with 0.
        _tray->setTag(0);
    }
    _exchange = Exchange::addAtRightEdge(this, _layerJson, (_tray ? _tray->getLocalZOrder() : 0) + 1,
                                         [this](void* stage) { onExchangeButtonClick(stage); });
    if (_exchange) _exchange->saveCurrentPosition();
    _captureArea = _layerJson->getSubLayer("screen_shot");
}

// Call after initGame; without a layout the values are just stored. The cup number counts from 0,
// so cup 0 selects cup01Layer.
void M032::setCupTypeAndColor(int cup, const std::string& animation) {
    _cupIndex = cup;
    _juiceAnimation = animation;
    initSalverLayer();
}

// Shows the chosen cup and lays the items out on the tray. Items are looked up under the ware node
// and then moved to the tray, so this setup is written for a single run.
void M032::initSalverLayer() {
    if (!_layerJson) return;
    for (int n = 1; n <= kCups; ++n)
        if (Node* layer = _layerJson->getSubNode(numberedName("cup%02dLayer", n))) layer->setVisible(false);
    _cupLayer = _layerJson->getSubLayer(numberedName("cup%02dLayer", _cupIndex + 1));
    if (!_cupLayer || !_tray) return;
    _cupLayer->setVisible(true);
    if (auto* cup = dynamic_cast<GXSkeletonAnimation*>(_cupLayer->getChildByName("cup"));
        cup && !_juiceAnimation.empty())
        cup->playAnimation(_juiceAnimation, false, 0);

    for (int n = 1; n <= kSlots; ++n)
        _slots[static_cast<size_t>(n - 1)] = _tray->getChildByName(numberedName("ware_%02d", n));
    Node* itemLayer = _tray->getChildByName("itemLayer");
    Node* ware = itemLayer ? itemLayer->getChildByName("ware") : nullptr;
    Node* places = _cupLayer->getChildByName("foodLayer");
    // Item and cup place carry the same name under different parents, so one index links the
    // decoration to its spot on the cup.
    for (int i = 0; i < kItems; ++i) {
        const std::string name = numberedName("food_%02d", i + 1);
        _items[static_cast<size_t>(i)] = ware ? dynamic_cast<GXSprite*>(ware->getChildByName(name)) : nullptr;
        _cupPlaces[static_cast<size_t>(i)] = places ? places->getChildByName(name) : nullptr;
        // The places stay hidden; putOnCup just reads their position, scale and rotation.
        if (Node* place = _cupPlaces[static_cast<size_t>(i)]) place->setVisible(false);
    }
    const Size wareSize = ware ? ware->getContentSize() : Size();
    for (int i = 0; i < kItems; ++i) {
        GXSprite* item = _items[static_cast<size_t>(i)];
        // Two items share a slot, one for each board: items 0 and 3 both get slot 0, items 1 and 4
        // slot 1.
        Node* slot = _slots[static_cast<size_t>(i % kSlots)];
        if (!item || !slot) continue;
        // The tag is the item's index, from which later code derives both its cup place and its
        // board: item 4 belongs to board 4 / 3 = 1.
        item->setTag(i);
        item->setVisible(false);
        // Keeps the item's offset from the middle of the ware node, read before the item changes
        // parent. In a ware of 100 by 100, an item at (60, 45) has the offset (10, -5); with its
        // slot at (200, 80) it ends at (210, 75).
        const Vec2 offset = item->getPosition() - Vec2(wareSize.width / 2, wareSize.height / 2);
        GameUtils::layerChange(item, _tray, 0);
        item->setPosition(slot->getPosition() + offset);
        item->setLocalZOrder(slot->getLocalZOrder() + 1);
        // Saved after the item is placed, so that a missed drop returns it to this spot.
        item->saveCurrentProperties();
        item->noClickMoveEffect();
        item->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onFoodTouchAble(node, event); });
        item->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onFoodWillMoveTo(node, event); });
        item->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onFoodTouchEnded(node, event); });
    }
    // The first three items form board 0, which matches the tray's starting tag.
    for (int i = 0; i < kSlots; ++i)
        if (GXSprite* item = _items[static_cast<size_t>(i)]) item->setVisible(true);
    // Puts the cup inside the area that captureGameScreen photographs; decorations join it there
    // as children of the cup layer.
    if (_captureArea) GameUtils::layerChange(_cupLayer, _captureArea, 0);
}

void M032::transition_1_in(float /*seconds*/) { moveInSlaverLayer(kSlideInSeconds); }

void M032::moveInSlaverLayer(float seconds) {
    if (!_tray) return;
    _tray->runAction(
        Sequence::create({DelayTime::create(kTrayInDelay), CallFunc::create([] { playSoundKey(kTraySound); }),
                          Ease::create(MoveTo::create(seconds, _tray->getSavedPosition()), Easing::BackOut)}));
    runAction(Sequence::create({DelayTime::create(kExchangeAfter), CallFunc::create([this] {
                                    if (_exchange) _exchange->showExchange();
                                })}));
    runAction(Sequence::create({DelayTime::create(kTouchAfter), CallFunc::create([this] { _touchOn = true; })}));
}

Node* M032::copyOf(GXSprite* item) const { return item ? dynamic_cast<Node*>(item->getUserObject()) : nullptr; }

// Refuses an item that has a copy, since it is on the cup or still flying back.
bool M032::onFoodTouchAble(Node* node, GXTouchEvent* event) {
    auto* item = dynamic_cast<GXSprite*>(node);
    if (!_touchOn || !item || copyOf(item)) return false;
    playSoundKey(kLiftSound);
    item->stopAllActions();
    Action* toFinger = MoveTo::create(kToFinger, item->getParent()->convertTouchToNodeSpace(event->touch));
    toFinger->setTag(kTagToFinger);
    item->runAction(toFinger);
    item->runAction(ScaleTo::create(kToFinger, kInHand));
    // Stays disabled until flyBack has finished or returnToTray has made the item ready again.
    item->setEnabled(false, true);
    return true;
}

// The first move creates the copy, and later moves shift the item itself, which the copy follows.
// It returns false on every path and sets the position on its own.
bool M032::onFoodWillMoveTo(Node* node, GXTouchEvent* event) {
    auto* item = dynamic_cast<GXSprite*>(node);
    if (!_touchOn || !item) return false;
    if (!copyOf(item)) {
        GXBase* copy = item->cloneToNode(_layerJson, kInHandZ, false, true);
        if (!copy) return false;
        copy->followNode(item, Vec2(), true, true);
        // The item keeps its copy; the copy does not keep the item, so that neither outlives the other.
        item->setUserObject(copy->nodeInstance());
        // The hidden item goes on taking the drag, while its copy, high above the layout's other
        // nodes, is what the child sees.
        item->setVisible(false);
        return false;
    }
    // The move started at the lift would otherwise keep pulling the item to where the finger first
    // touched.
    item->stopActionByTag(kTagToFinger);
    item->setPosition(item->getParent()->convertTouchToNodeSpace(event->touch));
    return false;
}

void M032::onFoodTouchEnded(Node* node, GXTouchEvent* /*event*/) {
    auto* item = dynamic_cast<GXSprite*>(node);
    if (!_touchOn || !item) return;
    item->stopAllActions();
    Node* cup = _cupLayer ? _cupLayer->getChildByName("cup") : nullptr;
    // Let go without a move, the item never left the tray's hand: it goes back like a miss.
    if (!copyOf(item) || !cup || !GameUtils::isNodeIntersectOtherNode(item, cup, Size(1, 1), Size(1, 1))) {
        flyBack(item);
        return;
    }
    putOnCup(item);
}

// Shrinks and moves the item home in the same 0.2 s, then drops the copy and shows the item again.
// The user object is cleared last, so until then the item can't be picked up. An item released
// without a move has no copy, and the removal is skipped.
void M032::flyBack(GXSprite* item) {
    playSoundKey(kBackSound);
    item->runAction(ScaleTo::create(kFlyBack, item->getSavedScale()));
    // A weak reference, because the item may be gone by the time the callback runs.
    const WeakRef<GXSprite> held = item;
    Interaction::move(item, kMoveEasedSlow, item->getSavedPosition(), 0, kFlyBack, Vec2(), 1, nullptr,
                      CallFunc::create([held] {
                          GXSprite* back = held.get();
                          if (!back) return;
                          if (auto* copy = dynamic_cast<Node*>(back->getUserObject())) copy->removeFromParent();
                          back->setEnabled(true, true);
                          back->setVisible(true);
                          back->setUserObject(nullptr);
                      }));
}

void M032::putOnCup(GXSprite* item) {
    Node* copy = copyOf(item);
    GXBase* copyBase = GXBase::convertToGXBase(copy);
    // The copy must stop following before the item goes home, or it would be drawn back to the
    // tray with it.
    if (copyBase) copyBase->followNode(nullptr, Vec2(), false, false);
    item->restoreSavedPosition(0);

    GameUtils::layerChange(copy, _cupLayer, 0);
    // The place has another parent, so its position goes through world space into the cup layer.
    // Without a place the copy gets no new position, scale or rotation here.
    if (Node* place = _cupPlaces[static_cast<size_t>(item->getTag())]) {
        copy->setPosition(_cupLayer->convertToNodeSpace(worldOf(place)));
        copy->setScaleX(place->getScaleX());
        copy->setScaleY(place->getScaleY());
        copy->setRotation(place->getRotation());
    }
    // Draws the decoration just behind the cup's front picture, so that it seems to stand in the
    // cup.
    if (Node* front = _cupLayer->getChildByName("cup_f")) copy->setLocalZOrder(front->getLocalZOrder() - 1);

    // Keeps one decoration on the cup. The item that owns the old copy is found by comparing
    // pointers and sent back to the tray before that copy is removed.
    if (_placed) {
        for (GXSprite* earlier : _items)
            if (earlier && earlier != item && copyOf(earlier) == _placed) returnToTray(earlier);
        _placed->removeFromParent();
    }
    _placed = copy;

    const Vec2 at = _layerJson->convertToNodeSpace(worldOf(copy));
    ParticleSystem* sparkle = GameUtils::playParticle(_layerJson, kPlaceParticle, at, kSparkleZ, true);
    // The second effect starts when the first has run its duration, or at once if the first could
    // not be created. The point is captured by value, so the copy may be replaced meanwhile.
    runAction(Sequence::create({DelayTime::create(sparkle ? sparkle->getDuration() : 0), CallFunc::create([this, at] {
                                    GameUtils::playParticle(_layerJson, kPlacedParticle, at, kSparkleZ, true);
                                })}));
    // The next button is asked for at the first decoration; replacing it later doesn't ask again.
    if (!_nextAsked) {
        _nextAsked = true;
        raiseShowNextButton();
    }
}

void M032::returnToTray(GXSprite* item) {
    // The item still has its size from the hand, as putOnCup restored just its position.
    item->setScale(kOnTray);
    const WeakRef<GXSprite> held = item;
    auto ready = [held] {
        GXSprite* back = held.get();
        if (!back) return;
        back->setUserObject(nullptr);
        back->setEnabled(true, true);
    };
    // An item of the board on display fades in and becomes touchable afterwards. One of the other
    // board is made ready while hidden, and showBoard reveals it when its turn comes.
    if (_tray && item->getTag() / kSlots == _tray->getTag()) {
        Interaction::showWithEndFunc(item, kShowFadeIn, CallFunc::create(ready));
    } else {
        ready();
    }
}

// Skips an item whose copy is in use, so its slot stays empty while the decoration is on the cup.
void M032::showBoard(int board) {
    for (GXSprite* item : _items)
        if (item && !copyOf(item)) item->setVisible(item->getTag() / kSlots == board);
}

// Closes touch and button at once; the board change itself belongs to stage 1, and its last
// callback opens both again.
void M032::onExchangeButtonClick(void* stage) {
    _touchOn = false;
    if (_exchange) _exchange->setEnabled(false, true);
    if (Exchange::stageOf(stage) != 1 || !_tray) return;
    // Alternates between the boards: (0 + 1) % 2 = 1, then (1 + 1) % 2 = 0.
    const int board = (_tray->getTag() + 1) % kBoards;
    _tray->setTag(board);
    Director& director = Director::instance();
    const Vec2 out(director.getVisibleOrigin().x + director.getVisibleSize().width + kTrayAwayFromEdge,
                   _tray->getSavedPosition().y);
    RVCommon::changeBoardKind(_tray, out, CallFunc::create([this, board] { showBoard(board); }),
                              CallFunc::create([this] {
                                  // nextSetp may have run during the change; touch and button must
                                  // then stay off.
                                  if (_finishing) return;
                                  if (_exchange) _exchange->setEnabled(true, true);
                                  _tray->setEnabled(true, true);
                                  _touchOn = true;
                              }));
}

// The path is stored after both capture and saving have succeeded, so a failure leaves the earlier
// value, at first an empty string. Game type 7 gives a file name ending in endscreenshot_7.png.
void M032::captureGameScreen() {
    if (!_captureArea) return;
    const Size size = _captureArea->getContentSize();
    if (!GXUtils::captureScreen(_captureArea, Rect(0, 0, size.width, size.height), false)) return;
    const std::string path = GXUtils::getTemporaryFolderPath() + kCaptureName + numberedName("_%d.png", _gameType);
    if (GXUtils::saveLastScreenShot(path, false, true)) _captureFullPath = path;
}

void M032::nextSetp() {
    _finishing = true;
    if (_layerJson) _layerJson->setEnabled(false, true);
    Node* shadow = _cupLayer ? _cupLayer->getChildByName("shadow") : nullptr;
    // The shadow is hidden just for the picture and shown again right after it.
    if (shadow) shadow->setVisible(false);
    captureGameScreen();
    if (shadow) shadow->setVisible(true);
    _touchOn = false;
    if (_exchange) _exchange->hideExchange();
    if (!_tray) return;
    _tray->setEnabled(false, true);
    // Ends a slide still under way, which would otherwise compete with the move off screen.
    _tray->stopAllActions();
    Director& director = Director::instance();
    const Vec2 out(director.getVisibleOrigin().x + director.getVisibleSize().width + kTrayAwayFromEdge,
                   _tray->getPositionY());
    _tray->runAction(
        Sequence::create({DelayTime::create(kTrayOutDelay), CallFunc::create([] { playSoundKey(kTraySound); }),
                          Ease::create(MoveTo::create(kTrayOutSeconds, out), Easing::BackIn)}));
}

void M032::endGame() {
    MBase::endGame();
    if (_layerJson) _layerJson->setEnabled(false, true);
}

}  // namespace marevo

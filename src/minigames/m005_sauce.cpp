/*
 * Runs the sauce step: a pump dragged from the tray is polled by a repeating action, and while its
 * nozzle is over the food's box it drops prints until the gauge is full. initGame builds the stage
 * in order: layout, tray, gauge, sauce pictures, food, pumps, then the print layers that lie
 * around the food. After that the touch handlers only pick up, move and release a pump; pumpStep
 * does the timed work and passes to doPump, which also finishes the game. The flags _pumpAllowed,
 * _pressing, _inUse and _done tie the handlers, the timer and the skeleton's callback together.
 */
#include "minigames/m005_sauce.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/mg_widget.h"
#include "minigames/base/rv_clipping_node.h"
#include "minigames/base/rv_common.h"

#include <fmt/format.h>

#include <algorithm>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m005.json";
constexpr const char* kFoodLayer = "a002_steak_done";
// What a scripted player reads to see how far the sauce has gone.
constexpr const char* kProgressName = "m005_progress";

/// What the food lies in: the picture, its burnt overlay, the box of the grid and the grid.
struct Food {
    const char* food;
    const char* burnt;
    const char* box;
    // 26 by 25 gives the steak and the pork 650 cells; the pasta's 6 by 5 gives 30.
    int columns, rows;
};
constexpr Food kSteak{"steak_done", "steak_done_bad", "steak_box", 26, 25};
constexpr Food kPork{"pork_done", "pork_done_bad", "pork_box", 26, 25};
constexpr Food kPasta{"noodle_done", "steak_done_bad", "pos_pasta", 6, 5};

constexpr const char* kAllPumps[] = {"ware_bpepper", "ware_mushroom",    "ware_coco",  "ware_PepperBeef",
                                     "ware_curry",   "ware_TomatoSauce", "ware_claret"};

/// A dish's tray: its board, its pumps by slot, and the finished sauce (-1: the pump held longest).
struct Tray {
    eGameType dish;
    const char* board;
    std::array<const char*, 4> slots;
    int sauce;
};
constexpr int kBestHeld = -1;
// For dish 10 the slot number doubles as the sauce number, so its slots must keep the order of the
// pictures in juice_up and juice_down. The other dishes name their picture directly, whatever slot
// their pump sits in.
constexpr Tray kTrays[] = {
    {10, "salver", {"ware_bpepper", "ware_mushroom", "ware_coco", "ware_curry"}, kBestHeld},
    {11, "slaver_small", {"ware_claret", nullptr, nullptr, nullptr}, 4},
    {30, "slaver_small", {"ware_TomatoSauce", nullptr, nullptr, nullptr}, 5},
};

// The pointer leads into the constant table, so it stays valid and nobody owns it. Null means the
// dish has no tray, which is what serves() tests.
const Tray* trayOf(eGameType dish) {
    for (const Tray& tray : kTrays)
        if (tray.dish == dish) return &tray;
    return nullptr;
}

const Food& foodOf(eGameType dish) {
    switch (dish) {
        case 10:
        case 11: return kSteak;
        case 12: return kPork;
        default: return kPasta;
    }
}

constexpr int kSauces = 6;
constexpr int kPastaSauce = 5;  // on top only: the pasta has no pool under it

// The tray rests 130 from the visible right edge and waits 300 beyond it.
constexpr float kTrayFromRight = 130;
constexpr float kTrayAway = 300;
constexpr float kTrayInDelay = 2;
constexpr float kTrayTime = 0.5f;
constexpr float kUnlockDelay = 1;

constexpr int kHeldZ = 999999;
constexpr float kPickTime = 0.1f;
constexpr float kHomeTime = 0.2f;
constexpr float kStepTime = 0.2f;
// Marks the repeating step so that onPumpTouchEnded can find it and stop it by tag.
constexpr int kTagPumpStep = 20160317;

// A print: 3 % each, turned a little at random, growing in as it lands; the one on the food fades 1 s later.
constexpr float kPerPrint = 3;
// At 3 a print the rate stands at 99 after 33 prints, and the 34th takes it to 102 and ends the
// game.
constexpr float kDone = 100;
constexpr float kPrintScale = 0.8f;
constexpr float kPrintFadeIn = 0.5f;
constexpr float kPrintTurnTime = 2;
constexpr float kPrintGrowTime = 1;
constexpr float kPrintStay = 1;
constexpr float kPrintFadeOut = 3;
constexpr int kTurnSpread = 60;
constexpr int kTurnDrift = 20;
constexpr float kSauceFade = 1;
constexpr float kFlyAwayTime = 0.2f;

constexpr const char* kPourSound = "P010:007";
constexpr const char* kSquirtSound = "P010:008";
constexpr const char* kPickSound = "Common:000";
constexpr const char* kHomeSound = "Common:006";
constexpr const char* kPress = "aniUse";
constexpr const char* kPressIdle = "aniUseidle";
constexpr const char* kLift = "aniUseback";

CallFunc* call(std::function<void()> function) { return CallFunc::create(std::move(function)); }

/// "ware_x" becomes `prefix` + "_x".
std::string renamed(const std::string& pump, const char* prefix) { return prefix + pump.substr(4); }

}  // namespace

bool M005::serves(eGameType gameType) { return trayOf(gameType) != nullptr; }

// Returns null both for a dish without a tray and when init() fails, so callers have to test the
// result.
M005* M005::create(eGameType gameType) {
    if (!serves(gameType)) return nullptr;
    M005* game = make<M005>(gameType);
    return game->init() ? game : nullptr;
}

M005::M005(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(5)) {}

void M005::initGame() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson);
    _tray = _layerJson->getSubLayer("salverLayer");
    if (!_tray) return;
    _tray->setPositionX(visibleRight() - kTrayFromRight);
    // The resting place is saved before the tray is pushed off screen; saving after the next line
    // would record the waiting place instead. doPump reads the saved y when the tray leaves.
    _tray->saveCurrentPosition();
    _tray->setPositionX(visibleRight() + kTrayAway);
    _tray->setTag(0);

    _progress = ProgressDefault::create(_layerJson);
    if (Node* place = _layerJson->getSubNode("progressBar_pos"); _progress && place) {
        _progress->setPosition(place->getPosition());
        _layerJson->addChild(_progress, _tray->getLocalZOrder() - 1);
        _progress->getBar()->setName(kProgressName);
        // The callback captures the gauge itself rather than the game, since hiding the gauge
        // needs nothing else.
        _progress->setOnProgressComplete([progress = _progress] { progress->hideProgress(); });
    }

    GXLayer* down = _layerJson->getSubLayer("juice_down");
    GXLayer* up = _layerJson->getSubLayer("juice_up");
    // A picture's place among the sprites of its layer becomes its sauce number. Children that are
    // not sprites are skipped before the index advances, so they leave no gap in the numbering.
    for (auto [layer, list] : {std::pair{down, &_sauceDown}, std::pair{up, &_sauceUp}}) {
        if (!layer) continue;
        int index = 0;
        for (Node* child : layer->getChildren()) {
            auto* sauce = dynamic_cast<GXSprite*>(child);
            if (!sauce) continue;
            sauce->setTag(index++);
            sauce->setVisible(false);
            list->push_back(sauce);
        }
    }
    // Both lists are brought to exactly six entries, filled up with null, so that any sauce number
    // from 0 to 5 can be looked up; doPump skips the null ones.
    _sauceDown.resize(kSauces, nullptr);  // the pasta's sauce has no pool
    _sauceUp.resize(kSauces, nullptr);

    // The order matters: initStencil places its layers by the food, box and overlay found here,
    // and fills the under layer made here with preloaded pictures.
    setSpriteTexture(_gameType);
    initPumpKind(_gameType);
    if (_box && _food) initStencil();
}

void M005::setSpriteTexture(eGameType gameType) {
    GXLayer* foods = _layerJson->getSubLayer(kFoodLayer);
    if (!foods) return;
    // Everything is hidden first and the dish's own pictures are shown below. The box stays hidden
    // for good: it serves for measuring, for the hit test and, through its picture file, as the
    // clipping shape.
    for (const Food* food : {&kSteak, &kPork, &kPasta})
        for (const char* name : {food->food, food->burnt, food->box})
            if (Node* node = foods->getChildByName(name)) node->setVisible(false);
    const Food& food = foodOf(gameType);
    _food = dynamic_cast<GXSprite*>(foods->getChildByName(food.food));
    _burnt = dynamic_cast<GXSprite*>(foods->getChildByName(food.burnt));
    _box = dynamic_cast<GXSprite*>(foods->getChildByName(food.box));
    _bubbleCountX = food.columns;
    _bubbleCountY = food.rows;
    if (!_food || !_burnt || !_box) return;
    _food->setVisible(true);
    _burnt->setVisible(true);
    // The overlay is visible but fully transparent, so raising its opacity is enough to make the
    // food look burnt.
    _burnt->setOpacity(0);
    _underLayer = GXLayer::create();
    _underLayer->setPosition(_food->getPosition());
    // One step below the food, so prints in this layer show only where they reach past the food or
    // through its transparent parts.
    _food->getParent()->addChild(_underLayer, _food->getLocalZOrder() - 1);
    RVCommon::initBubble(_box, _bubbleCountX, _bubbleCountY, _bubbles, false);
}

void M005::initPumpKind(eGameType gameType) {
    _heldCounts.fill(0);
    for (const char* name : kAllPumps) {
        if (Node* pump = _tray->getChildByName(name)) pump->setVisible(false);
        if (Node* shadow = _tray->getChildByName(renamed(name, "shadow"))) shadow->setVisible(false);
    }
    const Tray* tray = trayOf(gameType);
    const bool small = gameType == 11 || gameType == 30;
    if (Node* board = _tray->getChildByName("slaver_small")) board->setVisible(small);
    if (Node* board = _tray->getChildByName("salver")) board->setVisible(!small);
    if (!tray) return;
    // A null slot becomes an empty name, which the next loop skips.
    for (size_t i = 0; i < tray->slots.size(); ++i) _slotNames[i] = tray->slots[i] ? tray->slots[i] : "";
    for (size_t i = 0; i < _slotNames.size(); ++i) {
        if (_slotNames[i].empty()) continue;
        auto* pump = dynamic_cast<GXLayer*>(_tray->getChildByName(_slotNames[i]));
        if (!pump) continue;
        // The tag carries the slot, which slotOf reads back to index _heldCounts and _inUse. The
        // user string set below carries the name from which the print picture, the shadow and the
        // skeleton are found.
        pump->setTag(static_cast<int>(i));
        pump->noClickMoveEffect();
        pump->setUserString(_slotNames[i]);
        pump->setOnTouchAble([this](Node* node, GXTouchEvent* e) { return onPumpTouchAble(node, e); });
        pump->setOnWillMoveTo([this](Node* node, GXTouchEvent* e) { return onPumpWillMoveTo(node, e); });
        pump->setOnTouchEnded([this](Node* node, GXTouchEvent* e) { onPumpTouchEnded(node, e); });
        pump->setVisible(true);
        // Pumps missing from the layout are left out, so an index in this list need not equal the
        // slot; use the tag for that.
        _pumps.push_back(pump);
        if (Node* shadow = _tray->getChildByName(renamed(_slotNames[i], "shadow"))) shadow->setVisible(true);
    }
}

void M005::initStencil() {
    Node* parent = _food->getParent();
    // The pasta takes its prints in a plain layer just above the food. The other dishes clip them
    // to the box's picture, above the burnt overlay, so that sauce on the food does not spill past
    // that shape.
    if (_gameType == 30) {
        auto* layer = GXLayer::create();
        layer->setPosition(_food->getPosition());
        parent->addChild(layer, _food->getLocalZOrder() + 1);
        _markLayer = layer;
    } else {
        RVClippingNode* clip = RVClippingNode::create(_box->getSpriteFileName(), false);
        if (!clip) return;
        clip->setPosition(_box->getPosition());
        parent->addChild(clip, _burnt->getLocalZOrder() + 1);
        _markLayer = clip->getContentLayer();
    }
    // Loads every print picture once, so that the first print of each pump shows at once.
    for (const char* name : kAllPumps) {
        // For example "ware_coco" gives game/k06_unit/f_coco.png, the same path setPumpBubblePath
        // builds for the real prints.
        const std::string file = fmt::format("game/k06_unit/{}.png", renamed(name, "f"));
        for (Node* layer : {_markLayer, static_cast<Node*>(_underLayer)}) {
            if (!layer) continue;
            if (GXSprite* preload = GXSprite::create(file.c_str())) {
                preload->setVisible(false);
                layer->addChild(preload);
            }
        }
    }
}

void M005::moveInSlaverLayer(float /*seconds*/) {
    RVCommon::moveInSlaverLayer(_tray, kTrayInDelay, kTrayTime, nullptr);
    // The unlock has a timer of its own, counted from this call and not from the end of the slide.
    // Until it fires onPumpTouchAble refuses every touch.
    runAction(Sequence::create({DelayTime::create(kUnlockDelay), call([this] {
                                    if (_progress) _progress->showProgress();
                                    _pumpAllowed = true;
                                })}));
}

// The path stays in _printImage for all prints until the next pick-up. The pump needs the user
// string from initPumpKind, because renamed() throws on a name shorter than four characters.
void M005::setPumpBubblePath(GXLayer* pump) {
    const std::string& name = pump->getUserString();
    _printImage = fmt::format("game/k06_unit/{}.png", renamed(name, "f"));
    if (Node* shadow = _tray->getChildByName(renamed(name, "shadow"))) shadow->setVisible(false);
}

int M005::getArrayNumberCount(const std::vector<int>& values, int value) {
    return static_cast<int>(std::count(values.begin(), values.end(), value));
}

// max_element returns the first of equal maxima: counts of 3, 7, 7, 0 give slot 1. With nothing
// held yet the result is slot 0.
int M005::getBestWareIndex() const {
    return static_cast<int>(std::max_element(_heldCounts.begin(), _heldCounts.end()) - _heldCounts.begin());
}

// A bounding box is given in the space of the node's parent, so the point must be in that space
// too.
bool M005::isPointInsideNode(Vec2 point, Node* node) { return node && node->getBoundingBox().contains(point); }

bool M005::isClickSteakIn(Vec2 world) const {
    return _box && isPointInsideNode(_box->getParent()->convertToNodeSpace(world), _box);
}

// Cuts the five characters of "ware_", so "ware_curry" looks up the skeleton "curry" in the
// layout. The length test keeps an empty or bare name from being looked up.
GXSkeletonAnimation* M005::pumpSkeleton(GXLayer* pump) const {
    const std::string& name = pump->getUserString();
    return name.size() > 5 ? _layerJson->getSubSkeleton(name.substr(5)) : nullptr;
}

bool M005::onPumpTouchAble(Node* node, GXTouchEvent* event) {
    auto* pump = dynamic_cast<GXLayer*>(node);
    if (!_pumpAllowed || !pump) return false;
    // The pump stays disabled from here until the callback of its move home enables it again.
    pump->setEnabled(false, true);
    pump->setLocalZOrder(kHeldZ);
    setPumpBubblePath(pump);
    playSoundKey(kPickSound);
    // Kept because pumpStep runs from a timer and has no event of its own, yet doPump needs a
    // touch to end.
    _touch = event->touch->copy();
    Interaction::move(pump, kMoveStraight, pump->getParent()->convertTouchToNodeSpace(event->touch), 0, kPickTime,
                      Vec2(), 1, nullptr, nullptr);
    // The delay comes first, so the first step runs 0.2 s after the pick-up. The action runs on
    // the game, not on the pump, and must be stopped there.
    Action* steps =
        RepeatForever::create(Sequence::create({DelayTime::create(kStepTime), call([this, pump] { pumpStep(pump); })}));
    steps->setTag(kTagPumpStep);
    runAction(steps);
    return true;
}

bool M005::onPumpWillMoveTo(Node* node, GXTouchEvent* event) {
    // Once doPump has cleared the flag the pump no longer follows the finger, which would
    // otherwise fight its flight off screen.
    if (!_pumpAllowed) return false;
    node->setPosition(node->getParent()->convertTouchToNodeSpace(event->touch));
    return false;
}

void M005::pumpStep(GXLayer* pump) {
    Node* nozzle = pump->getChildByName("collision_pos");
    // The timer can still tick after completion, until the touch ends; those ticks do nothing.
    if (!nozzle || _done) return;
    // The nozzle decides, not the finger, so the pump's body may lie outside the food while it
    // still pours.
    const Vec2 at = nozzle->getParent()->convertToWorldSpace(nozzle->getPosition());
    const int slot = slotOf(pump);
    if (!isClickSteakIn(at)) {
        stopSoundKey(kPourSound);
        liftPump(pump);
        return;
    }
    // Counts time over the food, not prints: ten steps are 2 s, including those spent on the press
    // animation, when nothing drops yet.
    ++_heldCounts[static_cast<size_t>(slot)];
    GXSkeletonAnimation* skeleton = pumpSkeleton(pump);
    // _inUse lets the press start once per stay over the food; without it each step would restart
    // the animation and _pressing would hardly ever clear.
    if (skeleton && !_inUse[static_cast<size_t>(slot)]) {
        _inUse[static_cast<size_t>(slot)] = true;
        _pressing = true;
        skeleton->stopAllAnimation();
        std::shared_ptr<TrackEntry> press = skeleton->playAnimation(kPress, false, 0);
        skeleton->setTrackListener(press, AnimationEventType::Complete, [this, skeleton](const AnimationEvent&) {
            _pressing = false;
            skeleton->playAnimation(kPressIdle, true, 0);
        });
    }
    // Sauce waits for the press to finish. A pump without a skeleton never sets _pressing and so
    // drops from its first step.
    if (!_pressing) doPump(at, _touch.get(), pump);
}

void M005::liftPump(GXLayer* pump) {
    const size_t slot = static_cast<size_t>(slotOf(pump));
    // Makes repeated calls harmless: pumpStep calls this at every step off the food, and
    // onPumpTouchEnded once more on release.
    if (!_inUse[slot]) return;
    _inUse[slot] = false;
    if (GXSkeletonAnimation* skeleton = pumpSkeleton(pump)) {
        skeleton->stopAllAnimation();
        skeleton->playAnimation(kLift, false, 0);
    }
    // A press cut short leaves no pending end: the next press starts afresh.
    _pressing = false;
}

void M005::addPumpBubble(Vec2 world, std::vector<int>& grid) {
    const Vec2 local = _box->convertToNodeSpace(world);
    const Rect bounds = _box->getBoundingBox();
    const int column = static_cast<int>(local.x / (bounds.size.width / _bubbleCountX));
    const int row = static_cast<int>(local.y / (bounds.size.height / _bubbleCountY));
    if (!grid.empty()) {
        // The cell is clamped to the grid, so a nozzle on the very edge cannot index outside it.
        // With 26 columns, column 5 in row 2 is cell 57. The empty test above matters, as size() -
        // 1 would wrap round.
        const size_t cell = std::min(static_cast<size_t>(std::max(0, column + row * _bubbleCountX)), grid.size() - 1);
        if (grid[cell] == kCellFresh) grid[cell] = kCellWorked;
    }
    if (!Common::sound.isPlaying(kPourSound)) playSoundKey(kPourSound);
    _completeRate += kPerPrint;

    const float turn = static_cast<float>(30 - GXUtils::randomInt(kTurnSpread));
    // The print drifts at most a little from its landing angle: draws of 10 and 15 give a turn of
    // 20 and a target of 15.
    const float target = turn + 10 - static_cast<float>(GXUtils::randomInt(kTurnDrift));
    // Called twice with the same turn and target, so the print on the food and the one under it
    // match. Gives null when the layer or the picture is missing.
    auto print = [&](Node* layer, int z) -> GXSprite* {
        GXSprite* drop = layer ? GXSprite::create(_printImage.c_str()) : nullptr;
        if (!drop) return nullptr;
        drop->setPosition(layer->convertToNodeSpace(world));
        drop->setScale(kPrintScale);
        drop->setOpacity(0);
        drop->setRotation(turn);
        layer->addChild(drop, z);
        drop->runAction(FadeIn::create(kPrintFadeIn));
        drop->runAction(RotateTo::create(kPrintTurnTime, target));
        drop->runAction(ScaleTo::create(kPrintGrowTime, 1));
        return drop;
    };
    // The counter rises so that newer prints lie over older ones. The fade-in runs alongside this
    // sequence, hence the wait of 0.5 + 1 s; the print is removed 4.5 s after landing.
    if (GXSprite* onFood = print(_markLayer, _nextZOrder++))
        onFood->runAction(Sequence::create(
            {DelayTime::create(kPrintFadeIn + kPrintStay), FadeOut::create(kPrintFadeOut), RemoveSelf::create()}));
    // This one has no removal: it stays until doPump fades the whole layer.
    print(_underLayer, _nextZOrder);
}

void M005::doPump(Vec2 world, Touch* touch, GXLayer* pump) {
    addPumpBubble(world, _bubbles);
    if (_progress) _progress->setPercentage(_completeRate);
    if (_completeRate < kDone || _done) return;

    // Set before the touch is ended, so that an onPumpTouchEnded from here on neither sends the
    // pump home nor releases _touch, which the raw pointer still refers to.
    _done = true;
    if (touch) pump->endThisTouch(touch);
    stopSoundKey(kPourSound);
    const Tray* tray = trayOf(_gameType);
    const int chosen = tray->sauce == kBestHeld ? getBestWareIndex() : tray->sauce;
    _chosenUp = _sauceUp[static_cast<size_t>(chosen)];
    _chosenDown = chosen == kPastaSauce ? nullptr : _sauceDown[static_cast<size_t>(chosen)];
    for (GXSprite* sauce : {_chosenUp, _chosenDown}) {
        if (!sauce) continue;
        sauce->setVisible(true);
        sauce->setOpacity(0);
        sauce->runAction(FadeIn::create(kSauceFade));
    }
    for (Node* prints : {static_cast<Node*>(_underLayer), _markLayer}) {
        if (!prints) continue;
        // Lets the layer's fade reach the prints, which are its children.
        prints->setCascadeOpacityEnabled(true);
        prints->runAction(FadeOut::create(kSauceFade));
    }
    // The pump leaves the tray's layer for the layout's, so that its flight is its own and not
    // added to the tray's slide.
    GameUtils::layerChange(pump, _layerJson, 0);
    pump->setLocalZOrder(kHeldZ);
    pump->runAction(MoveTo::create(kFlyAwayTime, Vec2(visibleRight() + kTrayAway, pump->getPositionY())));
    _pumpAllowed = false;
    _layerJson->setEnabled(false, true);
    RVCommon::moveOutSlaverLayer(_tray, Vec2(visibleRight() + kTrayAway, _tray->getSavedPosition().y), 0, kTrayTime,
                                 nullptr);
    raiseComplete();
}

void M005::onPumpTouchEnded(Node* node, GXTouchEvent* /*event*/) {
    auto* pump = dynamic_cast<GXLayer*>(node);
    if (!pump) return;
    stopSoundKey(kSquirtSound);
    stopSoundKey(kPourSound);
    liftPump(pump);
    if (!_done) {
        playSoundKey(kHomeSound);
        // The shadow, the saved z-order and the touch come back only when the pump has landed, so
        // it stays on top and cannot be taken on its way.
        Interaction::move(pump, kMoveEasedSlow, pump->getSavedPosition(), 0, kHomeTime, Vec2(), 1, nullptr,
                          call([this, pump] {
                              const std::string shadow = renamed(pump->getUserString(), "shadow");
                              if (Node* mark = _tray->getChildByName(shadow)) mark->setVisible(true);
                              pump->restoreSavedZOrder();
                              pump->setEnabled(true, true);
                          }));
    }
    // Needed after completion as well, since the repeating step would otherwise run on with this
    // pump.
    stopActionByTag(kTagPumpStep);
    if (!_done) _touch = nullptr;
}

}  // namespace marevo

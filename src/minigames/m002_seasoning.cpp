/*
 * Runs the step in which shakers and brushes are dragged from a tray over a piece of meat. Setup
 * looks the dish up in a table, shows its meat and fills the tray, then lays the clipping node and
 * the grid, which need the box and the counts found before. During a drag, each move tests the
 * tool's tip against the box and passes a hit to doPickle, which adds a print and checks the
 * progress. The last print's time and place and the completion rate are shared by all the tools,
 * so they carry over when the child changes tools.
 */
#include "minigames/m002_seasoning.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "core/particle_system_quad_ex.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/mg_widget.h"
#include "minigames/base/rv_clipping_node.h"
#include "minigames/base/rv_common.h"

#include <fmt/core.h>
#include <array>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m002.json";
constexpr const char* kMeatLayer = "steak_layer";
constexpr const char* kTrayName = "slaverLayer";
// What a scripted player reads to see how far the seasoning is.
constexpr const char* kProgressName = "m002_progress";

// Names of two children of the meat layer: food is the picture the child sees, box a hidden sprite
// that gives the hit area, the grid and the outline for clipping. The grid has columns x rows
// cells, 8 x 6 = 48 for the steak.
struct Meat {
    const char* food;
    const char* box;
    int columns, rows;
};
constexpr Meat kSteak{"steak", "steak_box", 8, 6};
constexpr Meat kPork{"pork", "pork_box", 8, 6};
constexpr Meat kFish{"fish", "fish_box", 9, 8};

constexpr int kSlots = 4;
// Dishes may share a meat, as 10 and 11 do. The slot index becomes the sprite's tag and its place
// in _items, so an empty slot has to be a null and cannot just be left out of the order.
struct Dish {
    eGameType id;
    const Meat* meat;
    std::array<const char*, kSlots> seasonings;  // in tray order; null for an empty slot
};
constexpr std::array kDishes{
    Dish{10, &kSteak, {"p_salt", "p_pepper", "p_water", "p_oil"}},
    Dish{11, &kSteak, {"p_salt", "p_pepper", "p_claret", nullptr}},
    Dish{12, &kPork, {"p_salt", "p_pepper", "p_water", "p_oil"}},
    Dish{13, &kPork, {"p_salt", "p_pepper", "p_egg", "p_peameal"}},
    Dish{14, &kFish, {"p_salt", "p_pepper", "p_egg", "p_peameal"}},
};
// A seasoning used in kDishes has to be listed here too: this list decides what is hidden on the
// tray before the dish is laid out, and which print pictures are loaded early.
constexpr std::array kAllSeasonings{"p_salt", "p_pepper", "p_water", "p_oil", "p_claret", "p_egg", "p_peameal"};

// Null for a dish outside the table; callers take that as nothing to set up.
const Dish* dishOf(eGameType id) {
    for (const Dish& dish : kDishes)
        if (dish.id == id) return &dish;
    return nullptr;
}

// "p_salt" becomes "s_salt" for a solid, "p_oil" becomes "f_oil" for a liquid; a liquid's brush is "brush_oil".
std::string renamed(const std::string& seasoning, const char* prefix) { return prefix + seasoning.substr(1); }

// Percent of progress: each new stream of grains, and each brush print.
constexpr float kSolidPrint = 6;
// With kDone at 100, 17 streams of grains (17 x 6 = 102) or 50 brush prints (50 x 2 = 100)
// complete the meat, and the two kinds add up in one total.
constexpr float kLiquidPrint = 2;
constexpr float kDone = 100;

// A print comes at most every 100 ms, and only once the tool has moved on from the last one.
constexpr int64_t kPrintEveryMs = 100;
// Both distances are measured in the box's own space, not in screen points.
constexpr float kLiquidSpacing = 5;
constexpr float kSolidSpacing = 10;

// A brush print lands a little small and faint, spreads, then soaks in.
constexpr float kPrintStartScale = 0.8f;
// 153 is 60 % of 255 and 51 is 20 %, so a soaked print still leaves a faint trace.
constexpr uint8_t kPrintStartOpacity = 153;
constexpr uint8_t kPrintSoakedOpacity = 51;
constexpr float kSpreadTime = 1;
constexpr float kSoakTime = 2;
constexpr int kHalfTurn = 180, kFullTurn = 360, kSpreadTurn = 10;

// A shaker tips over the meat and its grains fall straight down.
constexpr float kShakerTilt = -120;
constexpr float kTiltTime = 0.2f;
constexpr float kStreamRotation = 120;
constexpr Vec2 kShake{0, -10};
constexpr float kShakeTime = 0.1f;

constexpr float kPickUpTime = 0.1f;
constexpr float kGoHomeTime = 0.2f;
// Puts the held tool above its siblings. Z order counts among children of one parent, which is why
// a brush's bottle is raised along with the brush.
constexpr int kInHand = 999999;
constexpr int kWidgetZ = 100;

// The tray stands by the right edge of the screen and waits beyond it.
constexpr float kTrayFromRight = 130;
constexpr float kTrayAway = 300;
constexpr float kTrayDelay = 1;
constexpr float kTrayTime = 0.5f;

constexpr const char* kSaltSound = "P010:002";
constexpr const char* kBrushUpSound = "P010:003";
constexpr const char* kBrushSound = "P010:004";
constexpr const char* kShakerUpSound = "Common:000";
constexpr const char* kPutDownSound = "Common:006";

bool isSalt(const std::string& seasoning) { return seasoning == "p_salt"; }
// Whatever is neither salt nor pepper counts as a liquid, p_peameal included, so it is looked up
// with a brush and an f_ picture.
bool isSolid(const std::string& seasoning) { return isSalt(seasoning) || seasoning == "p_pepper"; }
std::string printImageOf(const std::string& seasoning) {
    return fmt::format("game/k06_unit/{}.png", renamed(seasoning, isSolid(seasoning) ? "s" : "f"));
}

}  // namespace

M002* M002::create(eGameType gameType) {
    M002* game = make<M002>(gameType);
    return game->init() ? game : nullptr;
}

M002::M002(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(2)) {}

void M002::initGame() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson);
    const Director& director = Director::instance();
    const float right = director.getVisibleOrigin().x + director.getVisibleSize().width;
    _tray = _layerJson->getSubLayer(kTrayName);
    if (_tray) {
        // The resting place is set and saved first, and only then is the tray moved off the
        // screen. With the right edge at 1000, the tray rests at 870 and waits at 1300.
        _tray->setPositionX(right - kTrayFromRight);
        _tray->saveCurrentPosition();
        _tray->setPositionX(right + kTrayAway);
    }

    _progress = ProgressDefault::create(_layerJson);
    if (Node* place = _layerJson->getSubNode("progressBar_pos"); _progress && place) {
        _progress->setPosition(place->getPosition());
        _layerJson->addChild(_progress, kWidgetZ);
        // One step below the tray, so the tray passes over the gauge; kWidgetZ stays in force only
        // when there is no tray.
        if (_tray) _progress->setLocalZOrder(_tray->getLocalZOrder() - 1);
        _progress->getBar()->setName(kProgressName);
        _progress->setOnProgressComplete([progress = _progress] { progress->hideProgress(); });
    }

    setSpriteTexture(_gameType);
    setPickleKind(_gameType);
    // The order of these calls matters: setSpriteTexture finds _box, setPickleKind sets the grid
    // counts, and the two steps below use both. A dish outside the table leaves _box null, and
    // then neither the clipping node nor the grid is made.
    if (!_box) return;
    initStencil();
    RVCommon::initBubble(_box, _bubbleCountX, _bubbleCountY, _bubbles, false);
}

void M002::setSpriteTexture(eGameType gameType) {
    GXLayer* meats = _layerJson->getSubLayer(kMeatLayer);
    if (!meats) return;
    // Hides all the meats first, so the layout's own visibility settings do not matter. The chosen
    // box stays hidden as well, since just its geometry and picture file are used.
    for (const Meat* meat : {&kSteak, &kPork, &kFish}) {
        if (Node* box = meats->getChildByName(meat->box)) box->setVisible(false);
        if (Node* food = meats->getChildByName(meat->food)) food->setVisible(false);
    }
    const Dish* dish = dishOf(gameType);
    if (!dish) return;
    _box = dynamic_cast<GXSprite*>(meats->getChildByName(dish->meat->box));
    if (Node* food = meats->getChildByName(dish->meat->food)) food->setVisible(true);
}

// A solid is the tray child itself. A liquid is a bottle on the tray with a brush as its child,
// and the brush is what gets dragged: for p_oil, the bottle is p_oil and the item is its child
// brush_oil. _items gets one entry per slot, null where the slot is empty or its sprite is not
// found.
void M002::setPickleKind(eGameType gameType) {
    const Dish* dish = dishOf(gameType);
    if (!dish || !_tray) return;
    _bubbleCountX = dish->meat->columns;
    _bubbleCountY = dish->meat->rows;
    for (const char* seasoning : kAllSeasonings)
        if (Node* held = _tray->getChildByName(seasoning)) held->setVisible(false);
    for (int slot = 0; slot < kSlots; ++slot) {
        const char* seasoning = dish->seasonings[static_cast<size_t>(slot)];
        Node* held = seasoning ? _tray->getChildByName(seasoning) : nullptr;
        GXSprite* item = dynamic_cast<GXSprite*>(held);
        if (held && isLiqud(item)) {
            held->setVisible(true);
            // The bottle's z order is raised while its brush is in hand, so it is saved here for
            // onPickleTouchEnded to restore.
            item->saveCurrentProperties();
            item = dynamic_cast<GXSprite*>(held->getChildByName(renamed(seasoning, "brush")));
        }
        if (!item) {
            _items.push_back(nullptr);
            continue;
        }
        // Has to happen while the tool is at rest: onPickleTouchEnded sends it back to the
        // position, rotation and z order saved here.
        item->saveCurrentProperties();
        item->setTag(slot);
        item->setVisible(true);
        // A brush's node name is not its seasoning, so the seasoning travels in the user string,
        // where isLiqud, shadowOf and the choice of print picture read it.
        item->setUserString(seasoning);
        item->noClickMoveEffect();
        item->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onPickleTouchAble(node, event); });
        item->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onPickleWillMoveTo(node, event); });
        item->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onPickleTouchEnded(node, event); });
        _items.push_back(item);
    }
}

// Needs _box. The clipping node goes to the box's place in the box's parent, one z step above it,
// with the box's picture file as its outline. If it cannot be made, _markLayer stays null, and
// seasoning still counts but draws no prints.
void M002::initStencil() {
    _clippingNode = RVClippingNode::create(_box->getSpriteFileName(), false);
    if (!_clippingNode) return;
    _clippingNode->setPosition(_box->getPosition());
    _box->getParent()->addChild(_clippingNode, _box->getLocalZOrder() + 1);
    _markLayer = _clippingNode->getContentLayer();
    // Loads every print picture now, so the first print does not wait for its file.
    for (const char* seasoning : kAllSeasonings) {
        if (GXSprite* print = GXSprite::create(printImageOf(seasoning).c_str())) {
            print->setVisible(false);
            _markLayer->addChild(print);
        }
    }
}

bool M002::isLiqud(GXSprite* item) {
    // A brush carries its seasoning's name from the moment it is put on the tray; a tray child is named after it.
    return item && !isSolid(item->getUserString().empty() ? item->getName() : item->getUserString());
}

Node* M002::holderOf(GXSprite* item, bool isLiquid) { return isLiquid ? item->getParent() : item; }

// Null for liquids. The children are looked up by these exact names, papper_shadow included, so
// the spelling has to match the layout.
GXSprite* M002::shadowOf(GXSprite* item) const {
    if (!_tray) return nullptr;
    const std::string& seasoning = item->getUserString();
    if (isSalt(seasoning)) return dynamic_cast<GXSprite*>(_tray->getChildByName("salt_shadow"));
    if (seasoning == "p_pepper") return dynamic_cast<GXSprite*>(_tray->getChildByName("papper_shadow"));
    return nullptr;
}

// The gauge appears when the tray has arrived, about 1 + 0.5 = 1.5 s after the start. Copying the
// pointer to a local keeps the game itself out of the callback.
void M002::beginGame() {
    MBase::beginGame();
    ProgressDefault* progress = _progress;
    RVCommon::moveInSlaverLayer(_tray, kTrayDelay, kTrayTime, CallFunc::create([progress] {
                                    if (progress) progress->showProgress();
                                }));
}

void M002::endGame() {
    MBase::endGame();
    // Touches are turned off before the tray leaves, so that no tool is picked up while it slides
    // out.
    if (_layerJson) _layerJson->setEnabled(false, true);
    if (!_tray) return;
    const Director& director = Director::instance();
    const float away = director.getVisibleOrigin().x + director.getVisibleSize().width + kTrayAway;
    RVCommon::moveOutSlaverLayer(_tray, Vec2(away, _tray->getSavedPosition().y), kTrayDelay, kTrayTime, nullptr);
}

// Starts a drag: the tool slides under the finger in 0.1 s, rises above its siblings and sets the
// print picture for the whole drag. It stays disabled until onPickleTouchEnded has brought it
// home, so a second touch cannot take it meanwhile.
bool M002::onPickleTouchAble(Node* node, GXTouchEvent* event) {
    auto* item = dynamic_cast<GXSprite*>(node);
    if (!item) return false;
    const bool liquid = isLiqud(item);
    const Vec2 to = item->getParent()->convertTouchToNodeSpace(event->touch);
    Interaction::move(item, kMoveStraight, to, 0, kPickUpTime, Vec2(), 1, nullptr, nullptr);
    item->setEnabled(false, true);
    item->setLocalZOrder(kInHand);
    _printImage = printImageOf(item->getUserString());
    if (liquid) {
        item->getParent()->setLocalZOrder(kInHand);
        playSoundKey(kBrushUpSound);
    } else {
        if (GXSprite* shadow = shadowOf(item)) shadow->setVisible(false);
        playSoundKey(kShakerUpSound);
    }
    return true;
}

bool M002::onPickleWillMoveTo(Node* node, GXTouchEvent* event) {
    auto* item = dynamic_cast<GXSprite*>(node);
    if (!item) return false;
    const bool liquid = isLiqud(item);
    // The first step of a drag only lifts the tool; a mark that holds no reference, so the item never keeps itself.
    if (!item->getUserData()) {
        // Set for the length of one drag and cleared once the tool is home, so the lift and the
        // tilt happen once per drag.
        item->setUserData(item);
        if (!liquid) {
            item->stopAllActions();
            item->runAction(RotateTo::create(kTiltTime, kShakerTilt));
        }
        return false;
    }
    // The tip is read before the tool is moved, so a print lands where the tip was after the
    // previous step. The rectangle test is a first filter; addPickleBubble checks the grid cell.
    if (Node* tip = item->getChildByName("collision_pos"); tip && _box) {
        const Vec2 world = tip->convertToWorldSpace(Vec2());
        if (GameUtils::isPointInsideNode(_box->getParent()->convertToNodeSpace(world), _box, Size(1, 1)))
            doPickle(world, event->touch, item, liquid);
    }
    item->setPosition(item->getParent()->convertTouchToNodeSpace(event->touch));
    return false;
}

// _nextShown limits the request for the next button to one. The rate has no cap and can jump past
// the mark, from 96 to 102 with grains, hence the comparison with >=.
void M002::doPickle(Vec2 world, Touch* /*touch*/, GXSprite* item, bool isLiquid) {
    addPickleBubble(item, world, isLiquid);
    if (_completeRate >= kDone && !_nextShown) {
        _nextShown = true;
        raiseShowNextButton();
    }
}

// A refused call leaves the stored time and point alone, so small steps add up. A brush that moves
// 2 units per step prints again on the third step, at 6 units, provided 100 ms have gone by.
void M002::addPickleBubble(GXSprite* item, Vec2 world, bool isLiquid) {
    const int64_t now = GXUtils::millisecond();
    if (now - _lastPrintTime < kPrintEveryMs) return;
    const Vec2 local = _box->convertToNodeSpace(world);
    if (local.distance(_lastPrintPoint) < (isLiquid ? kLiquidSpacing : kSolidSpacing)) return;
    const int index = RVCommon::cellAt(_box, _bubbleCountX, _bubbleCountY, world);
    if (index < 0) return;
    int& cell = _bubbles[static_cast<size_t>(index)];
    // The box is a rectangle, so some of its cells can lie outside the meat, and those give
    // nothing. A worked cell is no barrier: more prints and progress can come from the same spot.
    if (cell == kCellOutside) return;
    if (cell == kCellFresh) cell = kCellWorked;

    if (isLiquid) {
        _completeRate += kLiquidPrint;
        if (!Common::sound.isPlaying(kBrushSound)) playSoundKey(kBrushSound);
        if (_progress) _progress->setPercentage(_completeRate);
        if (GXSprite* print = _markLayer ? GXSprite::create(_printImage.c_str()) : nullptr) {
            print->setPosition(_markLayer->convertToNodeSpace(world));
            // The growing z order puts each new print on top of the older ones.
            _markLayer->addChild(print, _nextZOrder++);
            print->setScale(kPrintStartScale);
            print->setOpacity(kPrintStartOpacity);
            const float turn = static_cast<float>(kHalfTurn - GXUtils::randomInt(kFullTurn));
            print->setRotation(turn);
            // The print turns slightly while it spreads: from 90 degrees, with a draw of 4, it
            // ends at 90 + 10 - 4 = 96. The fade follows the spread, so the print is soaked in
            // after 1 + 2 = 3 s.
            const float spread = turn + kSpreadTurn - static_cast<float>(GXUtils::randomInt(2 * kSpreadTurn));
            print->runAction(Sequence::create(
                {Spawn::create({RotateTo::create(kSpreadTime, spread), ScaleTo::create(kSpreadTime, 1)}),
                 FadeTo::create(kSoakTime, kPrintSoakedOpacity)}));
        }
    } else {
        const char* grains = isSalt(item->getUserString()) ? "salt" : "pepper";
        rvPlayParticle(item, item->getChildByName("particle_pos"), grains, Vec2(), grains, world, 0, kStreamRotation);
    }
    // Also reached by a shaker whose stream is already running, so the time and the point move on
    // even when that call counted nothing.
    _lastPrintTime = now;
    _lastPrintPoint = local;
}

// The stream is found by its name under the emitter. While it is there, a further call only
// repositions it and returns, without sound, progress or print. After it has finished, or been
// removed at the end of a drag, the next call starts a new one and adds 6 %.
void M002::rvPlayParticle(GXSprite* item, Node* emitter, const char* name, Vec2 position, const char* particleName,
                          Vec2 printPoint, int z, float rotation) {
    if (!emitter) return;
    if (Node* running = emitter->getChildByName(name)) {
        running->setPosition(position);
        return;
    }
    playSoundKey(kSaltSound);
    ParticleSystemQuadEx* stream =
        ParticleSystemQuadEx::create(fmt::format("particles/{}.plist", particleName).c_str(), true);
    if (stream) {
        stream->setPosition(Vec2());
        stream->setName(name);
        // The counting depends on this: a finished stream left under its name would be taken for a
        // running one, and no new stream would start.
        stream->setAutoRemoveOnFinish(true);
        stream->setRotation(rotation);
        emitter->addChild(stream, z);
    }
    _completeRate += kSolidPrint;
    if (_progress) _progress->setPercentage(_completeRate);
    // The two moves cancel out, so the shake takes 0.2 s and leaves no lasting offset.
    item->runAction(Sequence::create({MoveBy::create(kShakeTime, kShake), MoveBy::create(kShakeTime, -kShake)}));
    if (GXSprite* print = _markLayer ? GXSprite::create(_printImage.c_str()) : nullptr) {
        print->setPosition(_markLayer->convertToNodeSpace(printPoint));
        _markLayer->addChild(print, _nextZOrder++);
    }
}

// Ends a drag. The old actions are stopped before the turn back is started, because stopping them
// later would cancel that turn too. Removing the stream lets the next drag start, and count, a new
// one.
void M002::onPickleTouchEnded(Node* node, GXTouchEvent* /*event*/) {
    auto* item = dynamic_cast<GXSprite*>(node);
    if (!item) return;
    const bool liquid = isLiqud(item);
    playSoundKey(kPutDownSound);
    item->stopAllActions();
    item->runAction(RotateTo::create(kGoHomeTime, item->getSavedRotation()));
    if (!liquid) {
        if (Node* emitter = item->getChildByName("particle_pos"))
            if (Node* stream = emitter->getChildByName(isSalt(item->getUserString()) ? "salt" : "pepper"))
                stream->removeFromParent();
    }
    // The callback runs after the flight home, so it holds the sprite weakly and does nothing if
    // the sprite is gone by then.
    WeakRef<GXSprite> held = item;
    CallFunc* home = CallFunc::create([this, held, liquid] {
        GXSprite* back = held.get();
        if (!back) return;
        // Z order, shadow and touch come back on arrival and not on release, so the tool stays on
        // top during its flight and cannot be grabbed halfway.
        back->restoreSavedZOrder();
        if (liquid) {
            if (auto* bottle = dynamic_cast<GXSprite*>(back->getParent())) bottle->restoreSavedZOrder();
        } else if (GXSprite* shadow = shadowOf(back)) {
            shadow->setVisible(true);
        }
        back->setUserData(nullptr);
        back->setEnabled(true, true);
    });
    Interaction::move(item, kMoveEasedSlow, item->getSavedPosition(), 0, kGoHomeTime, Vec2(), 1, nullptr, home);
}

}  // namespace marevo

/*
 * Lets a dragged bottle leave sauce marks on a dish divided into a grid of cells. initGame loads
 * the layout, picks the dish node by game type and wires the bottles' touch callbacks; beginGame
 * slides the bottle layer in. Each move of a bottle tests its nozzle against the grid and, once
 * the tilt animation is over, goes through doPump to addPumpBubble, which puts a sprite on the
 * stamp layer. The skeleton's user string and _turning together hold the squirting state, and
 * letting go clears both. For a salad, nextSetp ends the game and saves a picture of the stamped
 * dish.
 */
#include "minigames/m021_sauce_stamps.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "data/config_data_template.h"
#include "data/food_template.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/touch.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/mg_widget.h"
#include "minigames/base/rv_common.h"

#include <cstdio>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m021.json";
constexpr const char* kSquirtSound = "P010:009";
constexpr const char* kEndSound = "P010:008";
constexpr const char* kPickUpSound = "Common:000";
constexpr const char* kBackSound = "Common:006";
constexpr const char* kNone = "base/none.png";
constexpr const char* kJudgePicture = "game/k07_table/bolw_lettuce_judge.png";
constexpr const char* kCaptureName = "endscreenshot";

constexpr int kBottles = 4;
// Distances of the bottle layer from the right edge of the visible area: at rest, waiting before
// the slide in, and gone at the end. With the edge at 1000 these are x 1100, 1350 and 1400.
constexpr float kBottlesRestFromEdge = 100;
constexpr float kBottlesAwayFromEdge = 350;
constexpr float kBottlesOutFromEdge = 400;
constexpr float kSlideDelay = 1;
constexpr float kSlideSeconds = 0.5f;
constexpr int kInHandZ = 999999;
constexpr float kToFinger = 0.1f;
constexpr float kHomeSeconds = 0.2f;

// A stamp: at most one each 10 ms and one each 5 points of travel; it lands small, swells and dries paler.
constexpr int64_t kStampEveryMs = 10;
// Measured in the dish node's own coordinates, so scaling the dish scales the gap seen on the
// screen.
constexpr float kStampEveryDistance = 5;
constexpr float kStampGrowth = 0.5f;
constexpr float kStampStartScale = 0.8f;
constexpr float kStampGrowSeconds = 0.2f;
constexpr float kStampDrySeconds = 3;
constexpr uint8_t kStampDryOpacity = 153;
constexpr int kFullTurn = 360;
constexpr float kHalfTurn = 180;

constexpr const char* kSquirting = "squirting";
// What a player looks for to see that sauce has landed.
constexpr const char* kStampName = "sauce_stamp";
// The turn plays once, the launch loops while the nozzle stays over food, and the back plays once
// when it leaves the food or the bottle is let go.
constexpr const char* kTurn = "aniTurn";
constexpr const char* kLaunch = "aniLaunch";
constexpr const char* kBack = "aniBack";

struct DishNode {
    const char* name;
    int cells;
};

// A null node, a node that is no sprite and a file that cannot be loaded all change nothing, so
// callers pass layout lookups unchecked.
void showPicture(Node* node, const char* file) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    Texture* texture = sprite ? TextureCache::instance().addImage(file) : nullptr;
    if (!texture) return;
    sprite->setTexture(texture);
    sprite->setTextureRect(Rect(Vec2(), texture->getContentSize()));
}

std::string stockPicture(eGameType dish) {
    for (const auto& [key, row] : ConfigDataTemplate<FoodTemplate>::mapdata())
        if (row && row->id == dish) return row->fileName;
    return {};
}

}  // namespace

M021* M021::create(eGameType gameType) {
    M021* game = make<M021>(gameType);
    return game->init() ? game : nullptr;
}

M021::M021(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(21)) {}

GXBase* M021::getSauceLayer() { return _stampLayer; }

void M021::initGame() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson);
    setSpriteTexture(_gameType);

    _bottleLayer = _layerJson->getSubLayer("jamLayer");
    if (!_bottleLayer) return;
    Director& director = Director::instance();
    const float right = director.getVisibleOrigin().x + director.getVisibleSize().width;
    // Saved at the resting place and only then moved further out, so the saved position is the
    // resting one; endGame takes its height from there.
    _bottleLayer->setPositionX(right + kBottlesRestFromEdge);
    _bottleLayer->saveCurrentProperties();
    _bottleLayer->setPositionX(right + kBottlesAwayFromEdge);
    for (int i = 0; i < kBottles; ++i) {
        auto* bottle = dynamic_cast<GXLayer*>(_bottleLayer->getChildByName(numberedName("jam_%02d", i + 1)));
        if (!bottle) continue;
        // Tags count from zero and names from one: tag 0 belongs to jam_01 and shadow_01. A bottle
        // missing from the layout is skipped, so the tag, not the place in _bottles, tells which
        // sauce it is.
        bottle->setTag(i);
        bottle->setClickEffect(false);
        bottle->setMoveEffect(false);
        bottle->saveCurrentProperties();
        bottle->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onJamTouchAble(node, event); });
        bottle->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onJamWillMoveTo(node, event); });
        bottle->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onJamTouchEnded(node, event); });
        _bottles.push_back(bottle);
    }
}

// An empty path is logged and falls back just like an unreadable file. The result is null when
// there is no stock picture either.
GXSprite* M021::makeSaladSprite() const {
    if (GXSprite* salad = _spritePath.empty() ? nullptr : GXSprite::create(_spritePath.c_str())) return salad;
    logError("sauce stamps: the salad picture \"{}\" cannot be read; the dish's stock picture stands in", _spritePath);
    const std::string stock = stockPicture(_gameType);
    return stock.empty() ? nullptr : GXSprite::create(stock.c_str());
}

// Sets _dishNode, the node whose rectangle the grid covers. Types 13 and 14 take a layout node
// with 10 by 10 or 15 by 15 cells; every other type is a salad with 25 by 25. Without a dish node
// there is no stamp layer, and isClickSteakIn answers false.
void M021::setSpriteTexture(eGameType gameType) {
    for (const char* name : {"flour_pork_done", "flour_fish_done", "a001_plate", "a001_pos_saladware"})
        if (Node* node = _layerJson->getSubNode(name)) node->setVisible(false);
    const bool salad = gameType != 13 && gameType != 14;
    if (!salad) {
        const DishNode dish = gameType == 13 ? DishNode{"flour_pork_done", 10} : DishNode{"flour_fish_done", 15};
        _dishNode = _layerJson->getSubNode(dish.name);
        _columns = _rows = dish.cells;
    } else {
        _columns = _rows = 25;
        _saladSprite = makeSaladSprite();
        GXLayer* holder = _layerJson->getSubLayer("a002_salad");
        if (_saladSprite && holder) {
            if (Texture* texture = _saladSprite->getTexture()) texture->setAntiAliasTexParameters();
            holder->addChild(_saladSprite);
            // The judge picture, not the salad itself, becomes the dish node, so the grid is built
            // from it. It is a child of the salad, hence the position at half the salad's content
            // size.
            GXSprite* judge = GXSprite::create(kJudgePicture);
            if (judge) {
                const Size size = _saladSprite->getContentSize();
                judge->setPosition(Vec2(size.width / 2, size.height / 2));
                judge->setVisible(false);
                _saladSprite->addChild(judge);
            }
            _dishNode = judge;
        }
    }
    if (!_dishNode) return;

    // The stamps get a layer beside the dish node, one z step higher, so they draw over it. For a
    // salad the shared parent is the salad sprite, the node that captureGameScreen clones.
    _stampLayer = GXLayer::create();
    _stampLayer->setPosition(_dishNode->getPosition());
    _dishNode->getParent()->addChild(_stampLayer, _dishNode->getLocalZOrder() + 1);
    if (salad) {
        showPicture(_layerJson->getSubNode("a001_plate"), kNone);
        _dishNode->setVisible(true);
    } else {
        showPicture(_layerJson->getSubNode("a001_pos_saladware"), kNone);
    }
    RVCommon::initBubble(_dishNode, _columns, _rows, _grid, false);
}

void M021::beginGame() {
    RVCommon::moveInSlaverLayer(_bottleLayer, kSlideDelay, kSlideSeconds, CallFunc::create([this] { _ready = true; }));
}

void M021::setPumpBubblePath(int bottle) {
    _stampPicture = numberedName("game/k06_unit/jam_%02d.png", bottle + 1);
    if (Node* shadow = _bottleLayer->getChildByName(numberedName("shadow_%02d", bottle + 1))) shadow->setVisible(false);
}

GXSkeletonAnimation* M021::skeletonOf(GXLayer* bottle) const {
    return dynamic_cast<GXSkeletonAnimation*>(bottle->getChildByName("jam"));
}

// The sauce is chosen at pick-up, so stamps use the picture of the bottle touched last. The bottle
// stays disabled from here until its flight home ends.
bool M021::onJamTouchAble(Node* node, GXTouchEvent* event) {
    auto* bottle = dynamic_cast<GXLayer*>(node);
    if (!_ready || !bottle || !event->touch) return false;
    setPumpBubblePath(bottle->getTag());
    bottle->setLocalZOrder(kInHandZ);
    bottle->setEnabled(false, true);
    playSoundKey(kPickUpSound);
    const Vec2 finger = bottle->getParent()->convertTouchToNodeSpace(event->touch);
    Interaction::move(bottle, kMoveStraight, finger, 0, kToFinger, Vec2(), 1, nullptr, nullptr);
    return true;
}

// Returns false on every path, as it sets the position itself. The nozzle is tested before that,
// so a stamp lands where the nozzle stands before this move, not where the move takes it.
bool M021::onJamWillMoveTo(Node* node, GXTouchEvent* event) {
    auto* bottle = dynamic_cast<GXLayer*>(node);
    if (!bottle || !event->touch) return false;
    GXSkeletonAnimation* jam = skeletonOf(bottle);
    Node* nozzle = bottle->getChildByName("particle_pos");
    if (jam && nozzle) {
        const Vec2 point = bottle->convertToWorldSpace(nozzle->getPosition());
        if (isClickSteakIn(point)) {
            if (!Common::sound.isPlaying(kSquirtSound)) playSoundKey(kSquirtSound);
            // The marker makes the turn start once per visit to the food. _turning holds the sauce
            // back until the turn completes and its listener starts the launch; if no turn track
            // comes back, sauce flows at once.
            if (jam->getUserString() != kSquirting) {
                jam->setUserString(kSquirting);
                _turning = true;
                jam->stopAllAnimation();
                std::shared_ptr<TrackEntry> turn = jam->playAnimation(kTurn, false, 0);
                if (turn) {
                    jam->setTrackListener(turn, AnimationEventType::Complete, [this, jam](const AnimationEvent&) {
                        // The listener belongs to this turn; a bottle taken off the food meanwhile stays put.
                        if (jam->getUserString() != kSquirting) return;
                        _turning = false;
                        jam->playAnimation(kLaunch, true, 0);
                    });
                } else {
                    _turning = false;
                }
            }
            if (!_turning) doPump(point, bottle);
        } else {
            // This runs on each move off the food, but stopSquirting returns early unless the
            // marker is set, so the back animation is not restarted.
            stopSoundKey(kSquirtSound);
            stopSquirting(bottle);
        }
    }
    bottle->setPosition(bottle->getParent()->convertTouchToNodeSpace(event->touch));
    return false;
}

void M021::stopSquirting(GXLayer* bottle) {
    GXSkeletonAnimation* jam = skeletonOf(bottle);
    if (!jam || jam->getUserString() != kSquirting) return;
    // Cleared before the animations stop, so a Complete event of the turn that still arrives finds
    // the marker gone and does not start the launch.
    jam->setUserString("");
    _turning = false;
    jam->stopAllAnimation();
    jam->playAnimation(kBack, false, 0);
}

// The point must lie inside the dish's rectangle, and then its cell must hold food. In a dish of
// 200 by 200 with 10 by 10 cells, each cell is 20 wide, so the point (45, 70) is in column 2, row
// 3, at index 2 + 3 * 10 = 32.
bool M021::isClickSteakIn(Vec2 worldPoint) const {
    if (!_dishNode || !_dishNode->getParent() || _grid.empty()) return false;
    const Vec2 inParent = _dishNode->getParent()->convertToNodeSpace(worldPoint);
    if (!GameUtils::isPointInsideNode(inParent, _dishNode, Size(1, 1))) return false;
    const Vec2 local = _dishNode->convertToNodeSpace(worldPoint);
    const Size size = _dishNode->getContentSize();
    const int column = static_cast<int>(local.x / (size.width / static_cast<float>(_columns)));
    const int row = static_cast<int>(local.y / (size.height / static_cast<float>(_rows)));
    // The top and right edges of the picture belong to no cell.
    if (column < 0 || row < 0 || column >= _columns || row >= _rows) return false;
    return _grid[static_cast<size_t>(column + row * _columns)] != kCellOutside;
}

void M021::doPump(Vec2 worldPoint, GXLayer* /*bottle*/) {
    addPumpBubble(worldPoint, _grid);
    if (_stampCount > 0 && !_nextAsked) {
        _nextAsked = true;
        raiseShowNextButton();
    }
}

void M021::addPumpBubble(Vec2 worldPoint, std::vector<int>& grid) {
    if (!_dishNode || !_stampLayer) return;
    const int64_t now = GXUtils::millisecond();
    const Vec2 local = _dishNode->convertToNodeSpace(worldPoint);
    // Both limits must be met, so a nozzle held still adds nothing however long it waits. The
    // starting point of -999, -999 lies far from the dish and lets the first stamp pass the
    // distance test.
    if (now - _lastStampTime < kStampEveryMs || local.distance(_lastStampPoint) < kStampEveryDistance) return;
    const Size size = _dishNode->getContentSize();
    const int column = static_cast<int>(local.x / (size.width / static_cast<float>(_columns)));
    const int row = static_cast<int>(local.y / (size.height / static_cast<float>(_rows)));
    if (column < 0 || row < 0 || column >= _columns || row >= _rows) return;
    int& cell = grid[static_cast<size_t>(column + row * _columns)];
    if (cell == kCellOutside) return;
    if (cell == kCellFresh) cell = kCellWorked;
    // Counted before the sprite is made, so doPump asks for the next button even when the stamp
    // picture cannot be loaded.
    _stampCount += kStampGrowth;

    GXSprite* stamp = GXSprite::create(_stampPicture.c_str());
    if (stamp) {
        stamp->setName(kStampName);
        stamp->setPosition(_stampLayer->convertToNodeSpace(worldPoint));
        stamp->setScale(kStampStartScale);
        stamp->setOpacity(255);
        // A random turn keeps the stamps from looking alike: a draw of 0 gives 180 degrees, a draw
        // of 270 gives -90.
        stamp->setRotation(kHalfTurn - static_cast<float>(GXUtils::randomInt(kFullTurn)));
        _stampLayer->addChild(stamp, _nextStampZ++);
        stamp->runAction(ScaleTo::create(kStampGrowSeconds, 1));
        stamp->runAction(FadeTo::create(kStampDrySeconds, kStampDryOpacity));
    }
    _lastStampTime = now;
    _lastStampPoint = local;
}

void M021::onJamTouchEnded(Node* node, GXTouchEvent* /*event*/) {
    auto* bottle = dynamic_cast<GXLayer*>(node);
    if (!bottle) return;
    stopSoundKey(kSquirtSound);
    stopSquirting(bottle);
    playSoundKey(kBackSound);
    const int number = bottle->getTag() + 1;
    // Only when the flight is over does the bottle return to its own z order, take touches again
    // and get its shadow back.
    Interaction::move(bottle, kMoveEasedSlow, bottle->getSavedPosition(), 0, kHomeSeconds, Vec2(), 1, nullptr,
                      CallFunc::create([this, bottle, number] {
                          bottle->restoreSavedZOrder();
                          bottle->setEnabled(true, true);
                          if (Node* shadow = _bottleLayer->getChildByName(numberedName("shadow_%02d", number)))
                              shadow->setVisible(true);
                      }));
}

// Types 13 and 14 return after the sound stops. For a salad endGame comes first, so the photograph
// has been attempted before completion is raised.
void M021::nextSetp() {
    stopSoundKey(kSquirtSound);
    if (_gameType == 13 || _gameType == 14) return;
    endGame();
    raiseComplete();
}

void M021::endGame() {
    stopSoundKey(kEndSound);
    if (!_layerJson) return;
    _layerJson->setEnabled(false, true);
    if (_bottleLayer) {
        Director& director = Director::instance();
        const Vec2 out(director.getVisibleOrigin().x + director.getVisibleSize().width + kBottlesOutFromEdge,
                       _bottleLayer->getSavedPosition().y);
        RVCommon::moveOutSlaverLayer(_bottleLayer, out, kSlideDelay, kSlideSeconds, nullptr);
    }
    if (_gameType != 13 && _gameType != 14) captureGameScreen();
}

// Goes through the whole subtree, as the stamps lie deeper than the salad's direct children, and
// knows them by name. The values set are the ones that the two actions in addPumpBubble end on.
void M021::showStampsDry(Node* node) {
    // The last stamps are still fresh when the child goes on; on the screen they dry in a moment, and the photograph
    // keeps the salad as it then looks.
    for (Node* child : node->getChildren()) {
        if (child->getName() == kStampName) {
            child->setOpacity(kStampDryOpacity);
            child->setScale(1);
        }
        showStampsDry(child);
    }
}

// The photograph is put together in a layer of its own: a copy of the salad takes the position,
// scale and z order of the node pos_salad, and a front picture is chosen by game type.
void M021::captureGameScreen() {
    GXLayer* photo = _layerJson->getSubLayer("layer_saladPhoto");
    if (!photo || !_saladSprite) return;
    Node* place = photo->getChildByName("pos_salad");
    GXBase* copy = _saladSprite->cloneToNode(photo, place ? place->getLocalZOrder() : 0, false, true);
    if (Node* salad = copy ? copy->nodeInstance() : nullptr; salad && place) {
        salad->setPosition(place->getPosition());
        salad->setScaleX(place->getScaleX());
        salad->setScaleY(place->getScaleY());
        showStampsDry(salad);
    }
    // Numbering starts with type 50 as 01, so type 52 gets blow_sala_front03.png.
    showPicture(photo->getChildByName("blow_sala_front"),
                numberedName("game/k07_table/blow_sala_front%02d.png", _gameType - 49).c_str());
    const Size size = photo->getContentSize();
    if (!GXUtils::captureScreen(photo, Rect(0, 0, size.width, size.height), false)) return;
    const std::string path = GXUtils::getTemporaryFolderPath() + kCaptureName + numberedName("_%d.png", _gameType);
    // Stored only once the file is saved; a failed capture or save leaves the path as it was.
    if (GXUtils::saveLastScreenShot(path, false, true)) _captureFullPath = path;
}

}  // namespace marevo

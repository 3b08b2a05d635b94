/*
 * Runs a chopping round as a chain of timed actions: a food drops in, the knife travels to a
 * marker, a stroke cuts a slice, and this repeats until the markers and then the foods are used
 * up. addFoodByIndex starts a food, and cuttingSucceed decides what follows a cut: the next
 * marker, the next food or, for the shrimp, two swipes on its shell. _cutIndex counts the finished
 * cuts of the current food, _foodsBegun the foods started, and _knifeReady keeps touches out while
 * the knife travels.
 */
#include "minigames/m009_chopping.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "core/tip_arrow_sprite.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/touch.h"
#include "engine/nodes/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/mg_widget.h"
#include "minigames/base/rv_render.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace marevo {

// Indexed by food id; the ids without pictures are used by no dish.
// clang-format off
const std::array<const char*, M009::kFoodKinds> M009::vecFoodFileName{
    "game/k03_meat/food01.png", "", "game/k03_meat/food03.png", "game/k04_veg/food04.png", "game/k04_veg/food05.png",
    "game/k04_veg/cuke.png", "game/k04_veg/carrot.png", "game/k04_veg/mushrooms.png", "", "",
    "game/k03_meat/squid.png", "game/k04_veg/gourd.png", "game/k04_veg/kelp.png", "", "",
    "", "game/k04_veg/tomato.png", "game/k03_meat/beef_a.png", "game/k04_veg/onion.png", "",
    "", "", "", "", "", "", "", "", ""};

// Shares its index with vecFoodFileName. changeFoodTexture stores the entry as the food sprite's
// user string and addCutedFood loads the slices from it, so a food id needs its entry at the same
// place in all three tables.
const std::array<const char*, M009::kFoodKinds> M009::vecFoodCutFileName{
    "game/k03_meat/food01_a.png", "", "game/k03_meat/food03_a.png", "game/k04_veg/food04_a.png",
    "game/k04_veg/food05_a.png", "game/k04_veg/cuke_s.png", "game/k04_veg/carrot_s.png",
    "game/k04_veg/mushrooms_s.png", "", "", "game/k03_meat/squid_s.png", "game/k04_veg/gourd_s.png",
    "game/k04_veg/kelp_s.png", "", "", "", "game/k04_veg/tomato_s.png", "game/k03_meat/beef_s.png",
    "game/k04_veg/onion_s.png", "", "", "", "", "", "", "", "", "", ""};

// "1" meat, "2" vegetable.
const std::array<const char*, M009::kFoodKinds> M009::vecFoodMeatOrVegType{
    "1", "1", "1", "2", "2", "2", "2", "2", "2", "1",
    "1", "2", "2", "2", "2", "1", "2", "1", "2", "2",
    "1", "2", "2", "2", "1", "2", "2", "1", "2"};
// clang-format on

namespace {

constexpr const char* kLayoutFile = "game/json/m009.json";
constexpr const char* kMaskFile = "game/k01_ui/maskCut.png";
constexpr const char* kFingerFile = "game/k01_ui/hint_finger.png";
constexpr const char* kKnifeStand = "game/k07_table/knife_stand.png";
constexpr const char* kKnifeFlat = "game/k07_table/knife_flat.png";
constexpr const char* kEndParticle = "particles/step01.plist";
// What a scripted player reads to see that the board is done.
constexpr const char* kDoneName = "m009_done";

constexpr const char* kFoodInSound = "Common:toolIn";
constexpr const char* kCutSound = "Other:010";
constexpr const char* kPeelSound = "P040:015";

constexpr int kSliceZ = 20;
constexpr int kFoodZ = 20;
constexpr int kRenderZ = 500;
constexpr int kMaskZ = 500;
constexpr int kKnifeZ = 501;
constexpr int kHintZ = 999;

// The mask is as wide as the cutting area; drawn 2.5 times as large, its left edge lies 1.25 widths left of its middle.
constexpr float kMaskScale = 2.5f;
constexpr float kMaskStartWidths = 1.5f;
constexpr float kMaskToCutWidths = 1.25f;
// After the last cut the mask goes this far left of where it stood, instead of to a marker.
constexpr float kLastCutShift = 250;

constexpr float kFirstFoodDelay = 1.5f;
constexpr float kFoodIn = 0.5f;
constexpr float kFoodRest = 0.5f;
constexpr float kNextFoodDelay = 1;
constexpr float kSlideOut = 0.5f;
constexpr float kEndDelay = 0.5f;
constexpr float kParticleAfter = 0.5f;

constexpr float kKnifeMove = 0.5f;
constexpr float kKnifeWidths = 1.5f;
constexpr float kKnifeTouchWiden = 50;
constexpr float kStrokeSpeed = 600;  // pixels a second when the knife finishes the stroke by itself

constexpr int kFingerTag = 1;
constexpr float kFingerFirst = 3;
constexpr float kFingerAgain = 3;
constexpr float kFingerFade = 0.2f;
constexpr float kFingerStroke = 1;

constexpr float kArrowLeftOfFood = 100;
constexpr float kArrowInterval = 3;
constexpr float kArrowSwingTime = 1;
constexpr float kArrowTurned = 180;
constexpr float kArrowShift = 200;

constexpr float kSliceFly = 0.1f;
constexpr float kMushroomSpread = 50;
constexpr float kSausageGap = 50;
constexpr int kSliceJitterLeast = 5, kSliceJitterMost = 10;
constexpr float kUprightSlice = 0;
constexpr float kTurnedSlice = 90;

// The shrimp: the head comes off, the shrimp turns up for the cut along its back, the shell is loosened.
constexpr float kShrimpStep = 0.3f;
constexpr float kShrimpNudge = 20;
constexpr float kShrimpTurn = -90;
constexpr float kSwipe = 50;
constexpr float kPeelAway = 100;
// Slightly longer than kShrimpStep, 0.31 against 0.3 seconds, so the shell has faded and removed
// itself before the shrimp slides out or the game ends.
constexpr float kPeelDelay = 0.31f;
constexpr float kShrimpOut = 1000;

struct DishFoods {
    int dish;
    std::vector<int> foods;
};
// The numbers are food ids, the index into the picture and kind tables: dish 33 chops tomato (16),
// carrot (6) and the shrimp (1). A row may hold the shrimp once at most, because peeling removes
// its head and shell from the layout for good.
const std::vector<DishFoods>& dishFoods() {
    static const std::vector<DishFoods> table{
        {20, {5}},
        {30, {16, 17, 18}},
        {32, {3, 17, 18}},
        {33, {16, 6, 1}},
        {34, {3, 18, 2, 16}},
        {40, {0, 1, 2, 3, 4}},
        {41, {0, 1, 2, 3, 4}},
        {53, {1, 10}},
        {60, {11, 12, 7}},
        {62, {6, 7, 4}},
        {64, {7, 5}},
    };
    return table;
}

// Chooses the angle of a slice in addCutedFood: these ids keep 0 degrees, the other foods are
// turned by 90.
bool standsUpright(int food) { return food == 0 || food == 2 || food == 6 || food == 17; }

}  // namespace

M009* M009::create(eGameType gameType) { return makeGame<M009>(gameType); }

M009::M009(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(9)) {}

std::vector<int> M009::foodsOf(eGameType dish) {
    for (const DishFoods& row : dishFoods())
        if (row.dish == dish) return row.foods;
    return {};
}

// The order matters: randomize comes before the shuffle in initFoodIndex, and initJson finds the
// knife that initKnife sets up. A layout that fails to load does not make this return false;
// beginGame then ends the round at once.
bool M009::init() {
    const Director& director = Director::instance();
    _windowSize = director.getWinSize();
    _visibleSize = director.getVisibleSize();
    _visibleOrigin = director.getVisibleOrigin();
    GXUtils::randomize();
    initJson();
    initFoodIndex();
    initKnife();
    return true;
}

void M009::initJson() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    _layerJson->setIgnoreAnchorPointForPosition(false);
    _layerJson->setAnchorPoint(Vec2(0.5f, 0.5f));
    _layerJson->setPosition(Vec2(_windowSize.width / 2, _windowSize.height / 2));
    addChild(_layerJson, 0);

    _cutArea = _layerJson->getSubNode("layer_cut");
    if (!_cutArea) {
        logError("M009: {} has no layer_cut", kLayoutFile);
        return;
    }
    // Names count from 1 while food ids count from 0, so the shrimp, id 1, has its markers under
    // food02 and the mushrooms, id 7, under food08. An entry may be null, and changeFoodTexture
    // then counts no cuts.
    for (int n = 1; n <= kFoodKinds; ++n)
        _foodLayers[static_cast<size_t>(n - 1)] = _cutArea->getChildByName(fmt::format("food{:02d}", n));

    const Size area = _cutArea->getContentSize();
    const Vec2 areaAt = _cutArea->getPosition();
    // The render texture becomes a child of this node, not of the layout, so the area's centre is
    // taken through world space. The mask and the slice layer are siblings of the area and use its
    // position directly.
    const Vec2 areaCentre = _cutArea->getParent()->convertToWorldSpace(_cutArea->getBoundingBox().center());

    _render = RenderTexture::create(static_cast<int>(area.width), static_cast<int>(area.height));
    if (_render) {
        _render->setIgnoreAnchorPointForPosition(false);
        _render->setPosition(convertToNodeSpace(areaCentre));
        _render->clear(0, 0, 0, 0);
        addChild(_render, kRenderZ);
    }

    _mask = GXSprite::create(kMaskFile);
    if (_mask) {
        _mask->setScale(kMaskScale);
        _mask->setVisible(false);
        // The source factor is zero, so the mask adds no colour of its own. It multiplies what is
        // already drawn by one minus its alpha, and where it is opaque the food's pixels become
        // fully transparent.
        _mask->setBlendFunc(BlendFunc{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
        _mask->setPosition(areaAt + Vec2(area.width * kMaskStartWidths, area.height / 2));
        _mask->saveCurrentPosition();
        _cutArea->getParent()->addChild(_mask, kMaskZ);
    }

    _sliceLayer = GXLayer::create();
    _sliceLayer->setContentSize(area);
    _sliceLayer->setPosition(areaAt);
    _sliceLayer->saveCurrentPosition();
    _cutArea->getParent()->addChild(_sliceLayer, kSliceZ);

    _food = _layerJson->getSubSprite("food");
    _shrimpLayer = _layerJson->getSubLayer("food_shrimps");
    _knife = _layerJson->getSubSprite("a003_knife");
    if (!_food || !_shrimpLayer || !_knife) {
        logError("M009: {} lacks the food, the shrimp or the knife", kLayoutFile);
        return;
    }
    _food->setLocalZOrder(kFoodZ);
    _food->saveCurrentPosition();
    _food->saveCurrentRotation();
    _food->saveCurrentScale();
    _shrimpLayer->saveCurrentPosition();
    _food->setPosition(_food->getSavedPosition() + Vec2(0, _windowSize.height));

    if (Node* light = _layerJson->getSubNode("aniCutLight")) {
        light->setLocalZOrder(kHintZ);
        light->setVisible(false);
    }

    _arrow = TipArrowSprite::create(TipArrowSprite::kDefaultPicture,
                                    _food->getSavedPosition() - Vec2(kArrowLeftOfFood, 0), 0, 1);
    if (_arrow) _layerJson->addChild(_arrow, kHintZ);
    _finger = GXSprite::create(kFingerFile);
    if (_finger) {
        _finger->setAnchorPoint(Vec2(0, 1));
        _finger->setPosition(Vec2());
        _finger->setOpacity(0);
        _layerJson->addChild(_finger, kHintZ);
    }
}

// Works from the last slot down to the second: with four foods i is 4, 3 and 2, and slots 3, 2 and
// 1 are each swapped with a slot drawn for that i. An empty or one-food list skips the loop.
void M009::initFoodIndex() {
    _foodList = foodsOf(_gameType);
    // A random shuffle driven by the game's one 48-bit generator.
    for (size_t i = _foodList.size(); i > 1; --i)
        std::swap(_foodList[i - 1], _foodList[static_cast<size_t>(GXUtils::randomInt(static_cast<long>(i)))]);
    _foodCount = static_cast<int>(_foodList.size());
}

void M009::initKnife() {
    if (!_knife || !_layerJson) return;
    const Size knife = _knife->getContentSize();
    // Home lies 1.5 knife widths inside the right edge of the visible area, measured from the
    // layout's middle: with a layout 1200 wide, 1000 visible and a knife of 100 it is 600 + 500 -
    // 150 = 950.
    _knife->setPositionX(_layerJson->getContentSize().width / 2 + _visibleSize.width / 2 - kKnifeWidths * knife.width);
    _knifeHome = _knife->getPosition();
    _knife->setCustomizeTouchRect(Rect(-kKnifeTouchWiden, 0, knife.width + 2 * kKnifeTouchWiden, knife.height), true);
    _knife->saveCurrentPosition();
    _knife->setLocalZOrder(kKnifeZ);
    _knife->setMoveAble(true);
    _knife->noClickMoveEffect();
    _knife->setTouchSwallowsTouches(true);
    _knife->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onKnifeTouchAble(node, event); });
    _knife->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onKnifeWillMoveTo(node, event); });
    _knife->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onKnifeTouchEnded(node, event); });
}

// A dish with nothing to chop, or a layout without the food sprite, goes straight to the closing
// steps instead of waiting for a stroke that cannot come.
void M009::beginGame() {
    MBase::beginGame();
    if (_foodList.empty() || !_food) {
        moduleFinish();
        return;
    }
    runAction(Sequence::create({DelayTime::create(kFirstFoodDelay), CallFunc::create([this] { addFoodByIndex(); })}));
}

// Entered once for each food, and once more after the last unless that was the shrimp: with three
// foods the fourth call makes _foodsBegun 4, changeFoodTexture does nothing and
// runFoodOutAnimation ends the game. The counter must rise first, since those methods read it.
void M009::addFoodByIndex() {
    ++_foodsBegun;
    reinitRender();
    changeFoodTexture();
    if (_foodsBegun == 1)
        runFoodInAnimation();
    else
        runFoodOutAnimation();
}

// Without this the remainder of the previous food would stay over the board while the next one
// drops.
void M009::reinitRender() {
    if (_mask) _mask->restoreSavedPosition(0);
    if (_render) _render->clear(0, 0, 0, 0);
}

void M009::changeFoodTexture() {
    if (_foodsBegun > _foodCount) return;
    _currentFood = _foodList[static_cast<size_t>(_foodsBegun - 1)];
    _food->setPosition(_food->getSavedPosition() + Vec2(0, _windowSize.height));
    const Node* layer = _foodLayers[static_cast<size_t>(_currentFood)];
    // The number of children in the food's marker layer is the number of strokes, so a child there
    // that is not a marker would add a stroke without a place for the knife.
    _cutCount = layer ? static_cast<int>(layer->getChildrenCount()) : 0;
    // The shrimp has its own layer, so the food sprite is hidden and serves as a carrier: it takes
    // the layer's scale, the layer follows it, and the common drop animation brings both down. The
    // sprite's own scale is saved first and put back when another food is loaded.
    if (_currentFood == kShrimp) {
        _food->setVisible(false);
        _food->setUserString("");
        _food->saveCurrentScale();
        _food->setScaleX(_shrimpLayer->getScaleX());
        _food->setScaleY(_shrimpLayer->getScaleY());
        _shrimpLayer->followNode(_food, Vec2(), false, false);
        return;
    }
    const size_t food = static_cast<size_t>(_currentFood);
    _food->loadSpriteTexture(vecFoodFileName[food], false, true);
    _food->setUserString(vecFoodCutFileName[food]);
    _food->setUserTag(std::stof(vecFoodMeatOrVegType[food]));
    _food->setVisible(true);
    // Releases the shrimp layer from the sprite in case the food before was the shrimp; otherwise
    // it would go on following and come in with this food.
    _shrimpLayer->followNode(nullptr, Vec2(), false, false);
    _shrimpLayer->restoreSavedPosition(0);
    _food->restoreSavedScale(0);
}

void M009::runFoodInAnimation() {
    playSoundKey(kFoodInSound);
    _food->runAction(
        Sequence::create({Ease::create(MoveTo::create(kFoodIn, _food->getSavedPosition()), Easing::BackOut),
                          DelayTime::create(kFoodRest), CallFunc::create([this] {
                              knifeOnAnimation();
                              setKnifePosition();
                          })}));
}

// Sends the slices one window width to the left and drops the next food when the slide has ended.
// Clearing the layer and putting it back in that same callback leaves it empty and in place for
// the new slices.
void M009::runFoodOutAnimation() {
    if (_foodsBegun > _foodCount) {
        runAction(Sequence::create({DelayTime::create(kEndDelay), CallFunc::create([this] { moduleFinish(); })}));
        return;
    }
    const Vec2 out = _sliceLayer->getPosition() - Vec2(_windowSize.width, 0);
    Interaction::move(_sliceLayer, kMoveEasedMedium, out, 0, kSlideOut, Vec2(), 1, nullptr, nullptr);
    runAction(Sequence::create({DelayTime::create(kSlideOut), CallFunc::create([this] {
                                    runFoodInAnimation();
                                    _sliceLayer->stopAllActions();
                                    _sliceLayer->removeAllChildren();
                                    _sliceLayer->restoreSavedPosition(0);
                                })}));
}

void M009::knifeOnAnimation() {
    if (_knife) _knife->loadSpriteTexture(kKnifeStand, false, true);
}

// The knife stops taking touches at once, yet keeps its standing picture until it has travelled
// home.
void M009::knifeOffAnimation() {
    _knifeReady = false;
    if (!_knife) return;
    _knife->runAction(
        Sequence::create({Ease::create(MoveTo::create(kKnifeMove, _knifeHome), Easing::QuadOut),
                          CallFunc::create([this] { _knife->loadSpriteTexture(kKnifeFlat, false, true); })}));
}

Node* M009::marker(int number) const {
    if (_currentFood < 0) return nullptr;
    const Node* layer = _foodLayers[static_cast<size_t>(_currentFood)];
    return layer ? layer->getChildByName(fmt::format("pos{:02d}", number)) : nullptr;
}

Vec2 M009::inLayout(Node* node) const {
    return _layerJson->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

// The marker's position is the lower end of the stroke and its height the length: a marker at y
// 200 and 150 high makes the knife start at 350 and cut down to 200. Touches are taken only after
// the half-second travel has ended.
void M009::setKnifePosition() {
    Node* mark = marker(_cutIndex + 1);
    if (!mark || !_knife) {
        logError("M009: food {} has no marker {}", _currentFood, _cutIndex + 1);
        return;
    }
    const Vec2 p = inLayout(mark);
    _cutLineX = p.x;
    _cutLineY = p.y;
    _knifeStartY = p.y + mark->getContentSize().height;
    _knifeReady = false;
    const Vec2 start(p.x, _knifeStartY);
    // The saved position is the upper end of this stroke: onKnifeWillMoveTo holds the knife to its
    // x and no higher than its y, and addCutedFood places the slice by its x.
    _knife->setSavedPosition(start);
    if (_finger) {
        _finger->setPosition(start);
        _finger->saveCurrentPosition();
        _finger->setOpacity(0);
    }
    _knife->runAction(
        Sequence::create({Ease::create(MoveTo::create(kKnifeMove, start), Easing::QuadOut), CallFunc::create([this] {
                              _knifeReady = true;
                              showFingerTip(kFingerFirst);
                          })}));
}

// One round waits, fades in, slides down to the cut line and fades out, then calls this method
// again: with the three-second delay it lasts 3 + 0.2 + 1 + 0.2 = 4.4 seconds. It repeats until
// endFingerTip stops the tagged action.
void M009::showFingerTip(float delay) {
    if (!_finger) return;
    _finger->stopActionByTag(kFingerTag);
    _finger->setPosition(_finger->getSavedPosition());
    Action* hint =
        Sequence::create({DelayTime::create(delay), FadeIn::create(kFingerFade),
                          MoveTo::create(kFingerStroke, Vec2(_finger->getSavedPosition().x, _cutLineY)),
                          FadeOut::create(kFingerFade), CallFunc::create([this] { showFingerTip(kFingerAgain); })});
    hint->setTag(kFingerTag);
    _finger->runAction(hint);
}

void M009::endFingerTip() {
    if (!_finger) return;
    _finger->stopActionByTag(kFingerTag);
    _finger->setOpacity(0);
    _finger->setPosition(_finger->getSavedPosition());
}

// Accepting a touch uses up the readiness, so a second touch during the stroke is refused until
// setKnifePosition has brought the knife to its next place.
bool M009::onKnifeTouchAble(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (!_knifeReady) return false;
    _knifeReady = false;
    endFingerTip();
    return true;
}

// Rewrites the requested location so that the knife slides on a vertical line and cannot rise
// above its start. The check reads where the knife stands before this move; at the cut line or
// below it, the touch is ended.
bool M009::onKnifeWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    event->location.x = _knife->getSavedPosition().x;
    event->location.y = std::min(event->location.y, _knife->getSavedPosition().y);
    if (inLayout(_knife).y <= _cutLineY) _knife->endThisTouch(event->touch);
    return true;
}

void M009::onKnifeTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) { autoCutted(); }

// Finishes the stroke from wherever the knife was let go, at a steady speed: 150 units take 150 /
// 600 = 0.25 seconds. A knife that has slipped below the line is brought back up to it.
void M009::autoCutted() {
    const Vec2 at = _knife->getPosition();
    const Vec2 end(at.x, _cutLineY);
    const float seconds = std::abs(_cutLineY - at.y) / kStrokeSpeed;
    _knife->runAction(Sequence::create({MoveTo::create(seconds, end), CallFunc::create([this] { cuttingSucceed(); })}));
}

void M009::cuttingSucceed() {
    const int next = _cutIndex + 1;
    const bool done = next >= _cutCount;
    _cutIndex = std::min(next, _cutCount);
    // Must come before the reset below: addCutedFood reads the new count for the shrimp's step and
    // for the side a slice flies to.
    addCutedFood();
    if (done) {
        _cutIndex = 0;
        if (_currentFood == kShrimp) {
            if (auto* shell = _layerJson->getSubSprite("shrimpsShell")) {
                shell->noClickMoveEffect();
                shell->setTouchSwallowsTouches(true);
                shell->setOnTouchAble(
                    [this](Node* node, GXTouchEvent* event) { return onShirmpsShellTouchAble(node, event); });
                shell->setOnWillMoveTo(
                    [this](Node* node, GXTouchEvent* event) { return onShirmpsShellWillMoveTo(node, event); });
            }
            _headOff = false;
            if (_arrow) _arrow->playTipAni(kArrowSlideOut, true, 0, kArrowInterval, kArrowSwingTime);
        } else {
            runAction(
                Sequence::create({DelayTime::create(kNextFoodDelay), CallFunc::create([this] { addFoodByIndex(); })}));
        }
        knifeOffAnimation();
    } else {
        setKnifePosition();
    }
    if (_currentFood != kShrimp) redrawRemainder(done);
}

// Draws the whole food into the cleared texture and then the mask over it; the order matters
// because the mask can erase only what is already there. The food sprite itself is hidden, since
// the texture now shows what is left.
void M009::redrawRemainder(bool done) {
    if (!_mask || !_render) return;
    _food->setVisible(false);
    if (done) {
        _mask->setPositionX(_mask->getPositionX() - kLastCutShift);
    } else if (Node* mark = marker(_cutIndex)) {
        // Brings the mask's left edge onto the cut: with an area 400 wide and a marker at x 300
        // the middle goes to 800, and half the scaled width, 500, reaches back to 300.
        _mask->setPositionX(inLayout(mark).x + kMaskToCutWidths * _cutArea->getContentSize().width);
    }
    _render->clear(0, 0, 0, 0);
    _render->begin();
    visitNode(_food);
    visitNode(_mask);
    _render->end();
    Director::instance().getRenderer().render();
}

void M009::visitNode(Node* node) {
    const Vec2 inRender = _render->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
    RVRender::visitNode(node, inRender);
}

// Odd cuts send the slice up by half its height and even ones down, so neighbours go to different
// sides: a slice of 80 by 60 moves by (40, 30) at the first cut and (40, -30) at the second, plus
// a small random amount on y.
Vec2 M009::getCuttedFoodOffset(GXSprite* slice) const {
    const Size size = slice->getContentSize();
    const float h = (_cutIndex % 2 == 1 ? 1.f : -1.f) * size.height / 2;
    const float r = GameUtils::randomPostion(kSliceJitterLeast, kSliceJitterMost).y;
    const float e = _currentFood == 0 ? kSausageGap : 0;
    return Vec2(size.width / 2 + e, h + r);
}

void M009::addCutedFood() {
    // A cut sound still running is stopped first, so that quick strokes are each heard from the
    // start.
    if (Common::sound.isPlaying(kCutSound)) Common::sound.stop(kCutSound);
    playSoundKey(kCutSound);
    const auto inSlices = [this](Vec2 layoutPoint) {
        return _sliceLayer->convertToNodeSpace(_layerJson->convertToWorldSpace(layoutPoint));
    };
    const Vec2 at = inSlices(Vec2(_knife->getSavedPosition().x, _food->getPositionY()));

    if (_currentFood == kShrimp) {
        _shrimpLayer->followNode(nullptr, Vec2(), false, false);
        Node* head = _layerJson->getSubNode("shrimpsHead");
        Node* shell = _layerJson->getSubNode("shrimpsShell");
        const auto nudge = [](Vec2 by) { return MoveBy::create(kShrimpStep, by); };
        // The first cut loosens the head and turns the shrimp a quarter, the second shifts the
        // shell and turns the shrimp level, the third shifts the shell sideways. Each turn waits
        // until the 0.3-second nudge has ended.
        switch (_cutIndex) {
            case 1:
                if (head) head->runAction(nudge(Vec2(-kShrimpNudge, 0)));
                _shrimpLayer->runAction(
                    Sequence::create({DelayTime::create(kShrimpStep), RotateBy::create(kShrimpStep, kShrimpTurn)}));
                break;
            case 2:
                if (shell) shell->runAction(nudge(Vec2(0, kShrimpNudge)));
                _shrimpLayer->runAction(
                    Sequence::create({DelayTime::create(kShrimpStep), RotateTo::create(kShrimpStep, 0)}));
                break;
            case 3:
                if (shell) shell->runAction(nudge(Vec2(kShrimpNudge, 0)));
                break;
            default: break;
        }
        return;
    }

    const std::string& file = _food->getUserString();
    // The mushrooms part into two halves that move 50 to either side, and the sprite is hidden
    // because the halves replace it.
    if (_currentFood == kMushrooms) {
        for (const float side : {kMushroomSpread, -kMushroomSpread}) {
            GXSprite* half = GXSprite::create(file.c_str());
            if (!half) continue;
            half->setPosition(at);
            _sliceLayer->addChild(half);
            half->runAction(MoveBy::create(kSliceFly, Vec2(side, 0)));
        }
        _food->setVisible(false);
        return;
    }
    GXSprite* slice = GXSprite::create(file.c_str());
    if (!slice) return;
    slice->setRotation(standsUpright(_currentFood) ? kUprightSlice : kTurnedSlice);
    slice->setPosition(at);
    _sliceLayer->addChild(slice);
    slice->runAction(MoveBy::create(kSliceFly, getCuttedFoodOffset(slice)));
}

bool M009::onShirmpsShellTouchAble(Node* /*node*/, GXTouchEvent* event) {
    _shellTouchStart = event->touch->getLocation();
    return true;
}

// Every path returns false: the moves serve to measure a swipe, not to drag the shell. The first
// swipe takes the head off by at least 50 to the left, the second the shell by at least 50 to the
// right. A touch begun at x 400 counts at 350 or less, or in the second case at 450 or more.
bool M009::onShirmpsShellWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    const Vec2 now = event->touch->getLocation();
    auto* shell = _layerJson->getSubSprite("shrimpsShell");
    if (!_headOff) {
        if (_shellTouchStart.x - now.x < kSwipe || !_arrow) return false;
        playSoundKey(kPeelSound);
        _headOff = true;
        _arrow->stopTipAni();
        if (GXSprite* head = _layerJson->getSubSprite("shrimpsHead")) {
            head->runAction(Sequence::create(
                {Spawn::create({MoveBy::create(kShrimpStep, Vec2(-kPeelAway, 0)), FadeOut::create(kShrimpStep)}),
                 CallFunc::create([this] {
                     // The second swipe may come within the 0.3 seconds of the head's fade and
                     // remove the arrow before this runs.
                     if (!_arrow) return;
                     _arrow->updateRotation(kArrowTurned);
                     _arrow->updatePosition(_arrow->getSavedPosition() + Vec2(kArrowShift, 0));
                     _arrow->playTipAni(kArrowSlideOut, true, 0, kArrowInterval, kArrowSwingTime);
                 }),
                 RemoveSelf::create()}));
        }
    } else {
        if (now.x - _shellTouchStart.x < kSwipe || !_arrow) return false;
        playSoundKey(kPeelSound);
        _arrow->stopTipAni();
        _arrow->setVisible(false);
        _arrow->removeFromParent();
        // Null also bars a further swipe: while the shell is still fading, later moves stop at the
        // arrow test above.
        _arrow = nullptr;
        if (shell)
            shell->runAction(Sequence::create(
                {Spawn::create({MoveBy::create(kShrimpStep, Vec2(kPeelAway, 0)), FadeOut::create(kShrimpStep)}),
                 RemoveSelf::create()}));
        runAction(Sequence::create({DelayTime::create(kPeelDelay), CallFunc::create([this] {
                                        if (foodsRemain())
                                            shirmpsOutAction();
                                        else
                                            runAction(Sequence::create({DelayTime::create(kEndDelay),
                                                                        CallFunc::create([this] { moduleFinish(); })}));
                                    })}));
    }
    if (shell) shell->endThisTouch(event->touch);
    return false;
}

void M009::shirmpsOutAction() {
    _shrimpLayer->runAction(Sequence::create(
        {MoveBy::create(kSlideOut, Vec2(-kShrimpOut, 0)), CallFunc::create([this] { addFoodByIndex(); })}));
}

// The flag lets the closing run once. Completion waits for the sparkle's duration plus half a
// second, so a sparkle of 2 seconds gives 2.5; without one just the half second remains.
void M009::moduleFinish() {
    if (_finished) return;
    _finished = true;
    MBase::endGame();
    float last = 0;
    if (_layerJson)
        if (ParticleSystem* sparkle = GameUtils::playParticle(_layerJson, kEndParticle, Vec2(), 0)) {
            sparkle->setName(kDoneName);
            last = sparkle->getDuration();
        }
    runAction(Sequence::create({DelayTime::create(last + kParticleAfter), CallFunc::create([this] {
                                    addScore(0);
                                    raiseComplete();
                                })}));
}

}  // namespace marevo

// The grill's set-up, the pacing of the items, their bubbles and look, and the oiling with the brush.
#include "minigames/m016_grilling.h"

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

#include <fmt/format.h>

namespace marevo {
namespace {

// Builds the grill from its layout, then runs the oiling and paces each later step with random
// waits. Once the board has slid in, two timers run: a per-frame one that picks a raw item for the
// brush, and a repeating one that calls for salt or cumin when an item's wait is over. An item's
// progress lives in its layer's user tag, and the item now offered to the brush is the arrow
// layer's user object. Brush moves count strokes on that item; finishing it sets its next wait and
// restarts the per-frame timer while raw items remain. The shaker handlers carry on from those
// same tags and waits.
constexpr const char* kLayoutFile = "game/json/m016.json";
constexpr int kStep = 16;
constexpr int kItems = 3;
constexpr int kSlots = 6;
constexpr int kShellDish = 42;
constexpr int kFishDish = 43;

constexpr int kDeckZ = -1;
constexpr int kGrillTopZ = 999, kFireZ = 3, kGrillUnderZ = 2, kGrillShadowZ = 1, kSmokeZ = 0;
constexpr int kBoardZ = 50;
constexpr int kItemLayerZ = 40;
constexpr int kArrowLayerZ = 49;
constexpr int kOilSmokeZ = 1000;
constexpr int kOilSmokeTag = 3333;
constexpr int kBrushInHandZ = 100;
constexpr int kBrushTipZ = 999;
constexpr int kOrbZ = 10;
// Added to an item's tag, 0 to 2, to give its bubble's tag, so bubbles and items can be told apart
// by tag within one layer.
constexpr int kOrbTag = 30000;
constexpr int kTagPulse = 1;
constexpr int kFrontTopZ = 30;

// The board rests 130 left of the visible right edge, and waits 300 beyond it.
constexpr float kBoardFromEdge = 130;
constexpr float kBoardAway = 300;
constexpr float kBoardDelay = 0.5f;
constexpr float kBoardSeconds = 0.5f;

// Offers: the first raw item 1 to 2 s after the board, each next step 2 to 3 s after the last.
constexpr float kOfferWait = 1;
constexpr float kStepWait = 2;
// A draw below 10000 divided by 10000 adds from 0 to just under 1 s to a base wait: a draw of 3500
// on a base of 2 gives 2.35 s.
constexpr int kWaitSpread = 10000;
constexpr float kWaitUnit = 10000;
// The waits for salt and cumin are checked six times a second, so a bubble may come up to about a
// sixth of a second after its wait has run out.
constexpr float kFlavourEvery = 1.0f / 6;

constexpr float kOrbFade = 0.5f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseHalf = 0.15f;
constexpr int kPulses = 3;
constexpr float kPulseRest = 3;

constexpr float kCookFade = 2;
// Out of 255, so the raw picture stays about 78% opaque and the cooked one beneath begins to show
// through.
constexpr int kOiledOpacity = 200;

// Oiling: the brush's box must meet the middle of the food's, and 200 strokes over it oil it.
constexpr float kBrushToFinger = 0.1f;
constexpr float kBrushHome = 0.2f;
constexpr float kNarrowWidth = 0.3f, kNarrowHeight = 0.8f;
constexpr int kRubsToOil = 200;
constexpr Vec2 kOilSmokeOffset{30, 30};
constexpr float kOldSmokeStay = 2;
constexpr float kOldSmokeFade = 0.2f;

constexpr const char* kGrillLoop = "P040:006";
constexpr const char* kBrushSound = "P040:004";
constexpr const char* kOiledSound = "P040:018";
constexpr const char* kBoardSound = "Common:001";
constexpr const char* kPickUpSound = "Common:000";
constexpr const char* kPutBackSound = "Common:006";

const char* orbPicture(int state) {
    switch (state) {
        case M016::kRaw: return "game/k01_ui/orb_brush.png";
        case M016::kOiled: return "game/k01_ui/orb_salt.png";
        case M016::kSalted: return "game/k01_ui/orb_pepper.png";
        default: return nullptr;
    }
}

/// The cooked base name and the raw pictures of a skewer slot with that food index.
struct SlotPictures {
    std::string rawFront, rawBack, cooked;
};
// Indexes 0 to 2 come from the meat folder and higher ones from the vegetables; file numbers start
// at 1. Index 4 gives "game/k04_veg/food05_raw_front.png" and the cooked base
// "game/k04_veg/food05_cook", to which updateSkewer adds the side and extension.
SlotPictures slotPictures(int food) {
    const char* folder = food <= 2 ? "game/k03_meat/" : "game/k04_veg/";
    const std::string base = std::string(folder) + fmt::format("food{:02d}", food + 1);
    return {base + "_raw_front.png", base + "_raw_back.png", base + "_cook"};
}

void antiAliased(GXSprite* sprite) {
    if (sprite && sprite->getTexture()) sprite->getTexture()->setAntiAliasTexParameters();
}

// Gives null for a null node as well as for a node of another type, so callers can pass a lookup's
// result straight in and test once.
GXSprite* sprite(Node* node) { return dynamic_cast<GXSprite*>(node); }

}  // namespace

M016* M016::create(eGameType dish, const std::vector<std::vector<int>>& lists) {
    M016* game = make<M016>(dish);
    return game->init(dish, lists) ? game : nullptr;
}

M016::M016(eGameType dish) : MBase(dish, static_cast<eM_GameStep>(kStep)) {}

bool M016::init(eGameType dish, const std::vector<std::vector<int>>& lists) {
    if (!Node::init()) return false;
    GXUtils::randomize();
    _gameType = dish;
    _foodLists = lists;
    Director& director = Director::instance();
    _windowSize = director.getWinSize();
    _visibleSize = director.getVisibleSize() / toScaleHeight();
    // The variant must be known before initJson: the food pictures, the places looked up by name
    // and the smoke file all depend on it.
    _variant = dish == kShellDish ? kShells : dish == kFishDish ? kFish : kSkewers;
    initJson();
    return true;
}

const char* M016::getModuleName() const {
    switch (_variant) {
        case kShells: return "shell";
        case kFish: return "fish";
        default: return "skewer";
    }
}

// Gives -1 for an index outside the list, a value that no ItemState has.
int M016::stateOf(int item) const {
    if (item < 0 || item >= static_cast<int>(_items.size())) return -1;
    return static_cast<int>(_items[static_cast<size_t>(item)]->getUserTag());
}

int M016::itemState(const GXLayer* item) { return static_cast<int>(item->getUserTag()); }

float M016::randomWait() const { return static_cast<float>(GXUtils::randomInt(kWaitSpread)) / kWaitUnit; }

// Finds a place in three steps: the layer, its child named after the variant, then the named
// place. For fish, "tipPosLayer" and "tipPos02" lead to tipPosLayer, fish, tipPos02. Null if a
// step finds nothing, so callers must check.
Node* M016::variantPlace(const char* layer, const std::string& name) const {
    Node* places = _layerJson->getSubNode(layer);
    Node* variant = places ? places->getChildByName(getModuleName()) : nullptr;
    return variant ? variant->getChildByName(name) : nullptr;
}

void M016::initJson() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    placeWidgetLayout(this, _layerJson);
    // The conversion goes through the layout's own transform, so it has to follow the placing. The
    // board's positions are then reckoned from this origin.
    _visibleOrigin = _layerJson->convertToNodeSpace(Director::instance().getVisibleOrigin());
    for (auto [name, z] : {std::pair{"grill_top", kGrillTopZ}, std::pair{"aniFire", kFireZ},
                           std::pair{"grill_under", kGrillUnderZ}, std::pair{"grill_shadow", kGrillShadowZ}})
        if (Node* node = _layerJson->getSubNode(name)) node->setLocalZOrder(z);
    // The deck lies under the grill's low parts.
    if (Node* deck = _layerJson->getSubNode("m016_deck")) deck->setLocalZOrder(kDeckZ);
    _displayLayer = _layerJson->getSubLayer("finishShowLayer");
    if (_displayLayer) _displayLayer->setVisible(false);
    _grillSmoke = _layerJson->getSubParticle("Particle_smoke");
    // Starts hidden and stopped, which matches _grillSmokeOn being false; grillSmoke acts only on
    // a change of that flag.
    if (_grillSmoke) {
        _grillSmoke->setLocalZOrder(kSmokeZ);
        _grillSmoke->setVisible(false);
        _grillSmoke->stopSystem();
    }
    // The tools come first, then the items. Everything stays hidden after this until beginGame.
    initFlavouring();
    initSkewerLayer();
    setVisible(false);
}

void M016::initFlavouring() {
    _board = _layerJson->getSubLayer("layer_board");
    if (_board) {
        // The resting place is saved before the board is moved off screen, because
        // boardRunInAction slides to the saved position and boardRunOutAction measures from it.
        // With an origin of 0 and a width of 960 the board rests at 830 and waits at 1260.
        _board->setPositionX(_visibleOrigin.x + _visibleSize.width - kBoardFromEdge);
        _board->saveCurrentPosition();
        _board->setPositionX(_visibleOrigin.x + _visibleSize.width + kBoardAway);
        _board->setLocalZOrder(kBoardZ);
    }
    _brush = _layerJson->getSubSprite("brush_item");
    _saltBottle = _layerJson->getSubSprite("saltBottle_icon");
    _cuminBottle = _layerJson->getSubSprite("pepperBottle_icon");
    // Position, depth and rotation are saved at rest, so that a tool can be put back after it has
    // been dragged, raised and turned.
    for (GXSprite* tool : {_brush, _saltBottle, _cuminBottle}) {
        if (!tool) continue;
        tool->noClickMoveEffect();
        tool->setRelativeMove(true);
        tool->saveCurrentPosition();
        tool->saveCurrentZOrder();
        tool->saveCurrentRotation();
    }
    if (_brush) {
        _brush->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onBrushTouchAble(node, event); });
        _brush->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onBrushWillMoveTo(node, event); });
        _brush->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onBrushTouchEnd(node, event); });
        if (Node* tip = _brush->getChildByName("brush_item_0")) tip->setLocalZOrder(kBrushTipZ);
    }
    if (_saltBottle) {
        // A bottle's tag is its shake counter, raised in shakerWillMoveTo, so it has to start from
        // zero.
        _saltBottle->setTag(0);
        _saltBottle->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onSaltTouchAble(node, event); });
        _saltBottle->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onSaltWillMoveTo(node, event); });
        _saltBottle->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onSaltTouchEnd(node, event); });
    }
    if (_cuminBottle) {
        _cuminBottle->setTag(0);
        _cuminBottle->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onCuminTouchAble(node, event); });
        _cuminBottle->setOnWillMoveTo(
            [this](Node* node, GXTouchEvent* event) { return onCuminWillMoveTo(node, event); });
        _cuminBottle->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onCuminTouchEnd(node, event); });
    }
    // Makes the stopped oil smoke ahead of the first stroke. It is placed at the brush, so the
    // brush must have been looked up by now.
    oilSmoke(false);
}

void M016::initSkewerLayer() {
    for (int i = 1; i <= kItems; ++i) {
        GXLayer* item = _layerJson->getSubLayer(fmt::format("skewer{:02d}", i));
        if (!item) continue;
        // The user tag holds the state and the plain tag the item's number from 0. That number
        // indexes _waits, and with one added it picks the numbered places, such as "tipPos01" for
        // item 0.
        item->setUserTag(kRaw);
        item->setTag(i - 1);
        _items.push_back(item);
        // The layout holds all three forms of food in every item; they are hidden here and the
        // branch for the current variant shows its own.
        for (const char* name : {"prod_item", "prod_item_shell", "prod_item_fish"})
            if (Node* node = item->getChildByName(name)) node->setVisible(false);
        if (Node* stick = item->getChildByName("prod_item")) stick->setLocalZOrder(1);

        // Shells and fish are one picture each, so the twelve slot sprites are hidden. The user
        // string holds the full name of the cooked file here, while for skewers it holds a base
        // name without side or extension; updateSkewer relies on that difference.
        if (_variant != kSkewers) {
            const bool shell = _variant == kShells;
            GXSprite* food = sprite(item->getChildByName(shell ? "prod_item_shell" : "prod_item_fish"));
            for (int j = 1; j <= kSlots; ++j)
                for (const char* side : {"front", "back"})
                    if (Node* slot = item->getChildByName(fmt::format("{}{:02d}", side, j))) slot->setVisible(false);
            if (!food) continue;
            food->loadSpriteTexture(shell ? "game/k03_meat/shell_back_raw.png" : "game/k03_meat/fish/fish_raw.png",
                                    false, true);
            antiAliased(food);
            food->setLocalZOrder(1);
            food->setVisible(true);
            // The cooked picture later takes over this sprite's position, rotation and scale but
            // not its anchor, so the anchor is fixed at the centre.
            food->setAnchorPoint(Vec2(0.5f, 0.5f));
            food->setUserString(shell ? "game/k03_meat/shell_back_cook.png" : "game/k03_meat/fish/fish_cook.png");
            continue;
        }
        GXSprite* stick = sprite(item->getChildByName("prod_item"));
        if (stick) {
            stick->setVisible(true);
            antiAliased(stick);
        }
        // Fewer than six pieces leave the last slots bare.
        _currentList =
            i - 1 < static_cast<int>(_foodLists.size()) ? _foodLists[static_cast<size_t>(i - 1)] : std::vector<int>{};
        for (int j = 1; j <= kSlots; ++j) {
            GXSprite* front = sprite(item->getChildByName(fmt::format("front{:02d}", j)));
            GXSprite* back = sprite(item->getChildByName(fmt::format("back{:02d}", j)));
            // With four foods in the list, slots 5 and 6 are hidden on both sides. updateSkewer
            // later tells an empty slot by its hidden front.
            const bool filled = j - 1 < static_cast<int>(_currentList.size());
            for (GXSprite* side : {front, back})
                if (side) side->setVisible(filled);
            if (!filled || !front || !back) continue;
            const SlotPictures pictures = slotPictures(_currentList[static_cast<size_t>(j - 1)]);
            front->loadSpriteTexture(pictures.rawFront.c_str(), false, true);
            antiAliased(front);
            // Fronts go from 30 for the first slot down to 25 for the sixth, so each piece
            // overlaps the next. The stick is at 1 and the backs at 0, which makes the stick run
            // through between the two halves.
            front->setLocalZOrder(kFrontTopZ - (j - 1));
            // Only the front keeps the cooked base name; updateSkewer builds the back's file name
            // from it too.
            front->setUserString(pictures.cooked);
            back->loadSpriteTexture(pictures.rawBack.c_str(), false, true);
            antiAliased(back);
            back->setLocalZOrder(0);
        }
    }
    if (Node* items = _layerJson->getSubNode("skewer_layer")) items->setLocalZOrder(kItemLayerZ);
    _arrowLayer = _layerJson->getSubLayer("arrow_layer");
    if (_arrowLayer) {
        _arrowLayer->setLocalZOrder(kArrowLayerZ);
        _arrowLayer->setVisible(true);
        _arrowLayer->setUserTag(0);
        // The marks are made transparent while the layer itself stays visible; the layer's user
        // object is what tells the brush handlers which item is on offer.
        for (Node* child : _arrowLayer->getChildren())
            if (GXSprite* mark = sprite(child)) {
                mark->setOpacity(0);
                mark->setUserTag(0);
            }
    }
}

void M016::beginGame() {
    MBase::beginGame();
    setVisible(true);
    runAction(Sequence::create({DelayTime::create(kBoardDelay), CallFunc::create([this] { boardRunInAction(); })}));
}

void M016::onExit() {
    stopSoundKey(kGrillLoop);
    MBase::onExit();
}

// The timers and the grill's sound start only in the callback after the slide, so no item is
// offered while the board is still moving, and none at all without a board.
void M016::boardRunInAction() {
    if (!_board) return;
    playSoundKey(kBoardSound);
    _board->runAction(
        Sequence::create({Ease::create(MoveTo::create(kBoardSeconds, _board->getSavedPosition()), Easing::BackOut),
                          CallFunc::create([this] { initStep02(); })}));
}

void M016::initStep02() {
    // The delay is set before the timer starts, since update compares its clock with it from the
    // first frame.
    _arrowDelay = kOfferWait + randomWait();
    startUpdate();
    schedule([this](float dt) { doFlavouring(dt); }, kFlavourEvery, "m016_flavouring");
    playSoundLooping(kGrillLoop);
}

// The clock goes back to zero even if the timer is already running, so a new delay is counted in
// full. The flag keeps the update from being scheduled twice.
void M016::startUpdate() {
    _updateClock = 0;
    if (_updateOn) return;
    _updateOn = true;
    scheduleUpdate();
}

void M016::endUpdate() {
    _updateClock = 0;
    if (!_updateOn) return;
    _updateOn = false;
    unscheduleUpdate();
}

// Makes one offer and switches itself off; oilDone starts it again for the next item. With a delay
// of 1.4 s nothing happens until the clock has passed 1.4.
void M016::update(float dt) {
    _updateClock += dt;
    if (_updateClock <= _arrowDelay) return;
    endUpdate();
    if (_allOiled || _items.size() < static_cast<size_t>(kItems) || !_arrowLayer) return;
    GXLayer* item = nullptr;
    // Draws until a raw item turns up. This ends only because a raw item is left whenever
    // _allOiled is false, so oilDone must keep that flag in step with the states.
    while (!item) {
        GXLayer* drawn = _items[static_cast<size_t>(GXUtils::randomInt(kItems))];
        if (itemState(drawn) == kRaw) item = drawn;
    }
    if (Node* place = variantPlace("tipPosLayer", fmt::format("arrowPos{:02d}", item->getTag() + 1)))
        _arrowLayer->setPosition(getNodePosInJson(place));
    showTipArrow(item);
    // From here on strokes count: onBrushWillMoveTo takes its target from this user object.
    _arrowLayer->setUserObject(item);
    if (_brush) _brush->setEnabled(true, true);
}

// Counts each item's wait separately, so several can be due at once. A wait of 0 means nothing is
// pending, and items already asking for a shaker are passed over. With a wait of 2.4 s and steps
// of a sixth of a second, the bubble comes at the 15th step, about 2.5 s in.
void M016::doFlavouring(float dt) {
    for (int i = 0; i < static_cast<int>(_items.size()); ++i) {
        GXLayer* item = _items[static_cast<size_t>(i)];
        const int state = static_cast<int>(item->getUserTag());
        float& wait = _waits[static_cast<size_t>(i)];
        float& elapsed = _elapsed[static_cast<size_t>(i)];
        if (wait == 0 || (state != kOiled && state != kSalted)) continue;
        elapsed += dt;
        if (elapsed <= wait) continue;
        // The bubble has to be made before the state changes: orbPicture knows raw, oiled and
        // salted, and for a "ready" state it gives null, which would leave the item without a
        // bubble.
        showTipArrow(item);
        item->setUserTag(state == kOiled ? kReadyForSalt : kReadyForCumin);
        if (GXSprite* bottle = state == kOiled ? _saltBottle : _cuminBottle) bottle->setEnabled(true, true);
        // Clearing both ends this wait and leaves the next one, set when the salt is done, to
        // count from zero.
        wait = 0;
        elapsed = 0;
    }
}

void M016::showTipArrow(GXLayer* item) {
    const char* picture = orbPicture(static_cast<int>(item->getUserTag()));
    GXSprite* icon = _layerJson->getSubSprite("brush_icon");
    GXBase* orb = _layerJson->getSubBase("layer_orb");
    Node* place = variantPlace("tipPosLayer", fmt::format("tipPos{:02d}", item->getTag() + 1));
    Node* items = _layerJson->getSubNode("skewer_layer");
    if (!picture || !icon || !orb || !place || !items) return;
    // The picture is loaded into the layout's own icon first, so that the clone of the orb made
    // next carries it.
    icon->loadSpriteTexture(picture, false, true);
    GXBase* copy = orb->clone(false, true);
    if (!copy) return;
    Node* bubble = copy->nodeInstance();
    bubble->setName("m016_orb");
    bubble->setPosition(getNodePosInJson(place));
    // This is the tag hideTipArrow searches for: the bubble of item 1 gets 30001.
    bubble->setTag(item->getTag() + kOrbTag);
    copy->saveCurrentScale();
    bubble->setOpacity(0);
    _layerJson->addChild(bubble, kOrbZ);
    // ScaleTo goes to an absolute scale, so the bubble's own scale is needed to swell by a tenth
    // and come back to the same size.
    const float scale = bubble->getScale();
    // One round is three pulses of 0.3 s and a rest of 3 s, 3.9 s in all.
    Sequence* pulse = Sequence::create(
        {Repeat::create(
             Sequence::create({ScaleTo::create(kPulseHalf, scale * kPulseScale), ScaleTo::create(kPulseHalf, scale)}),
             kPulses),
         DelayTime::create(kPulseRest)});
    // An endless action has no duration to take its turn in a sequence, so it is started from a
    // callback once the bubble has faded in. The RefPtr keeps the pulse alive until then.
    bubble->runAction(Sequence::create({FadeIn::create(kOrbFade), CallFunc::create([bubble, pulse = RefPtr(pulse)] {
                                            Action* forever = RepeatForever::create(pulse->clone());
                                            forever->setTag(kTagPulse);
                                            bubble->runAction(forever);
                                        })}));
    // The bubble is positioned in the layout's space first and then moved to the skewer layer,
    // where hideTipArrow looks for it.
    GameUtils::layerChange(bubble, items, 0);
}

void M016::hideTipArrow(GXLayer* item) {
    Node* items = _layerJson->getSubNode("skewer_layer");
    Node* bubble = items ? items->getChildByTag(item->getTag() + kOrbTag) : nullptr;
    if (!bubble) return;
    bubble->stopAllActions();
    // Another bubble for the item's next step may come while this one fades: it must not be found in its stead.
    bubble->setTag(-1);
    bubble->runAction(Sequence::create({FadeOut::create(kOrbFade), RemoveSelf::create()}));
}

// Cooking is shown by letting the raw picture fade over 2 s above a cooked one. Oiling adds the
// cooked pictures and fades to 200; seasoning fades further, to 100, with addCooked false, since
// the cooked ones are already there and would otherwise be doubled.
void M016::updateSkewer(GXLayer* item, int opacity, bool addCooked) {
    auto cookedUnder = [](Node* raw, const std::string& file) {
        GXSprite* cooked = GXSprite::create(file.c_str());
        if (!cooked || !raw->getParent()) return;
        antiAliased(cooked);
        cooked->setPosition(raw->getPosition());
        cooked->setRotation(raw->getRotation());
        cooked->setScaleX(raw->getScaleX());
        cooked->setScaleY(raw->getScaleY());
        cooked->setVisible(raw->isVisible());
        // One step below the raw picture: a shell or fish at 1 gets its cooked picture at 0, and a
        // back at 0 gets its own at -1.
        raw->getParent()->addChild(cooked, raw->getLocalZOrder() - 1);
    };
    const auto alpha = static_cast<uint8_t>(opacity);
    if (_variant != kSkewers) {
        GXSprite* food = sprite(item->getChildByName(_variant == kShells ? "prod_item_shell" : "prod_item_fish"));
        if (!food) return;
        food->runAction(FadeTo::create(kCookFade, alpha));
        if (addCooked) cookedUnder(food, food->getUserString());
        return;
    }
    for (int j = 1; j <= kSlots; ++j) {
        GXSprite* front = sprite(item->getChildByName(fmt::format("front{:02d}", j)));
        GXSprite* back = sprite(item->getChildByName(fmt::format("back{:02d}", j)));
        if (!front || !back || !front->isVisible()) continue;
        front->runAction(FadeTo::create(kCookFade, alpha));
        back->runAction(FadeTo::create(kCookFade, alpha));
        if (!addCooked) continue;
        cookedUnder(front, front->getUserString() + "_front.png");
        cookedUnder(back, front->getUserString() + "_back.png");
    }
}

bool M016::onBrushTouchAble(Node* /*node*/, GXTouchEvent* event) {
    if (!_brush) return false;
    playSoundKey(kPickUpSound);
    _brushing = true;
    _brush->setLocalZOrder(kBrushInHandZ);
    Interaction::move(_brush, kMoveStraight, event->location, 0, kBrushToFinger, Vec2(), 1, nullptr, nullptr);
    return true;
}

// Runs on each move of the brush. A disabled brush refuses the move and clears _brushing, so the
// release does not start a second way home.
bool M016::onBrushWillMoveTo(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (!_brush || !_brush->isEnabled()) {
        _brushing = false;
        return false;
    }
    auto* target = _arrowLayer ? dynamic_cast<GXLayer*>(_arrowLayer->getUserObject()) : nullptr;
    Node* rectangle =
        target ? variantPlace("tipPosLayer", fmt::format("brushRect{:02d}", target->getTag() + 1)) : nullptr;
    const bool over = isNodeInOtherNode(_brush, rectangle, kNarrowWidth, kNarrowHeight, 1);
    if (over) {
        if (!Common::sound.isPlaying(kBrushSound)) playSoundKey(kBrushSound);
        grillSmoke(true);
        oilSmoke(true);
        // The smoke follows the brush from move to move: with the brush at (400, 300) it stands at
        // (370, 270).
        if (_oilSmoke) _oilSmoke->setPosition(getNodePosInJson(_brush) - kOilSmokeOffset);
    } else {
        grillSmoke(false);
        oilSmoke(false);
    }
    // Strokes count only over the item that is offered: without one nothing is rubbed.
    if (!target || !rectangle) return true;
    // The strokes are counted on the full boxes of brush and place, while the smoke and sound
    // above go by the narrowed test.
    if (!_rubDone) lightUpArrow(getContentRectInJson(rectangle, 1, 1), getContentRectInJson(_brush, 1, 1));
    if (_rubDone) oilDone(target);
    return true;
}

// Each move event with the boxes touching counts as one stroke. The count is not cleared when the
// brush is put down, so 120 strokes in one go and 80 in the next make up the 200.
void M016::lightUpArrow(const Rect& target, const Rect& brush) {
    if (_rubDone || !target.intersects(brush)) return;
    if (++_rubs < kRubsToOil) return;
    _rubs = 0;
    _rubDone = true;
}

void M016::oilDone(GXLayer* target) {
    playSoundKey(kOiledSound);
    hideTipArrow(target);
    // With the offer withdrawn, further moves find no target and count nothing until update makes
    // the next offer.
    _arrowLayer->setUserObject(nullptr);
    target->setUserTag(kOiled);
    updateSkewer(target, kOiledOpacity, true);
    _rubDone = false;
    _waits[static_cast<size_t>(target->getTag())] = kStepWait + randomWait();
    // Worked out anew after the target has become kOiled; done earlier, the target itself would
    // still count as raw and the flag would never turn true.
    _allOiled = true;
    for (GXLayer* item : _items)
        if (itemState(item) == kRaw) _allOiled = false;
    if (!_allOiled) {
        _arrowDelay = kOfferWait + randomWait();
        startUpdate();
    }
    oilSmoke(false);
}

void M016::onBrushTouchEnd(Node* /*node*/, GXTouchEvent* /*event*/) {
    playSoundKey(kPutBackSound);
    oilSmoke(false);
    grillSmoke(false);
    if (!_brushing || !_brush) return;
    // Disabled on the way home, so the brush cannot be taken up before it has reached its place
    // and got its saved depth back.
    _brush->setEnabled(false, true);
    GXSprite* brush = _brush;
    brush->runAction(Sequence::create({MoveTo::create(kBrushHome, brush->getSavedPosition()), CallFunc::create([brush] {
                                           brush->restoreSavedZOrder();
                                           brush->setEnabled(true, true);
                                       })}));
}

void M016::grillSmoke(bool on) {
    // Called on every brush move, so it acts only on a change; otherwise resetSystem would restart
    // the smoke at each move.
    if (!_grillSmoke || on == _grillSmokeOn) return;
    _grillSmokeOn = on;
    if (on) {
        _grillSmoke->setVisible(true);
        _grillSmoke->resetSystem();
    } else {
        _grillSmoke->stopSystem();
    }
}

// Switching off stops the current emitter but keeps it. Switching on always makes a new one, and
// the flag holds that to one per stretch over the food.
void M016::oilSmoke(bool on) {
    const char* file = _variant == kShells ? "particles/smoke09.plist" : "particles/smoke01.plist";
    if (!on) {
        if (_oilSmoke) _oilSmoke->stopSystem();
        _oilSmokeOn = false;
        if (!_oilSmoke && _layerJson) {
            // Made once, stopped, at the brush.
            _oilSmoke = ParticleSystemQuadEx::create(file, false);
            if (!_oilSmoke) return;
            _oilSmoke->setTag(kOilSmokeTag);
            _oilSmoke->setPosition(getNodePosInJson(_brush) - kOilSmokeOffset);
            _layerJson->addChild(_oilSmoke, kOilSmokeZ);
            _oilSmoke->stopSystem();
        }
        return;
    }
    if (_oilSmokeOn) return;
    _oilSmokeOn = true;
    // The old emitter gets its own farewell before the pointer moves on: it stays 2 s, fades for
    // 0.2 s and removes itself, so its last puffs are not cut off.
    if (_oilSmoke)
        _oilSmoke->runAction(
            Sequence::create({DelayTime::create(kOldSmokeStay), FadeOut::create(kOldSmokeFade), RemoveSelf::create()}));
    _oilSmoke = ParticleSystemQuadEx::create(file, false);
    if (!_oilSmoke) return;
    _oilSmoke->setTag(kOilSmokeTag);
    _layerJson->addChild(_oilSmoke, kOilSmokeZ);
}

}  // namespace marevo

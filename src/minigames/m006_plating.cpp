/*
 * Builds one dish's plate and tray from the layout and the dish table, swaps the tray's boards,
 * then photographs and scores the plate. `initGame` first gathers circles, wares and pieces in
 * `setSpriteTexture`, and `setPlateData` then shows the opening board from those lists. A piece's
 * tag is its index in the dish's list and the tray's tag is the board on show, so dividing the
 * first gives the board a piece belongs to. Dishes with a special stage pass through
 * `setPlateBoadrd` to reach the ordinary pieces. `_touchAllowed` and `_ended` keep a swap from
 * overlapping with play or with the end of the game.
 */
#include "minigames/m006_plating.h"

#include "core/game_utils.h"
#include "core/interaction.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/mg_widget.h"
#include "minigames/base/rv_common.h"
#include "minigames/m006_plating_dishes.h"

#include <algorithm>
#include <cstdio>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m006.json";

// The tray waits off the right edge and rests near it.
constexpr float kTrayRestFromEdge = 130;
constexpr float kTrayAwayFromEdge = 300;
constexpr float kTrayInDelay = 1;
constexpr float kTrayInSeconds = 0.5f;
constexpr float kTrayOutSeconds = 0.5f;

constexpr float kCircleFade = 0.3f;
// Written into a circle's user string while scoring, so that a second piece in the same circle
// does not count again.
constexpr const char* kFilledMark = "RV_ADD";

constexpr const char* kCaptureName = "endscreenshot";

void showFading(Node* circle) { Interaction::show(circle, kShowFadeIn, 0, 1, kCircleFade, nullptr, nullptr); }

void hideFading(Node* circle) {
    Interaction::hide(circle, kHideFadeOut, 0, 1, Interaction::kOwnPlace, false, nullptr, nullptr);
}

}  // namespace

M006* M006::create(eGameType gameType) {
    M006* game = make<M006>(gameType);
    return game->init() ? game : nullptr;
}

M006::M006(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(6)) {}

// `dishOf` gives null for an id outside the table, so the first test guards the dereference.
bool M006::isSteakFamily() const { return plating::dishOf(_gameType) && plating::dishOf(_gameType)->steak; }

void M006::initGame() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson);
    Director& director = Director::instance();
    const float right = director.getVisibleOrigin().x + director.getVisibleSize().width;

    _tray = _layerJson->getSubLayer("salverLayer");
    if (!_tray) return;
    // The resting place is saved before the tray is moved away, because later slides take their
    // height from the saved position. With the visible right edge at 1000, the tray rests at 870
    // and waits at 1300.
    _tray->setPositionX(right - kTrayRestFromEdge);
    _tray->saveCurrentPosition();
    _tray->setPositionX(right + kTrayAwayFromEdge);
    // The tag holds the index of the board on show; `onExchangeButtonClick` counts it up.
    _tray->setTag(0);

    _exchange = Exchange::addAtRightEdge(this, _layerJson, _tray->getLocalZOrder() + 1,
                                         [this](void* stage) { onExchangeButtonClick(stage); });

    if (Node* beefOnion = _layerJson->getSubNode("ani_beafOnion")) beefOnion->setVisible(false);
    // `setPlateData` reads the lists that this call fills, and unhides part of what it hides, so
    // the two cannot trade places.
    setSpriteTexture(_gameType);
    setPlateData();
}

void M006::setSpriteTexture(eGameType gameType) {
    _plate = _layerJson->getSubSprite("plate");
    // All three families are hidden first, then the dish's own is shown; the same is done below
    // for the variants inside the family.
    for (const char* family : {"p010", "p020", "p030"})
        if (Node* layer = _layerJson->getSubNode(family)) layer->setVisible(false);
    const plating::Dish* dish = plating::dishOf(gameType);
    if (!dish) return;
    _familyLayer = _layerJson->getSubNode(dish->layer);
    if (!_familyLayer) return;
    _familyLayer->setVisible(true);
    _familyLayerZ = _familyLayer->getLocalZOrder();
    for (Node* container : _familyLayer->getChildren()) container->setVisible(false);
    Node* container = _familyLayer->getChildByName(dish->container);
    if (!container) return;
    container->setVisible(true);

    // Gives null both for a missing child and for one that is not a sprite, so each use checks the
    // result.
    const auto picture = [container](const char* name) {
        return dynamic_cast<GXSprite*>(container->getChildByName(name));
    };
    // Both doneness pictures are visible but fully transparent; they appear once their opacities
    // are raised through the nodes `getDoneness` hands out.
    if (dish->steak) {
        _food = picture(dish->foods[0]);
        _foodBad = picture(dish->foods[1]);
        for (GXSprite* food : {_food, _foodBad}) {
            if (!food) continue;
            food->setVisible(true);
            food->setOpacity(0);
        }
    } else {
        // The list may hold null names, as for dish 22, so each name is tested before the lookup.
        for (const char* name : dish->foods)
            if (GXSprite* food = name ? picture(name) : nullptr) food->setVisible(false);
        // The rice comes in three pictures by how it was cooked; other dishes have one.
        const bool byRice = dish->foods[1] != nullptr;
        // A second picture name marks a dish that depends on the rice state. Dish 20 with
        // `kRiceOverdone` takes index 2, "rice_much"; dish 22 has no second name and stays at
        // index 0 whatever the state is. The state must therefore be set before `initGame`.
        const int shown = byRice ? static_cast<int>(_riceState) : 0;
        if (shown >= 0 && shown < static_cast<int>(dish->foods.size()) && dish->foods[static_cast<size_t>(shown)]) {
            _food = picture(dish->foods[static_cast<size_t>(shown)]);
            if (_food) _food->setVisible(true);
        }
    }
    takeHintCircles(container, dish->firstHint, dish->lastHint, dish->firstTag);

    // Everything on the tray starts hidden; `setPlateData` turns on just the parts the dish opens
    // with.
    for (const char* name : {"salver", "salver_single", "ware_single", "ware_beafOnion", "ware2_01", "ware2_02",
                             "ware_01", "ware_02", "ware_03"})
        if (Node* node = _tray->getChildByName(name)) node->setVisible(false);
    _trayBoard = dynamic_cast<GXSprite*>(_tray->getChildByName("salver"));
    _singleTrayBoard = dynamic_cast<GXSprite*>(_tray->getChildByName("salver_single"));
    _singleWare = dynamic_cast<GXSprite*>(_tray->getChildByName("ware_single"));
    _beefOnionWare = dynamic_cast<GXSprite*>(_tray->getChildByName("ware_beafOnion"));
    // The order of the names is the order of the list, and pieces pick their ware by position in
    // it.
    for (const char* name : {"ware_01", "ware_02", "ware_03"})
        if (auto* ware = dynamic_cast<GXSprite*>(_tray->getChildByName(name))) _wares.push_back(ware);
    for (const char* name : {"ware2_01", "ware2_02"})
        if (auto* ware = dynamic_cast<GXSprite*>(_tray->getChildByName(name))) _specialWares.push_back(ware);
    // The loops below index these lists by remainder, so they need all three ordinary and both
    // special wares. With one missing, no piece is set up, though the hint circles have already
    // been gathered.
    if (_wares.size() != 3 || _specialWares.size() != 2) return;

    const auto piece = [this](const char* name) { return _layerJson->getSubSprite(name); };
    // Special pieces map one to one onto the special wares, so a dish can list two at most.
    for (size_t i = 0; i < dish->specials.size(); ++i) {
        GXSprite* special = piece(dish->specials[i]);
        if (!special) continue;
        placeOnWare(special, _specialWares[i], _specialWares[i]->getLocalZOrder());
        setUpPiece(special, static_cast<int>(i), Family::Special);
    }
    // Toppings fill the two special wares in turn: topping 3 goes to ware 1 (3 % 2) and belongs to
    // board 1 (3 / 2).
    for (size_t i = 0; i < dish->toppings.size(); ++i) {
        GXSprite* topping = piece(dish->toppings[i]);
        if (!topping) continue;
        GXSprite* ware = _specialWares[i % plating::kToppingsPerKind];
        placeOnWare(topping, ware, ware->getLocalZOrder());
        setUpPiece(topping, static_cast<int>(i), Family::Topping);
    }
    // Piece 4 lands on ware 1 (4 % 3) and belongs to board 1 (4 / 3). Pieces of different boards
    // share a ware, which is why just one board may be visible at a time. The tag comes from the
    // table index, so a picture missing from the layout does not shift the boards of the others.
    for (size_t i = 0; i < dish->pieces.size(); ++i) {
        GXSprite* ordinary = piece(dish->pieces[i]);
        if (!ordinary) continue;
        GXSprite* ware = _wares[i % plating::kPiecesPerKind];
        placeOnWare(ordinary, ware, ware->getLocalZOrder());
        setUpPiece(ordinary, static_cast<int>(i), Family::Ordinary);
    }
    // The drumstick becomes a child of its ware, lying on the paper one z step above it, and so
    // moves and hides together with the ware.
    if (dish->single == plating::Single::Drumstick && _singleWare) {
        _drumstick = piece("drumstick");
        Node* paper = _singleWare->getChildByName("oilpaper");
        if (_drumstick && paper) {
            _drumstick->removeFromParent(false);
            _drumstick->setPosition(paper->getPosition());
            _singleWare->addChild(_drumstick, paper->getLocalZOrder() + 1);
            setUpPiece(_drumstick, 0, Family::Drumstick);
        }
    } else if (dish->single == plating::Single::BeefOnion && _beefOnionWare) {
        if (GXSprite* beef = piece("food_25")) {
            beef->removeFromParent(false);
            _tray->addChild(beef, _beefOnionWare->getLocalZOrder() + 1);
            setUpPiece(beef, 0, Family::BeefOnion);
        }
        // The ware's own picture of the food is hidden, leaving the separate draggable piece as
        // the one to be seen.
        if (Node* shown = _beefOnionWare->getChildByName("beafOnion")) shown->setVisible(false);
    }
}

// Collects the circles numbered `first` to `last`, both included. Dish 21 has hints 1 to 3 and a
// first tag of 0, so "hint_02" gets tag 1. Each circle carries its "_big" partner as user object,
// null if there is none. A missing circle is skipped, which moves the later ones down in the list
// while their tags stay the same.
void M006::takeHintCircles(Node* container, int first, int last, int firstTag) {
    for (int number = first; number <= last; ++number) {
        auto* circle = dynamic_cast<GXSprite*>(container->getChildByName(numberedName("hint_%02d", number)));
        if (!circle) continue;
        circle->setTag(firstTag + number - first);
        circle->setUserObject(container->getChildByName(numberedName("hint_%02d_big", number)));
        _hintCircles.push_back(circle);
    }
}

// The piece's layout position is read as an offset from the ware, and the piece becomes the ware's
// sibling, not its child. A ware at (120, 40) and an offset of (5, -3) put the piece at (125, 37).
void M006::placeOnWare(GXSprite* piece, Node* ware, int z) {
    const Vec2 offset = piece->getPosition();
    // Holds a reference while the piece has no parent; without it, leaving the old parent could
    // free the piece before it is added again.
    const RefPtr<Node> held = piece;
    piece->removeFromParent(false);
    piece->setPosition(ware->getPosition() + offset);
    ware->getParent()->addChild(piece, z);
}

// Special pieces and toppings share one list, which works because no dish in the table has both.
// The result is a reference, so `setUpPiece` appends to the member itself.
std::vector<GXSprite*>& M006::familyList(Family family) {
    switch (family) {
        case Family::Ordinary: return _pieces;
        case Family::Special:
        case Family::Topping: return _specialPieces;
        default: return _singles;
    }
}

// Call this once the piece stands in its place on the tray, since its properties are saved here as
// they are at that moment. `index` must be the piece's position in the dish's list, because
// `showBoardPieces` works out the board from the tag.
void M006::setUpPiece(GXSprite* piece, int index, Family family) {
    piece->setVisible(false);
    piece->setTag(index);
    piece->setClickEffect(false);
    piece->setMoveEffect(false);
    piece->saveCurrentProperties();
    // The callbacks hold a plain `this`, so the game must outlive the touches of its pieces.
    switch (family) {
        case Family::Ordinary:
            piece->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onPlateTouchAble(node, event); });
            piece->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onPlateWillMoveTo(node, event); });
            piece->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onPlateTouchEnded(node, event); });
            break;
        case Family::Special:
            piece->setOnTouchAble(
                [this](Node* node, GXTouchEvent* event) { return onSpecialPlateTouchAble(node, event); });
            piece->setOnWillMoveTo(
                [this](Node* node, GXTouchEvent* event) { return onSpecialPlateWillMoveTo(node, event); });
            piece->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onSpecialPlateTouchEnded(node, event); });
            break;
        case Family::Drumstick:
            piece->setOnTouchAble(
                [this](Node* node, GXTouchEvent* event) { return onSpecialSinglePlateTouchAble(node, event); });
            piece->setOnWillMoveTo(
                [this](Node* node, GXTouchEvent* event) { return onSpecialSinglePlateWillMoveTo(node, event); });
            piece->setOnTouchEnded(
                [this](Node* node, GXTouchEvent* event) { onSpecialSinglePlateTouchEnded(node, event); });
            break;
        case Family::Topping:
            piece->setOnTouchAble(
                [this](Node* node, GXTouchEvent* event) { return onSpecialPlateTouchAble2(node, event); });
            piece->setOnWillMoveTo(
                [this](Node* node, GXTouchEvent* event) { return onSpecialPlateWillMoveTo2(node, event); });
            piece->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onSpecialPlateTouchEnded2(node, event); });
            break;
        case Family::BeefOnion:
            piece->setOnTouchAble(
                [this](Node* node, GXTouchEvent* event) { return onSpecialPlateTouchAble3(node, event); });
            piece->setOnWillMoveTo(
                [this](Node* node, GXTouchEvent* event) { return onSpecialPlateWillMoveTo3(node, event); });
            piece->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onSpecialPlateTouchEnded3(node, event); });
            break;
    }
    familyList(family).push_back(piece);
    _allPieces.push_back(piece);
}

void M006::setPlateData() {
    const plating::Dish* dish = plating::dishOf(_gameType);
    if (!dish || _hintCircles.empty()) return;
    // Dishes with a single special piece open on a tray board of their own; for dish 21
    // `setPlateBoadrd` later changes it for the common one.
    if (dish->single != plating::Single::None) {
        if (_singleTrayBoard) _singleTrayBoard->setVisible(true);
        GXSprite* ware = dish->single == plating::Single::Drumstick ? _singleWare : _beefOnionWare;
        if (ware) ware->setVisible(true);
    } else if (_trayBoard) {
        _trayBoard->setVisible(true);
    }
    for (GXSprite* circle : _hintCircles) circle->setVisible(false);

    // The count is clamped to the list, so a dish with fewer pieces than a full board is fine.
    const auto showFirst = [](const std::vector<GXSprite*>& pieces, size_t count) {
        for (size_t i = 0; i < count && i < pieces.size(); ++i) pieces[i]->setVisible(true);
    };
    // Shows the opening stage, specials before ordinary pieces. Dish 12 opens with mint and lemon
    // while its nine side pieces stay hidden, dish 22 with the first two of six toppings, dish 10
    // with the first three side pieces.
    if (!dish->specials.empty()) {
        for (GXSprite* ware : _specialWares) ware->setVisible(true);
        showFirst(_specialPieces, _specialPieces.size());
    } else if (!dish->toppings.empty()) {
        for (GXSprite* ware : _specialWares) ware->setVisible(true);
        showFirst(_specialPieces, plating::kToppingsPerKind);
    } else if (dish->single != plating::Single::None) {
        showFirst(_singles, 1);
    } else {
        for (GXSprite* ware : _wares) ware->setVisible(true);
        showFirst(_pieces, plating::kPiecesPerKind);
    }
    _specialsNeeded = dish->specialsNeeded;
    // The table's numbers are positions in `_hintCircles`, not hint numbers or tags; those beyond
    // the end are dropped. For dish 12, 0 is the small circle and 1, 2 and 3 are the big ones.
    // Dish 22 puts its one circle in both lists.
    for (int index : dish->smallCircles)
        if (index < static_cast<int>(_hintCircles.size()))
            _smallCircles.push_back(_hintCircles[static_cast<size_t>(index)]);
    for (int index : dish->bigCircles)
        if (index < static_cast<int>(_hintCircles.size()))
            _bigCircles.push_back(_hintCircles[static_cast<size_t>(index)]);
}

void M006::beginGame() {
    MBase::beginGame();
    showCircle();
}

void M006::showCircle() {
    // These dishes have no circle lists in the table, so all their circles become big ones here. A
    // second call would enter each of them twice.
    if (isSteakFamily() && _gameType != 12) {
        for (GXSprite* circle : _hintCircles) {
            showFading(circle);
            _bigCircles.push_back(circle);
        }
    } else if (_gameType == 22) {
        if (_exchange) _exchange->showExchange();
        if (!_hintCircles.empty()) showFading(_hintCircles.front());
    } else {
        // The big circles of these dishes wait for `setPlateBoadrd`.
        for (GXSprite* circle : _smallCircles) showFading(circle);
    }
}

void M006::moveInSlaverLayer(float seconds) { RVCommon::moveInSlaverLayer(_tray, kTrayInDelay, seconds, nullptr); }

// The swap button comes in here just for dishes that start with ordinary pieces. Dish 22 gets it
// in `showCircle`, dishes 12 and 21 after the change of boards, and 20 and 30 have no second board
// to turn to. The argument is ignored in favour of the fixed slide time.
void M006::transition_1_in(float /*seconds*/) {
    const bool ownExchange =
        _gameType == 12 || _gameType == 20 || _gameType == 21 || _gameType == 22 || _gameType == 30;
    if (!ownExchange && _exchange) _exchange->showExchange();
    moveInSlaverLayer(kTrayInSeconds);
}

// Matches pictures by name and skips a pair if either side is missing. It does nothing before
// `initGame` has set up the drumstick, which is the case for dish 21 alone.
void M006::setP020RiceDrumstick(Node* layer) {
    if (!layer || !_drumstick) return;
    for (int number = 1; number <= 4; ++number) {
        const std::string name = numberedName("drumstick_%02d", number);
        Node* from = layer->getChildByName(name);
        Node* to = _drumstick->getChildByName(name);
        if (from && to) to->setOpacity(from->getOpacity());
    }
}

// Rounds up to whole boards: nine pieces give 8 / 3 + 1 = 3, and six toppings 5 / 2 + 1 = 3. An
// empty list gives 1, as -1 / 3 is 0 in C++, so the remainder taken in `onExchangeButtonClick` has
// no zero divisor.
int M006::boardKinds() const {
    if (_gameType == 22) return (static_cast<int>(_specialPieces.size()) - 1) / plating::kToppingsPerKind + 1;
    return (static_cast<int>(_pieces.size()) - 1) / plating::kPiecesPerKind + 1;
}

void M006::showBoardPieces(int kind) {
    const bool toppings = _gameType == 22;
    const int perKind = toppings ? plating::kToppingsPerKind : plating::kPiecesPerKind;
    // Pieces already on the plate are left alone, or a swap would make them vanish from it. Of the
    // rest, tags 3, 4 and 5 show for kind 1.
    for (GXSprite* piece : toppings ? _specialPieces : _pieces)
        if (!isOnPlate(piece)) piece->setVisible(piece->getTag() / perKind == kind);
}

void M006::setPlateBoadrd() {
    const Vec2 out(_layerJson->getContentSize().width + kTrayAwayFromEdge, _tray->getSavedPosition().y);
    CallFunc* middle = CallFunc::create([this] {
        for (GXSprite* ware : _wares) ware->setVisible(true);
        // The tray's tag is still 0 from `initGame`, so board 0 agrees with it and the first press
        // of the button leads to board 1.
        showBoardPieces(0);
        // Dish 12 offers two specials but needs one, so the one left over has to go, while the one
        // on the plate stays.
        if (_gameType == 12 || _gameType == 20) {
            for (GXSprite* ware : _specialWares) ware->setVisible(false);
            for (GXSprite* special : _specialPieces)
                if (!isOnPlate(special)) special->setVisible(false);
        }
        if (_gameType == 21) {
            if (_trayBoard) _trayBoard->setVisible(true);
            if (_singleTrayBoard) _singleTrayBoard->setVisible(false);
            if (_singleWare) _singleWare->setVisible(false);
        }
        for (GXSprite* circle : _bigCircles) showFading(circle);
    });
    CallFunc* end = CallFunc::create([this] {
        // These two dishes have nine ordinary pieces on three boards; dish 20 has three pieces, a
        // single board.
        if ((_gameType == 12 || _gameType == 21) && _exchange) _exchange->showExchange();
    });
    RVCommon::changeBoardKind(_tray, out, middle, end);
}

void M006::onExchangeButtonClick(void* stage) {
    // Touches are locked at every stage of the click, before the stage is looked at; the callback
    // at the end of the swap unlocks them.
    _touchAllowed = false;
    if (_exchange) _exchange->setEnabled(false, true);
    if (Exchange::stageOf(stage) != 1 || !_tray) return;
    _tray->setEnabled(false, true);
    // Wraps around after the last board: with three boards, 2 goes back to 0.
    const int kind = (_tray->getTag() + 1) % boardKinds();
    _tray->setTag(kind);
    Director& director = Director::instance();
    const Vec2 out(director.getVisibleOrigin().x + director.getVisibleSize().width + kTrayAwayFromEdge,
                   _tray->getSavedPosition().y);
    CallFunc* middle = CallFunc::create([this, kind] { showBoardPieces(kind); });
    CallFunc* end = CallFunc::create([this] {
        // If the game ended during the swap, the button, the tray and the touches stay locked.
        if (_ended) return;
        if (_exchange) _exchange->setEnabled(true, true);
        _tray->setEnabled(true, true);
        _touchAllowed = true;
    });
    RVCommon::changeBoardKind(_tray, out, middle, end);
}

bool M006::isInsideTrigger(Touch* touch) const {
    return GameUtils::isTouchInsideNode(touch, _layerJson->getSubNode("trigger"), Size(1, 1));
}

// Counts pieces on the plate, not whether they lie in circles. Dish 12 has four circles, so one
// special and three side pieces bring the button up; taking one off hides it again.
void M006::showNextBtn() {
    if (_placedPieces.size() + _placedSpecials.size() >= _hintCircles.size())
        raiseShowNextButton();
    else
        raiseHideNextButton();
}

// Just dishes 20 to 22 finish from here. `endGame` comes first, so the picture has been attempted
// before completion is announced.
void M006::nextSetp() {
    if (_gameType < 20 || _gameType > 22) return;
    endGame();
    raiseComplete();
}

void M006::endGame() {
    MBase::endGame();
    // Set before the closing steps, so that the end callback of a running swap sees it and unlocks
    // nothing.
    _ended = true;
    if (!_layerJson) return;
    _layerJson->setEnabled(false, false);
    // The hint circles must not be in the picture. They are hidden for the capture and shown again
    // straight after, so that they can fade out before the child's eyes.
    for (auto* list : {&_bigCircles, &_smallCircles})
        for (GXSprite* circle : *list) circle->setVisible(false);
    captureGameScreen();
    for (auto* list : {&_bigCircles, &_smallCircles})
        for (GXSprite* circle : *list) circle->setVisible(true);
    _layerJson->setEnabled(false, true);
    slideTrayOut();
    for (auto* list : {&_bigCircles, &_smallCircles})
        for (GXSprite* circle : *list) hideFading(circle);
    // Dishes 20 and 30 did not bring the button in, so there is nothing to send out.
    if (_gameType != 20 && _gameType != 30 && _exchange) _exchange->hideExchange();
    if (_gameType != 30) addGameScore();
}

void M006::slideTrayOut() {
    if (!_tray) return;
    // Ends whatever movement the tray is in, so that it does not compete with the slide out.
    _tray->stopAllActions();
    Director& director = Director::instance();
    const Vec2 out(director.getVisibleOrigin().x + director.getVisibleSize().width + kTrayAwayFromEdge,
                   _tray->getSavedPosition().y);
    RVCommon::moveOutSlaverLayer(_tray, out, 0, kTrayOutSeconds, nullptr);
}

// Each circle earns 30 with a piece in it and 15 without: three filled out of four give 3 * 30 + 1
// * 15 = 105. The marks stay on the circles afterwards, so this is meant to run once per game; a
// second run would find no circle newly filled.
void M006::addGameScore() {
    int filled = 0;
    for (const auto* placed : {&_placedPieces, &_placedSpecials}) {
        for (GXSprite* circle : _hintCircles) {
            for (GXBase* piece : *placed) {
                Node* node = piece->nodeInstance();
                if (!node->getParent() || !circle->getParent()) continue;
                // Goes through world space because a piece and a circle may have different
                // parents; both need a parent for the conversion.
                const Vec2 world = node->getParent()->convertToWorldSpace(node->getPosition());
                const Vec2 point = circle->getParent()->convertToNodeSpace(world);
                if (GameUtils::isPointInsideNode(point, circle, Size(1, 1)) && circle->getUserString() != kFilledMark) {
                    circle->setUserString(kFilledMark);
                    ++filled;
                }
            }
        }
    }
    const int circles = static_cast<int>(_hintCircles.size());
    addScore(filled * plating::kPointsInCircle + (circles - filled) * plating::kPointsBeside);
}

void M006::captureGameScreen() {
    if (!_plate || !_familyLayer) return;
    // Only `_plate` is captured, so the layer with the food and the pieces is handed over to it
    // first.
    GameUtils::layerChange(_familyLayer, _plate, 0);
    const Size size = _plate->getContentSize();
    if (!GXUtils::captureScreen(_plate, Rect(0, 0, size.width, size.height), false)) return;
    // Dish 21 is saved as "endscreenshot_21.png", so a later game of the same dish uses the same
    // file name. The member is set just when both capture and saving succeed; until then the path
    // stays empty.
    const std::string path = GXUtils::getTemporaryFolderPath() + kCaptureName + numberedName("_%d.png", _gameType);
    if (GXUtils::saveLastScreenShot(path, false, true)) _captureFullPath = path;
}

// Removes every entry equal to `piece` and keeps the order of the rest; a piece not in the list
// changes nothing.
void M006::eraseFoodFromVec(std::vector<GXBase*>& list, GXBase* piece) {
    list.erase(std::remove(list.begin(), list.end(), piece), list.end());
}

namespace {

// Where circles overlap, the first in the list wins.
int circleIndexUnder(const std::vector<GXSprite*>& circles, Touch* touch) {
    for (size_t i = 0; i < circles.size(); ++i)
        if (GameUtils::isTouchInsideNode(touch, circles[i], Size(1, 1))) return static_cast<int>(i);
    return -1;
}

}  // namespace

// Both results are positions in their own list, not circle tags: for dish 12, big index 0 is
// "hint_01", whose tag is 1.
int M006::touchSmallPlateHintCircleIndex(Touch* touch) const { return circleIndexUnder(_smallCircles, touch); }
int M006::touchBigPlateHintCircleIndex(Touch* touch) const { return circleIndexUnder(_bigCircles, touch); }

}  // namespace marevo

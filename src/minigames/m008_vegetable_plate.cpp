/*
 * Runs a drag-and-drop game in two stages: vegetables from a sliding board onto a plate, then
 * cheese. Setup loads the layout, sorts its sprites into lists and parks the board out of view;
 * beginning the game slides it in. A drag passes through three callbacks, for pick-up, move and
 * release, and board pieces, placed copies and the cheese have their own three. A board piece is
 * paired with its moving copy in _copies until release, when the copy either joins _placed or is
 * removed. The fourth placed copy scores the rings and changes the board, and the cheese on the
 * plate leads to raiseComplete().
 */
#include "minigames/m008_vegetable_plate.h"

#include "core/game_utils.h"
#include "core/interaction.h"
#include "engine/actions/actions.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "minigames/base/exchange.h"
#include "minigames/base/mg_widget.h"
#include "minigames/base/rv_common.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace marevo {

// Both tables are indexed by a piece's tag. Every entry here is 0.1 above its partner in g_scale2,
// so a piece shrinks a little as it lands: tag 1 goes from 0.8 to 0.7. The extern declarations in
// the header give these constants external linkage.
const float g_scale1[4] = {0.5f, 0.8f, 0.65f, 0.95f};
const float g_scale2[4] = {0.4f, 0.7f, 0.55f, 0.85f};

namespace {

constexpr const char* kLayoutFile = "game/json/m008.json";
constexpr int kVegetableCount = 4;
// Two vegetables lie on the board at a time, so tag / kWareCount tells which showing a piece
// belongs to and tag % kWareCount tells its ware.
constexpr int kWareCount = 2;
constexpr int kBigCircleCount = 4;
// Also the number of the last ring in the layout: rings 0 to 3 are for the vegetables, ring 4 is
// for the cheese.
constexpr int kSmallCircle = 4;

// The board rests by the visible right edge and waits beyond it.
constexpr float kBoardFromEdge = 130;
constexpr float kBoardAway = 300;
constexpr int kBoardTop = 99999999;
constexpr float kBoardInDelay = 2;
constexpr float kBoardOutDelay = 1;
constexpr float kBoardSlide = 0.5f;

// The pieces in the finger, and coming back.
constexpr int kHeldZ = 999999;
constexpr int kHeldPlacedZ = 9999999;
constexpr int kHeldCheeseZ = 99999999;
constexpr float kToFinger = 0.1f;
constexpr float kScaleBack = 0.1f;
constexpr float kScaleOnPlate = 0.2f;
constexpr float kCheeseLift = 1.1f;
constexpr float kCheeseFade = 0.2f;
constexpr uint8_t kSeeThrough = 127;
constexpr uint8_t kOpaque = 255;
constexpr float kCircleFade = 0.3f;
// The ring test only asks for a user tag above zero, so any positive value would open the ring.
constexpr float kOpenToCheese = 10;

// The rings: each filled ring scores more than an empty one; the cheese on the small ring more than beside it.
constexpr const char* kFilledMark = "RV_ADD";
constexpr int kPointsFilled = 30;
constexpr int kPointsEmpty = 15;
constexpr int kCheeseOnRing = 30;
constexpr int kCheeseBeside = 15;

// These two delays run one after the other: completion is raised 1 + 2 = 3 seconds after the
// cheese lands.
constexpr float kCopyAfter = 1;
constexpr float kCompleteAfterCopy = 2;

constexpr const char* kPickUpSound = "Common:000";
constexpr const char* kDropSound = "Common:003";
constexpr const char* kBackSound = "Common:006";
constexpr const char* kCheeseSound = "P030:007";
constexpr const char* kCheeseDoneSound = "P030:008";
constexpr float kCheeseDoneDelay = 0.2f;
constexpr const char* kDropParticle = "particles/correct01.plist";

// Gives null for a null node or one that is not a GXSprite, which the touch callbacks check before
// they go on.
GXSprite* pieceOf(Node* node) { return dynamic_cast<GXSprite*>(node); }

}  // namespace

M008* M008::create(eGameType gameType) { return makeGame<M008>(gameType); }

M008::M008(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(8)) {}

// Without the layout or the board, setup stops early and leaves the later lists empty; beginGame()
// and endGame() check for a missing board themselves.
void M008::initGame() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson);
    _vegLayer = _layerJson->getSubNode("vegLayer");
    _cheeseSkeleton = _layerJson->getSubSkeleton("ani_chesse");
    if (_cheeseSkeleton) _cheeseSkeleton->setVisible(false);
    _board = _layerJson->getSubLayer("salverLayer");
    if (!_board) return;
    const float right = visibleRight();
    _board->setPositionX(right - kBoardFromEdge);
    // The resting place is saved before the board is moved out of view. The later slides take
    // their height from this saved position.
    _board->saveCurrentPosition();
    _board->setPositionX(right + kBoardAway);
    // The board's tag holds which pair of vegetables is on show, starting with tags 0 and 1.
    _board->setTag(0);
    // Must be read before the board is raised: placed pieces count up from this order, and
    // starting from kBoardTop would put them over the board.
    _nextZOrder = _board->getLocalZOrder();
    _board->setLocalZOrder(kBoardTop);

    _exchange = Exchange::addAtRightEdge(this, _layerJson, _board->getLocalZOrder() + 1,
                                         [this](void* stage) { onExchangeButtonClick(stage); });
    // This fills the lists that setPlateData() goes through, so the two calls must keep this
    // order.
    setSpriteTexture(_gameType);
    setPlateData();
}

// Gathers trays, rings, wares and pieces from the layout, hides them and attaches the drag
// callbacks. It reads _board without a check, so it may run only once initGame() has found the
// board.
void M008::setSpriteTexture(eGameType /*gameType*/) {
    _tray = dynamic_cast<GXSprite*>(_board->getChildByName("salver"));
    _singleTray = dynamic_cast<GXSprite*>(_board->getChildByName("salver_single"));
    for (GXSprite* tray : {_tray, _singleTray})
        if (tray) tray->setVisible(false);
    // Looks up a ring or its "_big" twin, hides it and returns it, or null when the layout has
    // none by that name.
    const auto circle = [this](int number, bool big) {
        GXSprite* sprite =
            _layerJson->getSubSprite(numberedName(big ? "hint_circle_%02d_big" : "hint_circle_%02d", number));
        if (sprite) sprite->setVisible(false);
        return sprite;
    };
    for (int number = 0; number <= kSmallCircle; ++number) {
        GXSprite* ring = circle(number, false);
        GXSprite* twin = circle(number, true);
        if (!ring) continue;
        // Vegetable rings get their own number as tag, 0 to 3; the cheese ring gets 0 and goes
        // into the other list.
        ring->setTag(number < kSmallCircle ? number : 0);
        ring->setUserObject(twin);
        (number < kSmallCircle ? _bigCircles : _smallCircles).push_back(ring);
    }
    for (int number = 1; number <= kWareCount; ++number)
        if (auto* ware = dynamic_cast<GXSprite*>(_board->getChildByName(numberedName("ware_%02d", number)))) {
            ware->setVisible(false);
            _wares.push_back(ware);
        }
    if (auto* ware = dynamic_cast<GXSprite*>(_board->getChildByName(numberedName("ware2_%02d", 1)))) {
        ware->setVisible(false);
        _cheeseWares.push_back(ware);
    }
    // The loop below indexes both wares, so with fewer than two no piece is set up at all, the
    // cheese included.
    if (_wares.size() < kWareCount) return;

    // Each board piece keeps the place on its ware as its home: it flies back there after every drag.
    const auto putOn = [this](GXSprite* piece, GXSprite* ware) {
        // The parent changes first, because the ware's position is in the board's coordinates.
        // Saving comes last, so that the saved home includes the new position and order.
        GameUtils::layerChange(piece, _board, 0);
        piece->setPosition(ware->getPosition());
        piece->setLocalZOrder(ware->getLocalZOrder() + 1);
        piece->setVisible(false);
        piece->saveCurrentProperties();
    };
    for (int n = 0; n < kVegetableCount; ++n) {
        GXSprite* piece = _layerJson->getSubSprite(numberedName("food_%02d", n + 1));
        if (!piece) continue;
        // Tags 0 and 2 share the first ware, 1 and 3 the second; only one of each pair is shown at
        // a time.
        putOn(piece, _wares[static_cast<size_t>(n % kWareCount)]);
        piece->setTag(n);
        piece->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onPlate1TouchAble(node, event); });
        piece->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onPlate1WillMoveTo(node, event); });
        piece->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onPlate1TouchEnded(node, event); });
        _vegetables.push_back(piece);
    }
    if (GXSprite* cheese = _layerJson->getSubSprite("food_chesse"); cheese && !_cheeseWares.empty()) {
        putOn(cheese, _cheeseWares.front());
        cheese->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onPlate2TouchAble(node, event); });
        cheese->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onPlate2WillMoveTo(node, event); });
        cheese->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onPlate2TouchEnded(node, event); });
        _cheesePieces.push_back(cheese);
    }
}

void M008::setPlateData() {
    if (_tray) _tray->setVisible(true);
    if (_singleTray) _singleTray->setVisible(false);
    for (GXSprite* ware : _wares) ware->setVisible(true);
    // Integer division picks the first pair: tags 0 and 1 give 0 and are shown, 2 and 3 give 1 and
    // stay hidden.
    for (GXSprite* piece : _vegetables) piece->setVisible(piece->getTag() / kWareCount == 0);
    for (GXSprite* circle : _smallCircles) circle->setUserTag(kOpenToCheese);
}

void M008::beginGame() {
    MBase::beginGame();
    if (!_board) return;
    // The exchange button and the vegetable rings appear only from the callback, once the board
    // has been brought in.
    RVCommon::moveInSlaverLayer(_board, kBoardInDelay, kBoardSlide, CallFunc::create([this] {
                                    if (_exchange) _exchange->showExchange();
                                    for (GXSprite* circle : _bigCircles)
                                        Interaction::show(circle, kShowFadeIn, 0, 1, kCircleFade, nullptr, nullptr);
                                }));
}

void M008::endGame() {
    MBase::endGame();
    if (_board) _board->setEnabled(false, true);
    if (_layerJson) _layerJson->setEnabled(false, true);
}

bool M008::isInsideTrigger(Touch* touch) const {
    return GameUtils::isTouchInsideNode(touch, _layerJson->getSubNode("touchLayer"), Size(1, 1));
}

// Null means either that no drag has made a copy or that the copy no longer exists, since the map
// holds it weakly.
GXSprite* M008::copyOf(GXSprite* piece) const {
    const auto found = _copies.find(piece);
    return found == _copies.end() ? nullptr : found->second.get();
}

// Ends only the pairing; the copy itself stays in the scene.
void M008::forgetCopy(GXSprite* piece) { _copies.erase(piece); }

// Shared start of all three kinds of drag. The callers have already refused an event without a
// touch. The piece is disabled while held, and the release code enables it again wherever it may
// be picked up once more.
void M008::lift(GXSprite* piece, GXTouchEvent* event, int z, float scale) {
    playSoundKey(kPickUpSound);
    piece->setLocalZOrder(z);
    // The target of the move is in the coordinates of the piece's parent, so the touch is
    // converted to that space first.
    const Vec2 finger = piece->getParent()->convertTouchToNodeSpace(event->touch);
    Interaction::move(piece, kMoveStraight, finger, 0, kToFinger, Vec2(), 1, nullptr, nullptr);
    piece->runAction(ScaleTo::create(kToFinger, scale));
    piece->setEnabled(false, true);
}

bool M008::onPlate1TouchAble(Node* node, GXTouchEvent* event) {
    GXSprite* piece = pieceOf(node);
    if (!_touchAllowed || !piece || !event->touch) return false;
    // The remainder keeps the index within the four scales.
    lift(piece, event, kHeldZ, g_scale1[piece->getTag() % kVegetableCount]);
    return true;
}

// The first move creates the copy and returns false; later moves find the copy and return true.
// The hidden board piece is what the finger moves, and the visible copy follows it.
bool M008::onPlate1WillMoveTo(Node* node, GXTouchEvent* event) {
    GXSprite* piece = pieceOf(node);
    if (!piece) return false;
    if (copyOf(piece)) {
        // Under the finger, whatever the first, refused move left out.
        if (event->touch) event->location = piece->getParent()->convertTouchToNodeSpace(event->touch);
        return true;
    }
    // The first move leaves the piece on the board, hidden, and a copy follows it over the plate.
    auto* copy = dynamic_cast<GXSprite*>(
        piece->cloneToNode(_layerJson, _board->getLocalZOrder() + 1, false, true)->nodeInstance());
    if (!copy) return false;
    // The piece is darkened while pressed; its copy shows the topping's own colours.
    copy->setColorAndChildren(Color3(255, 255, 255));
    copy->followNode(piece, Vec2(), true, false);
    copy->setUserRef(piece);
    // From here the exchange leaves this piece's visibility alone, so a change of vegetables does
    // not reveal it in mid-drag.
    _copies[piece] = copy;
    piece->setVisible(false);
    return false;
}

// A drop counts only with both a copy and a touch inside the plate's area. A tap makes no copy, so
// it always takes the way home at the end.
void M008::onPlate1TouchEnded(Node* node, GXTouchEvent* event) {
    GXSprite* piece = pieceOf(node);
    if (!piece) return;
    // Stops what is left of the 0.1 second lift, so that it does not compete with the scaling and
    // moves started below.
    piece->stopAllActions();
    GXSprite* copy = copyOf(piece);
    if (copy && isInsideTrigger(event->touch)) {
        playSoundKey(kDropSound);
        // Following has to stop before the position is set, or the copy would go on being moved
        // with the board piece.
        copy->followNode(nullptr, Vec2(), false, false);
        // The copy follows a frame behind: it lands where the finger let go.
        copy->setPosition(
            copy->getParent()->convertToNodeSpace(piece->getParent()->convertToWorldSpace(piece->getPosition())));
        copy->setVisible(true);
        _placed.push_back(copy);
        GameUtils::layerChange(copy, _layerJson, 0);
        // Counting up puts the latest piece on top of those placed before it.
        copy->setLocalZOrder(_nextZOrder++);
        const int tag = piece->getTag();
        copy->runAction(ScaleTo::create(kScaleOnPlate, g_scale2[tag % kVegetableCount]));
        GameUtils::playParticle(copy, kDropParticle, Vec2(), copy->getLocalZOrder() + 1);
        copy->setEnabled(true, true);
        copy->setUserRef(nullptr);
        // The copy now becomes a piece of its own: it needs the tag for its scales, a saved place
        // to return to, and callbacks that move it directly instead of making another copy.
        copy->setTag(tag);
        copy->noClickMoveEffect();
        copy->saveCurrentProperties();
        copy->setOnTouchAble([this](Node* n, GXTouchEvent* e) { return onClonePlate1TouchAble(n, e); });
        copy->setOnWillMoveTo([this](Node* n, GXTouchEvent* e) { return onClonePlate1WillMoveTo(n, e); });
        copy->setOnTouchEnded([this](Node* n, GXTouchEvent* e) { onClonePlate1TouchEnded(n, e); });

        // The board piece goes straight back to its ware and can be dragged again, which is why
        // the same vegetable can be placed several times.
        piece->setPosition(piece->getSavedPosition());
        piece->setVisible(true);
        piece->runAction(ScaleTo::create(kScaleOnPlate, piece->getSavedScale()));
        piece->setEnabled(true, true);
        // The pairing must end before the board changes: setPlateBoadrd() hides only pieces
        // without a copy, so a leftover entry would keep this vegetable on show beside the cheese.
        forgetCopy(piece);
        piece->restoreSavedZOrder();

        // Counts what lies on the plate now, as pieces thrown away have left _placed. The flag
        // keeps the scoring and the board change to a single time.
        if (_placed.size() >= static_cast<size_t>(kVegetableCount) && !_vegetablesClosed) {
            if (_exchange) _exchange->hideExchange();
            _vegetablesClosed = true;
            // Once closed, a piece dragged off the plate flies back instead of vanishing, so its
            // current place and order are saved as the ones to return to.
            for (GXSprite* placed : _placed) {
                placed->saveCurrentPosition();
                placed->saveCurrentZOrder();
            }
            addGameScore();
            setPlateBoadrd();
        }
        return;
    }
    // Let go beside the plate, or tapped without a drag: back to its ware.
    playSoundKey(kBackSound);
    piece->runAction(ScaleTo::create(kScaleBack, piece->getSavedScale()));
    // The flight may outlast the piece, so the callback holds it weakly and does nothing when it
    // is gone.
    const WeakRef<GXSprite> held(piece);
    Interaction::moveWithEndFunc(piece, kMoveEased, piece->getSavedPosition(), CallFunc::create([this, held] {
                                     GXSprite* home = held.get();
                                     if (!home) return;
                                     // The copy stays in view during the flight and is swapped for
                                     // the real piece on arrival. It has to be removed before the
                                     // pairing is forgotten, because copyOf() finds it through
                                     // that pairing.
                                     if (GXSprite* copy = copyOf(home)) copy->removeFromParent();
                                     forgetCopy(home);
                                     home->setVisible(true);
                                     home->setEnabled(true, true);
                                     home->restoreSavedZOrder();
                                 }));
}

bool M008::onClonePlate1TouchAble(Node* node, GXTouchEvent* event) {
    GXSprite* piece = pieceOf(node);
    if (!_touchAllowed || !piece || !event->touch) return false;
    lift(piece, event, kHeldPlacedZ, g_scale1[piece->getTag() % kVegetableCount]);
    return true;
}

bool M008::onClonePlate1WillMoveTo(Node* node, GXTouchEvent* event) {
    // A see-through piece shows that it is off the plate. Full opacity returns when it is let go
    // on the plate or has flown back.
    if (!isInsideTrigger(event->touch)) node->setOpacity(kSeeThrough);
    return true;
}

// There are three outcomes: on the plate the piece stays where it was let go; off it, before the
// fourth vegetable, it is thrown away; off it afterwards, it returns to its saved place.
void M008::onClonePlate1TouchEnded(Node* node, GXTouchEvent* event) {
    GXSprite* piece = pieceOf(node);
    if (!piece) return;
    const float placedScale = g_scale2[piece->getTag() % kVegetableCount];
    if (isInsideTrigger(event->touch)) {
        playSoundKey(kDropSound);
        piece->setOpacity(kOpaque);
        piece->setEnabled(true, true);
        piece->setLocalZOrder(_nextZOrder++);
        piece->saveCurrentPosition();
        piece->saveCurrentZOrder();
        piece->runAction(ScaleTo::create(kScaleOnPlate, placedScale));
    } else if (!_vegetablesClosed) {
        piece->stopAllActions();
        piece->setVisible(false);
        // Leaving the list lowers the count, so with three placed and one thrown away two more are
        // needed to close the stage.
        eraseFoodFromVec(piece);
    } else {
        playSoundKey(kBackSound);
        piece->runAction(ScaleTo::create(kScaleOnPlate, placedScale));
        const WeakRef<GXSprite> held(piece);
        Interaction::moveWithEndFunc(piece, kMoveEased, piece->getSavedPosition(), CallFunc::create([held] {
                                         GXSprite* back = held.get();
                                         if (!back) return;
                                         back->setEnabled(true, true);
                                         back->restoreSavedZOrder();
                                         back->setOpacity(kOpaque);
                                     }));
    }
}

// Removes only the list entry; the hidden node is not destroyed here. A piece that is not in the
// list changes nothing.
void M008::eraseFoodFromVec(GXSprite* piece) { std::erase(_placed, piece); }

// The exchange button calls this at several stages of its turn: 0 marks the start, 2 the end, and
// any other stage changes the board.
void M008::onExchangeButtonClick(void* stage) {
    _touchAllowed = false;
    if (_exchange) _exchange->setEnabled(false, true);
    // Touch comes back once both the button's turn and the board's swap are over, whichever ends last.
    switch (Exchange::stageOf(stage)) {
        case 0: _turning = true; return;
        case 2:
            _turning = false;
            if (!_swapping) allowTouchAgain();
            return;
        default: break;
    }
    if (!_board) return;
    _swapping = true;
    _board->setEnabled(false, true);
    // Rounds up the number of pairs: (4 - 1) / 2 + 1 = 2, so the tag alternates between 0 and 1.
    const int kinds = (kVegetableCount - 1) / kWareCount + 1;
    const int kind = (_board->getTag() + 1) % kinds;
    _board->setTag(kind);
    const Vec2 out(visibleRight() + kBoardAway, _board->getSavedPosition().y);
    CallFunc* middle = CallFunc::create([this, kind] {
        for (GXSprite* piece : _vegetables)
            if (!copyOf(piece)) piece->setVisible(piece->getTag() / kWareCount == kind);
    });
    CallFunc* end = CallFunc::create([this] {
        // If the button is still turning, its stage 2 gives touch back instead; if it finished
        // earlier, this callback does.
        _swapping = false;
        if (!_turning) allowTouchAgain();
    });
    RVCommon::changeBoardKind(_board, out, middle, end);
}

void M008::allowTouchAgain() {
    if (_exchange) _exchange->setEnabled(true, true);
    _board->setEnabled(true, true);
    _touchAllowed = true;
}

// A ring counts once, however many pieces lie in it, and one piece may fill several rings. With
// three of four filled the score is 30 * 3 + 15 * 1 = 105; with none it is 60. The marks stay on
// the rings, so a second call would count the filled ones as empty.
void M008::addGameScore() {
    int filled = 0;
    for (GXSprite* circle : _bigCircles) {
        for (GXSprite* piece : _placed) {
            Node* parent = circle->getParent();
            // Piece and ring may have different parents, so the position goes through world space.
            // Only this one point is tested, not the outline of the piece.
            const Vec2 at = parent->convertToNodeSpace(piece->getParent()->convertToWorldSpace(piece->getPosition()));
            if (GameUtils::isPointInsideNode(at, circle, Size(1, 1)) && circle->getUserString() != kFilledMark) {
                circle->setUserString(kFilledMark);
                ++filled;
            }
        }
    }
    addScore(kPointsFilled * filled + kPointsEmpty * (static_cast<int>(_bigCircles.size()) - filled));
}

void M008::setPlateBoadrd() {
    const Vec2 out(_layerJson->getContentSize().width + kBoardAway, _board->getSavedPosition().y);
    // The vegetable tray, wares and pieces give way to the cheese in the middle callback. The
    // cheese ring waits for the end callback.
    CallFunc* middle = CallFunc::create([this] {
        if (_tray) _tray->setVisible(false);
        if (_singleTray) _singleTray->setVisible(true);
        for (GXSprite* ware : _cheeseWares) ware->setVisible(true);
        for (GXSprite* cheese : _cheesePieces) cheese->setVisible(true);
        for (GXSprite* ware : _wares) ware->setVisible(false);
        for (GXSprite* circle : _bigCircles)
            Interaction::hide(circle, kHideFadeOut, 0, 1, Interaction::kOwnPlace, false, nullptr, nullptr);
        for (GXSprite* piece : _vegetables)
            if (!copyOf(piece)) piece->setVisible(false);
    });
    CallFunc* end = CallFunc::create([this] {
        for (GXSprite* circle : _smallCircles)
            Interaction::show(circle, kShowFadeIn, 0, 1, kCircleFade, nullptr, nullptr);
    });
    RVCommon::changeBoardKind(_board, out, middle, end);
}

// A ring must be visible to count, so before it is shown the answer is -1 and cheese dropped on
// the plate earns the lower points.
int M008::touchSmallPlateHintCircleIndex(Touch* touch) const {
    for (size_t i = 0; i < _smallCircles.size(); ++i) {
        GXSprite* circle = _smallCircles[i];
        if (GameUtils::isTouchInsideNode(touch, circle, Size(1, 1)) && circle->getUserTag() > 0 && circle->isVisible())
            return static_cast<int>(i);
    }
    return -1;
}

bool M008::onPlate2TouchAble(Node* node, GXTouchEvent* event) {
    GXSprite* cheese = pieceOf(node);
    if (!_touchAllowed || !cheese || !event->touch) return false;
    lift(cheese, event, kHeldCheeseZ, cheese->getSavedScale() * kCheeseLift);
    return true;
}

// There is no copy here: the cheese sprite itself leaves the board, so every move is accepted.
bool M008::onPlate2WillMoveTo(Node* /*node*/, GXTouchEvent* /*event*/) { return true; }

void M008::onPlate2TouchEnded(Node* node, GXTouchEvent* event) {
    GXSprite* cheese = pieceOf(node);
    if (!cheese) return;
    cheese->stopAllActions();
    const int ring = touchSmallPlateHintCircleIndex(event->touch);
    // The plate's area decides first: outside it the cheese goes home without points, whatever the
    // ring test found.
    if (!isInsideTrigger(event->touch)) {
        playSoundKey(kBackSound);
        cheese->runAction(ScaleTo::create(kScaleBack, cheese->getSavedScale()));
        const WeakRef<GXSprite> held(cheese);
        Interaction::moveWithEndFunc(cheese, kMoveEased, cheese->getSavedPosition(), CallFunc::create([held] {
                                         GXSprite* back = held.get();
                                         if (!back) return;
                                         back->setEnabled(true, true);
                                         back->restoreSavedZOrder();
                                     }));
        return;
    }
    addScore(ring >= 0 ? kCheeseOnRing : kCheeseBeside);
    playSoundKey(kCheeseSound);
    // Taking the cheese off the board keeps it on the plate when the board slides out. The sprite
    // then fades within 0.2 seconds while the skeleton animation takes its place.
    GameUtils::layerChange(cheese, _layerJson, 0);
    cheese->setLocalZOrder(_nextZOrder);
    cheese->runAction(FadeOut::create(kCheeseFade));
    for (GXSprite* circle : _smallCircles)
        Interaction::hide(circle, kHideFadeOut, 0, 1, Interaction::kOwnPlace, false, nullptr, nullptr);
    GameUtils::playParticle(cheese, kDropParticle, Vec2(), 0);
    if (_cheeseSkeleton) {
        _cheeseSkeleton->setVisible(true);
        _cheeseSkeleton->playAnimation("aniIdle", false, 0);
    }
    playSoundKey(kCheeseDoneSound, kCheeseDoneDelay);
    // With _cheeseNeeded at 1 the first cheese makes this 1 < 1, which is false, so the ending
    // starts at once.
    if (++_cheesePlaced < _cheeseNeeded) return;

    // Blocks further drags, so that the placed pieces stay put until they are copied a second
    // later.
    _layerJson->setEnabled(false, true);
    RVCommon::moveOutSlaverLayer(_board, Vec2(visibleRight() + kBoardAway, _board->getSavedPosition().y),
                                 kBoardOutDelay, kBoardSlide, nullptr);
    runAction(Sequence::create({DelayTime::create(kCopyAfter), CallFunc::create([this] { vegCopyToLayer(); }),
                                DelayTime::create(kCompleteAfterCopy), CallFunc::create([this] { raiseComplete(); })}));
}

// Prepares the layer that getVegLayer() hands out: it is moved to the plate's position and filled
// with clones of the placed pieces, which keep their stacking order. Without that layer nothing is
// copied.
void M008::vegCopyToLayer() {
    if (!_vegLayer) return;
    // The placed pieces are still on show, so the layer with their clones stays hidden to avoid
    // drawing them twice.
    _vegLayer->setVisible(false);
    if (Node* plate = _layerJson->getSubNode("a001_plate"))
        _vegLayer->setPosition(
            _vegLayer->getParent()->convertToNodeSpace(plate->getParent()->convertToWorldSpace(plate->getPosition())));
    for (GXSprite* piece : _placed) piece->cloneToNode(_vegLayer, piece->getLocalZOrder(), false, true);
}

}  // namespace marevo

/*
 * Runs the step in which three of six ingredients are dragged from a sliding board into a bowl.
 * init builds the scene from the layout and hides it; beginGame shows it and slides the board in.
 * A touch then picks up a copy of a cell, decoSuccess or a slide home settles it, and
 * resetBoardItem redraws the cells and rebuilds the chosen list. _used and _table decide what lies
 * where; the sprites carry only a board and a cell as tag and user tag. _touchOn gates picking up,
 * and nextSetp leads to moduleFinish.
 */
#include "minigames/m034_salad_choosing.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "core/p_base.h"
#include "engine/actions/actions.h"
#include "engine/nodes/particle_system.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/exchange.h"
#include "minigames/base/mg_widget.h"
#include "minigames/base/salad_choice.h"

#include <cstdio>
#include <string>
#include <utility>

namespace marevo {
namespace {

constexpr int kStep = 34;
constexpr const char* kLayoutFile = "game/json/m034.json";

// The board rests by the visible right edge and waits beyond it.
constexpr float kBoardFromEdge = 130;
// Measured from the visible right edge, while the swap distance below is measured from the resting
// place. With the edge at 1024 the board rests at 894, waits at 1324 before its first entry and
// goes out to 1294 at a swap.
constexpr float kBoardAway = 300;
constexpr float kBoardSwapOut = 400;
constexpr float kBoardSlide = 0.5f;
// A little longer than the slide of 0.5 s, so the cells change their pictures only once the board
// is out.
constexpr float kSwapHalf = 0.51f;
constexpr int kBoardZ = 99;
constexpr int kHeldZ = 100;
constexpr int kLyingZ = 98;
constexpr int kParticleZ = 999;

// A picked ingredient jumps to the finger a little bigger; one let go beside the bowl slides home.
constexpr float kToFinger = 0.1f;
constexpr float kHeldGrowth = 1.2f;
constexpr float kBackHome = 0.3f;
// Just after the slide home ends, so the cell shows again at its old place and not on the way.
constexpr float kTouchAgainAfter = 0.31f;
constexpr float kIntoBowl = 0.3f;
constexpr float kAfterParticle = 0.5f;

constexpr const char* kPickSound = "Common:000";
constexpr const char* kSlideSound = "Common:001";
constexpr const char* kDropSound = "Common:003";
constexpr const char* kMissSound = "Common:006";
constexpr const char* kToolInSound = "Common:toolIn";
constexpr const char* kEndParticle = "particles/step01.plist";
// What a scripted player reads: an ingredient on its way to or lying in the bowl.
constexpr const char* kPieceName = "m034_piece";

// The number goes in twice, three digits wide and then two: place 2 gives a002_ware02.
std::string placeName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "a%03d_ware%02d", number, number);
    return name;
}

/// The board and cell a board sprite or a piece stands for: its tag and user tag.
int boardOf(GXSprite* sprite) { return sprite->getTag(); }
int cellOf(GXSprite* sprite) { return static_cast<int>(sprite->getUserTag()); }

}  // namespace

M034* M034::create(eGameType gameType) { return makeGame<M034>(gameType); }

M034::M034(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(kStep)) {}

// The table must be filled before initJson, because that runs initBoard and resetBoardItem, which
// read it to choose the pictures. The zeros in _chosen last only until then: resetBoardItem
// rebuilds the list from _used, so it starts out empty.
bool M034::init() {
    if (!MBase::init()) return false;
    GXUtils::randomize();
    _boardShown = 1;
    _used = {};
    initFoodIndex();
    _chosen.assign(kPlaces, 0);
    initJson();
    return _layerJson && _board;
}

// Gives a dish its two boards of three ingredients, numbered from 0. For dish 52, cell 2 of board
// 2 is _table[1][1], which is 8. An unknown dish gets ingredient 0 in each cell. This is only the
// starting state, since decoSuccess trades entries.
void M034::initFoodIndex() {
    using Table = std::array<std::array<int, kCells>, kBoards>;
    switch (_gameType) {
        case 50:
        case 54: _table = Table{{{0, 1, 2}, {3, 4, 5}}}; break;
        case 51: _table = Table{{{0, 1, 2}, {5, 6, 7}}}; break;
        case 52: _table = Table{{{0, 2, 6}, {7, 8, 9}}}; break;
        case 53: _table = Table{{{1, 2, 4}, {5, 6, 9}}}; break;
        default: _table = {}; break;
    }
}

void M034::initJson() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    placeGameLayout(this, _layerJson);

    _foodMode = _layerJson->getSubSprite("foodMode");
    _wareMode = _layerJson->getSubSprite("wareMode");
    _board = _layerJson->getSubLayer("layer_frame");
    if (!_board) return;
    _board->setLocalZOrder(kBoardZ);
    _board->setPositionX(visibleRight() - kBoardFromEdge);
    // The resting place is saved before the board is moved away, because both slides work from the
    // saved position.
    _board->saveCurrentPosition();
    _board->setPositionX(visibleRight() + kBoardAway);
    for (int n = 1; n <= kCells; ++n) {
        GXSprite* cell = _layerJson->getSubSprite(numberedName("choose%02d", n));
        _cells[slot(n)] = cell ? dynamic_cast<GXSprite*>(cell->getChildByName("food")) : nullptr;
    }
    for (int n = 1; n <= kPlaces; ++n) _places[slot(n)] = _layerJson->getSubSprite(placeName(n));
    initBoard();
    initExchange();
    setVisible(false);
}

void M034::initBoard() {
    // One number serves here for a cell and for a place, which works only while kCells and kPlaces
    // are equal.
    for (int n = 1; n <= kCells; ++n) {
        GXSprite* food = _cells[slot(n)];
        if (food) {
            food->setTag(_boardShown);
            food->setUserTag(static_cast<float>(n));
            food->setVisible(!isUsed(_boardShown, n));
            food->saveCurrentPosition();
            food->saveCurrentScale();
            food->noClickMoveEffect();
            food->setTouchSwallowsTouches(true);
            food->setOnTouchAble([this](Node* node, GXTouchEvent* e) { return onScrollItemTouchAble(node, e); });
            food->setOnWillMoveTo([this](Node* node, GXTouchEvent* e) { return onScrollItemWillMoveTo(node, e); });
            food->setOnTouchEnded([this](Node* node, GXTouchEvent* e) { onScrollItemTouchEnded(node, e); });
        }
        if (GXSprite* place = _places[slot(n)]) place->setUserObject(nullptr);
    }
    resetBoardItem();
}

void M034::initExchange() {
    _exchange =
        Exchange::addAtRightEdge(this, _layerJson, kBoardZ + 1, [this](void* stage) { onExchangeButtonClick(stage); });
    if (_exchange) _exchange->setEnabled(true, true);
}

// Ingredients count from 0 and the layout's modes from 1, so ingredient 9 is found as mode10. On
// null the callers leave the sprite's look or place as it is.
GXSprite* M034::modeOf(Node* modes, int ingredient) const {
    return modes ? dynamic_cast<GXSprite*>(modes->getChildByName(numberedName("mode%02d", ingredient + 1))) : nullptr;
}

GXSprite* M034::pieceIn(GXSprite* place) { return place ? dynamic_cast<GXSprite*>(place->getUserObject()) : nullptr; }

void M034::beginGame() {
    MBase::beginGame();
    setVisible(true);
    _touchOn = true;
    runAction(Sequence::create({DelayTime::create(getBeginAcftionDelay()), CallFunc::create([this] {
                                    boardRunInAction();
                                    if (_exchange) _exchange->showExchange();
                                })}));
}

// Runs at the start, in the middle of a swap and after each landing. It works from _used and
// _table alone, so a repeated call gives the same result. The cells are retagged for the board now
// shown, because a touch copies those tags to the piece.
void M034::resetBoardItem() {
    for (int n = 1; n <= kCells; ++n) {
        GXSprite* food = _cells[slot(n)];
        if (!food) continue;
        food->setEnabled(true, true);
        food->setTag(_boardShown);
        food->setUserTag(static_cast<float>(n));
        food->setVisible(!isUsed(_boardShown, n));
        if (GXSprite* mode = modeOf(_foodMode, ingredientAt(_boardShown, n))) {
            food->loadSpriteTexture(mode->getSpriteFileName().c_str(), false, true);
            food->setPosition(mode->getPosition());
            food->setScaleX(mode->getScaleX());
            food->setScaleY(mode->getScaleY());
        }
        // Saved again because the new mode may bring another scale, from which the held size and
        // the slide home are worked out.
        food->saveCurrentScale();
    }
    // The order is that of the cells, not of the drops: with board 1, cell 3 and board 2, cell 1
    // used in dish 50, the list is 2, 3.
    _chosen.clear();
    for (int board = 1; board <= kBoards; ++board)
        for (int cell = 1; cell <= kCells; ++cell)
            if (isUsed(board, cell)) _chosen.push_back(ingredientAt(board, cell));
    // Once the child has gone on, a piece still landing must not offer the next button again.
    if (_finishing) return;
    if (_chosen.size() < static_cast<size_t>(kPlaces))
        raiseHideNextButton();
    else
        raiseShowNextButton();
}

// The cell's own sprite becomes a hidden carrier that the touch drags, and a new piece on the
// layer follows it. The piece waits as the cell's user object until the touch ends. _touchOn goes
// off so that no second ingredient is picked up meanwhile, and comes back at once if no piece
// could be made.
bool M034::onScrollItemTouchAble(Node* node, GXTouchEvent* event) {
    auto* food = dynamic_cast<GXSprite*>(node);
    if (!_touchOn || !food || !event->touch) return false;
    _touchOn = false;
    playSoundKey(kPickSound);
    food->saveCurrentPosition();
    GXSprite* piece = GXSprite::create(food->getSpriteFileName().c_str());
    if (!piece) {
        _touchOn = true;
        return false;
    }
    piece->setName(kPieceName);
    piece->setTag(food->getTag());
    piece->setUserTag(food->getUserTag());
    _layerJson->addChild(piece, kHeldZ);
    food->setUserObject(piece);
    // The cell's spot in layer coordinates, kept for a trade: decoSuccess sends the ingredient
    // that leaves the bowl there.
    piece->setSavedPosition(
        _layerJson->convertToNodeSpace(food->getParent()->convertToWorldSpace(food->getPosition())));
    piece->followNode(food, Vec2(), true, true);
    piece->saveCurrentScale();
    food->stopAllActions();
    const Vec2 finger = food->getParent()->convertTouchToNodeSpace(event->touch);
    food->runAction(Spawn::create(
        {MoveTo::create(kToFinger, finger), ScaleTo::create(kToFinger, food->getSavedScale() * kHeldGrowth)}));
    food->setVisible(false);
    return true;
}

bool M034::onScrollItemWillMoveTo(Node* /*node*/, GXTouchEvent* /*event*/) { return true; }

// The first place in order of number that the carrier meets takes the ingredient, even if it
// overlaps others too. After a miss the piece rides home with the carrier and is removed only
// there.
void M034::onScrollItemTouchEnded(Node* node, GXTouchEvent* /*event*/) {
    auto* food = dynamic_cast<GXSprite*>(node);
    if (!food) return;
    for (GXSprite* place : _places) {
        if (!place || !GameUtils::isNodeIntersectOtherNode(food, place, Size(1, 1), Size(1, 1))) continue;
        playSoundKey(kDropSound);
        decoSuccess(food, place);
        return;
    }
    playSoundKey(kMissSound);
    food->stopAllActions();
    food->runAction(Spawn::create({MoveTo::create(kBackHome, food->getSavedPosition()),
                                   ScaleTo::create(kBackHome, food->getSavedScaleX(), food->getSavedScaleY())}));
    food->runAction(Sequence::create({DelayTime::create(kTouchAgainAfter), CallFunc::create([this, food] {
                                          _touchOn = true;
                                          food->setVisible(true);
                                          if (auto* piece = dynamic_cast<Node*>(food->getUserObject()))
                                              piece->removeFromParent();
                                          food->setUserObject(nullptr);
                                      })}));
}

// Settles a drop on a place. The cell's sprite jumps home, being only the carrier, and the piece
// goes on alone. On an empty place the cell becomes used; on a full one the two ingredients trade
// table entries and the number of used cells stays the same.
void M034::decoSuccess(GXSprite* food, GXSprite* place) {
    auto* piece = dynamic_cast<GXSprite*>(food->getUserObject());
    food->stopAllActions();
    food->setPosition(food->getSavedPosition());
    food->setScaleX(food->getSavedScaleX());
    food->setScaleY(food->getSavedScaleY());
    // The piece is kept alive by the place from here on.
    RefPtr<Ref> keep(piece);
    food->setUserObject(nullptr);
    if (!piece) {
        _touchOn = true;
        return;
    }
    piece->followNode(nullptr, Vec2(), false, false);
    piece->setLocalZOrder(kLyingZ);

    GXSprite* lying = pieceIn(place);
    if (!lying) {
        _used[slot(boardOf(food))][slot(cellOf(food))] = true;
        registerNewWareSprite(piece, place);
        return;
    }
    // The ingredient in the bowl goes back to the cell that the new one came from.
    _used[slot(boardOf(piece))][slot(cellOf(piece))] = false;
    // Example for dish 50: ingredient 1 from board 1, cell 2 lies in the bowl, and ingredient 3
    // from board 2, cell 1 lands on it. The table then has 3 at board 1, cell 2, which stays used,
    // and 1 at board 2, cell 1, which is free. The new piece therefore takes the old one's tags
    // below.
    std::swap(_table[slot(boardOf(piece))][slot(cellOf(piece))], _table[slot(boardOf(lying))][slot(cellOf(lying))]);
    RefPtr<Ref> leaving(lying);
    place->setUserObject(nullptr);
    lying->setEnabled(false, true);
    lying->setLocalZOrder(kHeldZ);
    piece->setTag(boardOf(lying));
    piece->setUserTag(lying->getUserTag());
    registerNewWareSprite(piece, place);
    // Dividing by the held growth undoes the enlargement in the scale saved at this ingredient's
    // own drop: 0.6 / 1.2 gives 0.5. Both flights take 0.3 s, so the cell shows the ingredient
    // again about when this copy goes.
    lying->runAction(
        Sequence::create({Spawn::create({MoveTo::create(kIntoBowl, piece->getSavedPosition()),
                                         ScaleTo::create(kIntoBowl, lying->getSavedScale() / kHeldGrowth)}),
                          RemoveSelf::create()}));
}

// Call it only after a trade has retagged the piece: the tags look up the ingredient, whose mode
// gives the spot and scale in the place. Touch comes back and the cells are redrawn only on
// landing.
void M034::registerNewWareSprite(GXSprite* piece, GXSprite* place) {
    const int ingredient = ingredientAt(boardOf(piece), cellOf(piece));
    Vec2 target = piece->getPosition();
    float scale = piece->getScale();
    if (GXSprite* mode = modeOf(_wareMode, ingredient)) {
        target = _layerJson->convertToNodeSpace(place->convertToWorldSpace(mode->getPosition()));
        scale = mode->getScale();
    }
    piece->saveCurrentScale();
    piece->noClickMoveEffect();
    piece->setTouchSwallowsTouches(true);
    // A piece in the bowl cannot be dragged out; it leaves only through a trade.
    piece->setOnTouchAble([](Node*, GXTouchEvent*) { return false; });
    place->setUserObject(piece);
    piece->setEnabled(false, true);
    piece->runAction(
        Sequence::create({Spawn::create({MoveTo::create(kIntoBowl, target), ScaleTo::create(kIntoBowl, scale)}),
                          CallFunc::create([this, piece] {
                              piece->setEnabled(true, true);
                              _touchOn = true;
                              resetBoardItem();
                          })}));
}

// Only stage 0 of the button starts a swap. The button stays disabled until the board is back, so
// two swaps cannot overlap.
void M034::onExchangeButtonClick(void* stage) {
    if (Exchange::stageOf(stage) != 0 || !_board) return;
    _touchOn = false;
    if (_exchange) _exchange->setEnabled(false, true);
    exchangeBoard();
}

void M034::exchangeBoard() {
    // Three minus the present number: 1 becomes 2, and 2 becomes 1.
    _boardShown = kBoards + 1 - _boardShown;
    boardRunOutAction();
    runAction(Sequence::create({DelayTime::create(kSwapHalf), CallFunc::create([this] {
                                    resetBoardItem();
                                    boardRunInAction();
                                }),
                                DelayTime::create(kSwapHalf), CallFunc::create([this] {
                                    _touchOn = true;
                                    if (_exchange) _exchange->setEnabled(true, true);
                                })}));
}

void M034::boardRunOutAction() {
    playSoundKey(kSlideSound);
    _board->stopAllActions();
    _board->runAction(
        Ease::create(MoveTo::create(kBoardSlide, _board->getSavedPosition() + Vec2(kBoardSwapOut, 0)), Easing::BackIn));
}

void M034::boardRunInAction() {
    if (!Common::sound.isPlaying(kToolInSound)) playSoundKey(kSlideSound);
    _board->stopAllActions();
    _board->runAction(Ease::create(MoveTo::create(kBoardSlide, _board->getSavedPosition()), Easing::BackOut));
}

void M034::nextSetp() {
    // A second press, or a piece that lands after the first, must not finish the step again.
    if (_finishing || !_layerJson || !_board) return;
    _finishing = true;
    _touchOn = false;
    _layerJson->setEnabled(false, true);
    // Without a particle the wait is still 0.5 s, as long as the board's slide, so the board is
    // not hidden halfway out.
    float life = 0;
    if (ParticleSystem* sparkle = GameUtils::playParticle(_layerJson, kEndParticle, Vec2(), kParticleZ, true))
        life = sparkle->getLife();
    if (_exchange) _exchange->hideExchange();
    boardRunOutAction();
    runAction(Sequence::create({DelayTime::create(life + kAfterParticle), CallFunc::create([this] {
                                    _board->setVisible(false);
                                    moduleFinish();
                                })}));
}

// The choice is handed over before raiseComplete, so the parent already has it when the step is
// reported done. A parent that is not a SaladChoice gets no list.
void M034::moduleFinish() {
    MBase::endGame();
    addScore(0);
    if (auto* salad = dynamic_cast<SaladChoice*>(getParent())) salad->setM034FoodIdxVec(_chosen);
    raiseComplete();
}

}  // namespace marevo

/*
 * Turns taps on the pieces of a dish into counted knocks and completes the step once the pieces
 * have taken enough of them. The touch-able callback does the whole work: it starts the clock,
 * plays the effects, swaps the picture and tests for the end, while the move callback refuses and
 * the ended callback is empty. A piece carries its own knock count in its user tag, so the class
 * keeps just the list, the clock and two flags. initGame has to run before beginGame, which takes
 * an empty list as nothing to play.
 */
#include "minigames/m028_chocolate.h"

#include "core/game_utils.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/touch/gx_touch_event.h"
#include "minigames/base/mg_widget.h"

#include <fmt/format.h>

#include <algorithm>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m028.json";

/// The pieces of a dish: named "<prefix>_01" on.
struct Pieces {
    eGameType dish;
    const char* prefix;
    int count;
};
constexpr Pieces kDishes[] = {{73, "chocolate", 8}};

constexpr float kClockTurn = 40;
constexpr int kClockZ = 501;
constexpr int kDustZ = 9999;

constexpr const char* kKnockSound = "P070:013";
constexpr const char* kDust = "particles/smoke04.plist";

}  // namespace

M028* M028::create(eGameType gameType) { return makeGame<M028>(gameType); }

M028::M028(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(28)) {}

void M028::initGame() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson, 0);
    _tray = _layerJson->getSubLayer("salverLayer");
    _pieceLayer = _tray ? _tray->getChildByName("chocolateLayer") : nullptr;
    if (Node* unit = _layerJson->getSubNode("chocolateUnit")) unit->setVisible(false);
    _clock = Clock::addToCorner(_layerJson, kClockTurn, kClockZ);
    initLayer();
}

void M028::initLayer() {
    // A dish without a row here leaves _pieces empty, and beginGame then completes the step by
    // itself.
    const auto* dish = std::find_if(std::begin(kDishes), std::end(kDishes),
                                    [this](const Pieces& row) { return row.dish == _gameType; });
    if (dish == std::end(kDishes) || !_pieceLayer) return;
    _pieceLayer->setVisible(true);
    for (int i = 0; i < dish->count; ++i) {
        auto* piece =
            dynamic_cast<GXSprite*>(_pieceLayer->getChildByName(fmt::format("{}_{:02d}", dish->prefix, i + 1)));
        if (!piece) {
            logError("M028: the layout has no piece {}_{:02d}", dish->prefix, i + 1);
            // A piece that is absent from the layout is left out of _pieces, so it can't hold up
            // completion: with seven found, 21 knocks finish the step.
            continue;
        }
        piece->setTag(i);
        // The user tag counts the knocks from here on.
        piece->setUserTag(0);
        piece->noClickMoveEffect();
        piece->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onFoodTouchAble(node, event); });
        piece->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onFoodWillMoveTo(node, event); });
        piece->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onFoodTouchEnded(node, event); });
        _pieces.push_back(piece);
    }
}

void M028::beginGame() {
    MBase::beginGame();
    if (_clock) _clock->playClockAni("app", nullptr);
    if (_pieces.empty()) {
        // Nothing to crush for this dish: the step is over at once, without points.
        logError("M028: dish {} has no chocolate to crush", static_cast<int>(_gameType));
        _touchOn = false;
        raiseComplete();
    }
}

void M028::endGame() {
    MBase::endGame();
    if (_clock) _clock->hideClock(false);
}

bool M028::onFoodTouchAble(Node* node, GXTouchEvent* /*event*/) {
    if (!_touchOn) return true;
    // Lowered before the animation starts, so a second tap during "begin" doesn't start the clock
    // again.
    if (_clockWaiting && _clock) {
        _clockWaiting = false;
        Clock* clock = _clock;
        clock->playClockAni("begin", [clock] { clock->runClock(); });
    }
    auto* piece = dynamic_cast<GXSprite*>(node);
    if (!piece) return true;
    int knocks = static_cast<int>(piece->getUserTag());
    // A crumbled piece is switched off by the tap that follows its third knock, ahead of sound,
    // dust and counting.
    if (knocks >= kKnocks) {
        piece->setEnabled(false, true);
        return true;
    }
    playSoundKey(kKnockSound);
    GameUtils::playParticle(piece, kDust, Vec2(), kDustZ, true);
    _layerJson->playAnimation("shake", false, false, nullptr, nullptr);
    // Counted before the picture is looked up, so the first knock shows "001" and the third "003".
    ++knocks;
    // The hidden "chocolateUnit" holds the pictures of the crushed stages, one child for each knock.
    Node* unit = _layerJson->getSubNode("chocolateUnit");
    if (auto* stage = dynamic_cast<GXSprite*>(unit ? unit->getChildByName(fmt::format("{:03d}", knocks)) : nullptr))
        piece->loadSpriteTexture(stage->getSpriteFileName().c_str(), false, true);
    else
        logError("M028: chocolateUnit has no picture {:03d}", knocks);
    // Stored even when the picture was not found; a gap in the layout costs the look, not the
    // progress.
    piece->setUserTag(static_cast<float>(knocks));

    if (!isCompleteAllFoodKnock()) return true;
    addGameScore();
    if (_clock) _clock->playEndClockAni();
    _touchOn = false;
    raiseComplete();
    return true;
}

bool M028::onFoodWillMoveTo(Node* /*node*/, GXTouchEvent* /*event*/) { return false; }

void M028::onFoodTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {}

bool M028::isCompleteAllFoodKnock() const {
    // True for an empty list as well, which is why beginGame deals with that case on its own.
    return std::all_of(_pieces.begin(), _pieces.end(),
                       [](GXSprite* piece) { return piece->getUserTag() >= static_cast<float>(kKnocks); });
}

void M028::addGameScore() { addScore(_clock ? _clock->getTurnScore() : Clock::kFirstTurnScore); }

}  // namespace marevo

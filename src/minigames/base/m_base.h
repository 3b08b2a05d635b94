// MBase: what every cooking mini-game has in common, and the protocol by which its recipe scene drives it.
#pragma once

#include "core/game_types.h"
#include "engine/scene/node.h"
#include "framework/layout/gx_layer_json.h"

#include <functional>

namespace marevo {

/// The step: the number of the mini-game class that runs it, 1 to 50.
enum eM_GameStep { kFirstStep = 1, kLastStep = 50 };

/// The base of every mini-game. The recipe scene adds it hidden, calls `initGame`, sets the callbacks, reveals it
/// with the slide transition and calls `beginGame`; the game adds points, raises its callbacks, and `endGame` judges
/// the score for the narrator's praise.
class MBase : public Node {
public:
    using Callback = std::function<void()>;

    MBase(eGameType gameType, eM_GameStep gameStep);

    /// The body of a game's `create`: the game of the dish, initialised and autoreleased, or null.
    template <class Game>
    static Game* makeGame(eGameType gameType) {
        Game* game = make<Game>(gameType);
        return game->init() ? game : nullptr;
    }

    /// The root of the game's layout, which the slide transition moves; null until the game has built it.
    virtual GXLayerJson* getLayerJson() { return _layerJson; }
    virtual void initGame() {}
    /// Plays the step's intro voice and shows the game; overrides call it first.
    virtual void beginGame();
    /// The recipe scene's next-step button was pressed on a step that hands it to the game.
    virtual void nextSetp() {}
    /// Plays a praise voice when the score has reached the step's threshold.
    virtual void endGame();
    virtual void transition_1_out(float /*seconds*/) {}
    virtual void transition_1_in(float /*seconds*/) {}

    void addScore(int points) { _score += points; }
    int getScore() const { return _score; }
    void setBeginActionDelay(float seconds) { _beginActionDelay = seconds; }
    float getBeginAcftionDelay() const { return _beginActionDelay; }

    void setOnComplete(Callback callback) { onComplete = std::move(callback); }
    void setOnShowNextButton(Callback callback) { onShowNextButton = std::move(callback); }
    void setOnHideNextButton(Callback callback) { onHideNextButton = std::move(callback); }

    eGameType getGameType() const { return _gameType; }
    /// A game that leaves its scene in mid-transition takes the transition's pending work with it.
    void onExit() override;
    eM_GameStep getGameStep() const { return _gameStep; }

protected:
    /// Loads the layout that takes the game's touches all over the screen: no press feedback, the game's
    /// `onScenceTouchAble`, `onScenceWillMoveTo` and `onScenceTouchEnded`, added at z 0. False when it cannot be read.
    template <class Game>
    bool loadSceneLayout(Game* game, const char* file) {
        _layerJson = GXLayerJson::create(file);
        if (!_layerJson) return false;
        _layerJson->noClickMoveEffect();
        _layerJson->setOnTouchAble(
            [game](Node* node, GXTouchEvent* event) { return game->onScenceTouchAble(node, event); });
        _layerJson->setOnWillMoveTo(
            [game](Node* node, GXTouchEvent* event) { return game->onScenceWillMoveTo(node, event); });
        _layerJson->setOnTouchEnded([game](Node* node, GXTouchEvent* event) { game->onScenceTouchEnded(node, event); });
        addChild(_layerJson, 0);
        return true;
    }

    /// Loads the layout with its middle on the middle of the window, added at z 0. False when it cannot be read.
    bool loadCentredLayout(const char* file);

    // Raise a callback only when the recipe scene has set it.
    void raiseComplete() const { raise(onComplete); }
    void raiseShowNextButton() const { raise(onShowNextButton); }
    void raiseHideNextButton() const { raise(onHideNextButton); }

    GXLayerJson* _layerJson = nullptr;
    eGameType _gameType;
    eM_GameStep _gameStep;
    // What the scene asked to hear: the game is done; the player may go on; no longer.
    Callback onComplete;
    Callback onShowNextButton;
    Callback onHideNextButton;
    int _score = 0;
    float _beginActionDelay = 0;

private:
    // A copy, so that a callback that replaces itself still runs to its end.
    static void raise(const Callback& callback) {
        if (Callback copy = callback) copy();
    }
};

}  // namespace marevo

// RecipeScene: what the seven recipe scenes share. A scene cooks one dish: it reads the dish's steps, makes their
// mini-games, plays them one after another, sums their scores and hands the finished dish back to the saved
// progress before it returns to the restaurant.
#pragma once

#include "core/p_base.h"
#include "engine/base/ref.h"
#include "minigames/base/m_base.h"

#include <initializer_list>
#include <map>
#include <set>
#include <string>

namespace marevo {

class GXBase;

class RecipeScene : public PBase {
public:
    /// Whether the scene builds every game when it is created or each game when its step is due.
    enum class Building { UpFront, OneAtATime };

    static constexpr float kStepSlideSeconds = 0.5f;
    static constexpr float kGameSlideSeconds = 1.0f;
    static constexpr float kBackToRestaurantSeconds = 5.0f;

    /// Constructs the scene, keeps the dish id carried in the datum's value, autoreleases and initialises it.
    template <class Scene>
    static Node* createScene(void* datum) {
        auto* scene = new Scene();
        scene->setSceneData(datum);
        scene->autorelease();
        scene->init();
        return scene;
    }
    /// Queues "game/json/mNNN.json" of each game number on the layout preloader.
    static void preloadGames(std::initializer_list<int> games);

    bool init() override;
    void onEnterTransitionDidFinish() override;

    virtual void initGame();
    /// Up-front scenes start the current game here; one-at-a-time scenes in `startGame`.
    virtual void beginGame();
    virtual void startGame();
    /// Every game's completion callback: closes the current step and moves on.
    virtual void endGame();
    /// What the next button does for the current step.
    virtual void nextSetp() {}
    virtual void showNextGame();
    virtual void getCurMBase();
    virtual void initCommon() {}

    /// The game made for a step, null when it was never made or has been freed since.
    MBase* getGame(int step) const;
    MBase* getCurrentGame() const { return _current.get(); }
    int getStepIndex() const { return _index; }
    int getCurrentStep() const;

protected:
    RecipeScene(Building building, std::set<int> supportedSteps, float backDelay = kBackToRestaurantSeconds);

    bool supports(int step) const { return _supported.contains(step); }
    /// Makes, adds and wires the game of a step; null for a step the scene does not support or cannot build.
    MBase* buildGame(int step);
    /// One at a time: whether a new game is hidden and given its `initGame`; the others are made ready by their
    /// maker and placed by the slide. Up-front scenes prepare every game.
    virtual bool preparesGame(int /*step*/) const { return false; }
    /// Up-front scenes: whether a new game gets its `initGame` as soon as it is made; a scene that builds one game's
    /// layout later calls it itself.
    virtual bool initsGameAtOnce(int /*step*/) const { return true; }
    /// Sets the game's callbacks as the scene's table says for its step.
    virtual void wireGame(MBase* game, int step) = 0;
    /// Up-front scenes: what happens between the finished game and the new current one.
    virtual void handOver(int /*step*/) {}
    /// One-at-a-time scenes: the game that has just slid off the screen, before the next one begins.
    virtual void slidAway(MBase* /*game*/) {}
    /// The picture of the finished dish; empty when there is none.
    virtual std::string getDishPicture() { return {}; }
    /// Particles, the dish stored with its grade and picture, and the way back to the restaurant after the delay.
    void finishDish();
    /// Runs the callback after the delay, as an action on the scene.
    void after(float seconds, std::function<void()> callback);
    /// Plays the step's praise check and particle over the game's layout.
    void closeStep(MBase* game, bool withParticle);

    std::map<int, WeakRef<MBase>> _games;
    WeakRef<MBase> _current;
    WeakRef<MBase> _previous;
    int _index = 0;
    /// Whether creation seeds the random generator.
    bool _seedsRandom = true;

private:
    Building _building;
    std::set<int> _supported;
    float _backDelay;
    bool _finished = false;
};

/// A copy of a game's layer, without its touches, in `parent` at the z order: what a scene carries from the game
/// that made it into the next. Null when there is nothing to copy or nowhere to put it.
Node* cloneInto(GXBase* layer, Node* parent, int z);

}  // namespace marevo

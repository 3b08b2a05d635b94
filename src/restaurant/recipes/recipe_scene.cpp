/*
 * Runs a dish from its list of steps to the saved result. init builds the games up front or just
 * the first, and once the scene's entry transition has ended, the first game is shown or slid in.
 * From then on endGame drives the scene: it adds the finished game's score, advances _index and
 * moves on to the next game or to finishDish. The games are held through weak references, so a
 * pointer taken from them can be null.
 */
#include "restaurant/recipes/recipe_scene.h"

#include "core/game_save_data.h"
#include "core/loading.h"
#include "engine/actions/basic_actions.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json_preload.h"
#include "framework/touch/gx_base.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/json_transition_slide_in.h"
#include "restaurant/recipes/recipe_games.h"

#include <cstdint>

#include <fmt/format.h>

namespace marevo {
namespace {

constexpr float kFinishParticleDelay = 1.0f;
constexpr bool kCloneTouch = false;
constexpr bool kClonePlainChildren = true;

Size window() { return Director::instance().getWinSize(); }

Vec2 windowCentre() { return Vec2(window().width / 2, window().height / 2); }

}  // namespace

RecipeScene::RecipeScene(Building building, std::set<int> supportedSteps, float backDelay)
    : _building(building), _supported(std::move(supportedSteps)), _backDelay(backDelay) {}

void RecipeScene::preloadGames(std::initializer_list<int> games) {
    for (int game : games)
        GXLayerJsonPreload::getInstance()->asyncPreload(fmt::format("game/json/m{:03d}.json", game), nullptr, {});
}

bool RecipeScene::init() {
    if (!PBase::init()) return false;
    if (_seedsRandom) GXUtils::randomize();
    // The loader carries the dish id in the datum's value.
    setGameType(static_cast<eGameType>(reinterpret_cast<intptr_t>(getSceneData())));
    getGameTypeListByText(getGameType());
    initCommon();
    initNextButton();
    _index = 0;
    initGame();
    return true;
}

void RecipeScene::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    // A dish without steps has nothing to cook: back to the restaurant, storing nothing.
    if (getGameTypeList().empty()) {
        logError("dish {} has no steps", getGameType());
        Loading::gotoScene(kGameNumberIsland, nullptr);
        return;
    }
    // The first game exists since init: an up-front one is shown where it stands, a one-at-a-time
    // one slides in and begins afterwards.
    if (_building == Building::UpFront)
        beginGame();
    else
        startGame();
}

int RecipeScene::getCurrentStep() const {
    const auto& steps = getGameTypeList();
    // Gives 0 for an index outside the list, as after the last step; the callers take 0 as no
    // step.
    return _index >= 0 && _index < static_cast<int>(steps.size()) ? steps[_index] : 0;
}

MBase* RecipeScene::getGame(int step) const {
    const auto found = _games.find(step);
    return found == _games.end() ? nullptr : found->second.get();
}

MBase* RecipeScene::buildGame(int step) {
    if (!supports(step)) return nullptr;
    MBase* game = RecipeGames::make(static_cast<eM_GameStep>(step), getGameType(), this);
    if (!game) {
        logError("step {} of dish {} has no game", step, getGameType());
        return nullptr;
    }
    // The two orders differ: an up-front game is added, hidden and, if asked, initialised before
    // its callbacks are set, while a one-at-a-time game has its callbacks before it joins the
    // scene and before any initGame.
    if (_building == Building::UpFront) {
        addChild(game, 0);
        game->setVisible(false);
        if (initsGameAtOnce(step)) game->initGame();
        wireGame(game, step);
    } else {
        wireGame(game, step);
        addChild(game, 0);
        if (preparesGame(step)) {
            game->setVisible(false);
            game->initGame();
        }
    }
    // Keyed by step number, so a dish that lists a step twice keeps just the later game here.
    _games[step] = game;
    return game;
}

void RecipeScene::initGame() {
    if (_building == Building::UpFront) {
        for (int step : getGameTypeList()) buildGame(step);
        getCurMBase();
        return;
    }
    // When no game can be made, _current is left alone; endGame relies on that to notice a step it
    // must pass over.
    MBase* made = getCurrentStep() ? buildGame(getCurrentStep()) : nullptr;
    if (!made) return;
    _previous = _current;
    _current = made;
}

void RecipeScene::getCurMBase() { _current = getCurrentStep() ? getGame(getCurrentStep()) : nullptr; }

void RecipeScene::beginGame() {
    MBase* game = _current.get();
    if (!game) return;
    game->setVisible(true);
    game->beginGame();
}

void RecipeScene::startGame() {
    MBase* game = _current.get();
    if (!game) {
        logDebug("goto ending");
        return;
    }
    JsonTransitionSlideIn* slide = JsonTransitionSlideIn::getInstance();
    // Either game may be freed before the slide ends, hence the weak references in the callback.
    WeakRef<MBase> starting = game;
    WeakRef<MBase> leaving = _previous;
    slide->setOnTransitionFinish([this, starting, leaving] {
        if (MBase* left = leaving.get()) slidAway(left);
        if (MBase* begun = starting.get()) begun->beginGame();
    });
    if (MBase* previous = _previous.get()) {
        slide->transition(previous, game, kGameSlideSeconds);
    } else {
        // The first game has nothing to push out, so it is made visible here and slides in alone.
        game->setVisible(true);
        slide->transition(game);
    }
}

void RecipeScene::closeStep(MBase* game, bool withParticle) {
    game->endGame();
    if (!withParticle) return;
    Node* layout = game->getLayerJson();
    playStepParticle(layout ? layout : game, windowCentre());
}

void RecipeScene::endGame() {
    // A completion callback that arrives after the dish is finished must not add to the score
    // again.
    if (_finished) return;
    const int steps = static_cast<int>(getGameTypeList().size());
    if (_building == Building::UpFront) {
        if (MBase* game = _current.get()) {
            closeStep(game, true);
            addScore(game->getScore());
        }
        showNextGame();
        return;
    }
    if (MBase* game = _current.get()) addScore(game->getScore());
    // A step without a game of its own is passed over, so that the finished game is not played again.
    MBase* finished = _current.get();
    // With steps A, B and C and no game for B, finishing A moves _index to 1, initGame leaves
    // _current at A, and the loop goes on to 2, where C's game ends it. If no later step has a
    // game, _index reaches the number of steps and the dish is finished.
    for (++_index; _index < steps; ++_index) {
        initGame();
        if (_current.get() != finished) break;
    }
    if (_index < steps)
        startGame();
    else
        finishDish();
}

void RecipeScene::showNextGame() {
    ++_index;
    if (_index >= static_cast<int>(getGameTypeList().size())) {
        finishDish();
        return;
    }
    // handOver is called with _current already on the new game, and its default does nothing, so
    // the scene's override has to begin that game.
    getCurMBase();
    handOver(getCurrentStep());
}

void RecipeScene::after(float seconds, std::function<void()> callback) {
    runAction(Sequence::create({DelayTime::create(seconds), CallFunc::create(std::move(callback))}));
}

void RecipeScene::finishDish() {
    if (_finished) return;
    _finished = true;
    const Size size = window();
    playEndParticle(this, windowCentre());
    // The point lies half the visible height above the window's centre: at 704 for a window 768
    // high of which 640 are visible.
    playFinishParticle(kFinishParticleDelay, this,
                       Vec2(size.width / 2, size.height / 2 + getVisibleRect().size.height / 2));
    GameSaveData* progress = GameSaveData::getInstance();
    // Without a photograph that was really saved, the dish keeps the picture it had. A picture of the pack, such
    // as the soup's, counts as saved.
    std::string picture = getDishPicture();
    if (picture.empty() || !Files::instance().exists(picture)) {
        const sFoodSaveData* record = progress->getSaveDateGameType(getGameType());
        picture = record ? record->fileName : std::string();
    }
    progress->saveTmpDataByGameType(getGameType(), picture.c_str(), getScore());
    after(_backDelay, [] { Loading::gotoScene(kGameNumberIsland, nullptr); });
}

Node* cloneInto(GXBase* layer, Node* parent, int z) {
    if (!layer || !parent) return nullptr;
    GXBase* clone = layer->cloneToNode(parent, z, kCloneTouch, kClonePlainChildren);
    return clone ? clone->nodeInstance() : nullptr;
}

}  // namespace marevo

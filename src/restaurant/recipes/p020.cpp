/*
 * Runs the rice dishes as a chain of games. A finished game's completion calls endGame, which adds
 * its score, readies the next game and slides it in; the slide's finish callback then moves the
 * index on and begins that game. The index, the current game and the next one must move together,
 * so getCurMBase looks both games up again after the index changes. When there is no next game,
 * the dish is finished.
 */
#include "restaurant/recipes/p020.h"

#include "core/loading.h"
#include "minigames/base/json_transition_slide_in.h"
#include "minigames/base/scene_hooks.h"
#include "minigames/base/steak_food.h"

namespace marevo {
namespace {

const PLoader kLoader(kGameNumberRice, &P020::createSceneNode, &P020::asyncLoadSceneResource);

}  // namespace

P020::P020() : RecipeScene(Building::UpFront, {4, 6, 7, 9, 10, 11, 40, 45, 46}, kBackSeconds) { _seedsRandom = false; }

void P020::asyncLoadSceneResource() { preloadGames({4, 6, 7, 9, 10, 11, 40, 45, 46}); }

void P020::wireGame(MBase* game, int step) {
    game->setOnComplete([this] { endGame(); });
    if (step == 6 || step == 9 || step == 10 || step == 11 || step == 40)
        game->setOnShowNextButton([this] { showNextButton(); });
    if (step == 6) game->setOnHideNextButton([this] { hideNextButton(); });
    if (auto* steaming = dynamic_cast<RiceSteaming*>(game)) steaming->setCloseNextButton([this] { hideNextButton(); });
}

// The size is cast to int so that a negative index is compared as signed. In a dish of three
// steps, -1 and 3 both give 0, which is none of this scene's steps.
int P020::stepAt(int index) const {
    const auto& steps = getGameTypeList();
    return index >= 0 && index < static_cast<int>(steps.size()) ? steps[static_cast<size_t>(index)] : 0;
}

MBase* P020::getMBaseByType(int step) const { return supports(step) ? getGame(step) : nullptr; }

void P020::getCurMBase() {
    _current = getMBaseByType(stepAt(_index));
    _next = getMBaseByType(stepAt(_index + 1));
}

void P020::beginGame() {
    MBase* game = getCurrentGame();
    if (!game) return;
    game->setVisible(true);
    game->beginGame();
}

void P020::onNextButtonClick() {
    PBase::onNextButtonClick();
    hideNextButton();
    nextSetp();
}

void P020::nextSetp() {
    if (MBase* game = getCurrentGame()) game->nextSetp();
}

void P020::showNextGame() {
    ++_index;
    getCurMBase();
}

// Runs while _index still names the step that has ended. In a dish 10, 11, 4, 6 it is 2 here:
// stepAt(0) is 10, so the rice state is passed on before initGame, and stepAt(2) is 4, so the
// drumsticks follow after initGame.
void P020::preparePlating() {
    auto* plating = dynamic_cast<RicePlating*>(_next.get());
    if (!plating) return;
    // The steaming game two places, or else one place, before the step that has just ended; one that has just
    // ended itself hands nothing over.
    const bool steamed =
        (_index > 1 && stepAt(_index - 2) == kSteamingStep) || (_index > 0 && stepAt(_index - 1) == kSteamingStep);
    if (steamed)
        if (auto* steaming = dynamic_cast<RiceSteaming*>(getMBaseByType(kSteamingStep)))
            plating->setRiceState(steaming->getState());
    _next->initGame();
    if (stepAt(_index) == kDeepFryingStep)
        if (auto* frying = dynamic_cast<SteakFood*>(getCurrentGame()))
            plating->setRiceDrumstick(frying->getFoodLayer() ? frying->getFoodLayer()->nodeInstance() : nullptr);
}

void P020::endGame() {
    MBase* current = getCurrentGame();
    if (current) addScore(current->getScore());
    MBase* next = _next.get();
    if (!next) {
        finishDish();
        return;
    }
    const bool plating = stepAt(_index + 1) == kPlatingStep;
    if (plating) preparePlating();
    JsonTransitionSlideIn* slide = JsonTransitionSlideIn::getInstance();
    // The finish callback runs after this call has returned, so it holds the next game weakly: if
    // that has gone, the cast gives null and no tray moves.
    WeakRef<MBase> coming = next;
    slide->setOnTransitionFinish([this, coming, plating] {
        if (plating)
            if (auto* tray = dynamic_cast<SlaverTray*>(coming.get())) tray->moveInSlaverLayer(kTraySeconds);
        showNextGame();
        beginGame();
    });
    if (current)
        slide->transition(current, next, kSlideSeconds);
    else
        slide->transition(next);
}

std::string P020::getDishPicture() {
    // An empty list asks for index -1, gets 0 and so ends at _pictureName.
    const int last = stepAt(static_cast<int>(getGameTypeList().size()) - 1);
    if (last == kPlatingStep || last == kShowcaseStep)
        if (auto* capture = dynamic_cast<DishCapture*>(getMBaseByType(last))) return capture->getCaptureFullPath();
    return _pictureName;
}

}  // namespace marevo

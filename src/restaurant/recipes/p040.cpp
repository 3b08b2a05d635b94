#include "restaurant/recipes/p040.h"

#include "core/loading.h"
#include "restaurant/recipes/recipe_games.h"

namespace marevo {
namespace {

constexpr int kSlicing = 7;
constexpr int kDecorating = 18;

const PLoader kLoader(kGameNumberBbq, &P040::createSceneNode, &P040::asyncLoadSceneResource);

}  // namespace

P040::P040() : RecipeScene(Building::OneAtATime, {7, 9, 14, 15, 16, 17, 18, 49}) {}

void P040::asyncLoadSceneResource() {
    // Only the layouts of the games that this build has: a dish makes each of its games when its step is due.
    for (int game : {7, 9, 14, 15, 16, 17, 18, 49})
        if (RecipeGames::has(static_cast<eM_GameStep>(game))) preloadGames({game});
}

void P040::initCommon() {
    noClickMoveEffect();
    // Until the skewering game has filled them, the skewers hold random pieces.
    _skewers = randomSkewers();
}

bool P040::preparesGame(int step) const { return step == kSlicing; }

void P040::wireGame(MBase* game, int step) {
    game->setOnComplete([this] { endGame(); });
    if (step == kDecorating) game->setOnShowNextButton([this] { showNextButton(); });
}

void P040::onNextButtonClick() {
    PBase::onNextButtonClick();
    hideNextButton();
    nextSetp();
}

void P040::nextSetp() {
    if (MBase* game = getCurrentGame()) game->nextSetp();
}

}  // namespace marevo

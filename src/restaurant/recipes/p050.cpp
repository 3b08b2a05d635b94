#include "restaurant/recipes/p050.h"

#include "core/loading.h"
#include "minigames/base/scene_hooks.h"
#include "minigames/m021_sauce_stamps.h"
#include "restaurant/recipes/recipe_games.h"

namespace marevo {
namespace {

constexpr int kSlicing = 7;
constexpr int kDressing = 21;
constexpr float kFirstGameDelay = 1.0f;
constexpr auto kSteps = {7, 9, 19, 21, 22, 33, 34, 35};

const PLoader kLoader(kGameNumberSalad, &P050::createSceneNode, &P050::asyncLoadSceneResource);

/// Whether the scene's next button shows, and hides again, as the game asks.
bool showsNext(int step) { return step == 21 || step == 22 || step == 33 || step == 34 || step == 35; }
bool hidesNext(int step) { return step == 22 || step == 33 || step == 34; }

}  // namespace

P050::P050() : RecipeScene(Building::OneAtATime, kSteps) {}

void P050::asyncLoadSceneResource() {
    // Only the layouts of the games that this build has: a dish makes each of its games when its step is due.
    for (int game : kSteps)
        if (RecipeGames::has(static_cast<eM_GameStep>(game))) preloadGames({game});
}

void P050::initCommon() {
    noClickMoveEffect();
    // Until the child has chosen, the salad holds the first three ingredients.
    _chosen = {0, 1, 2};
}

bool P050::preparesGame(int step) const { return step == kSlicing || step == kDressing; }

void P050::wireGame(MBase* game, int step) {
    game->setOnComplete([this] { endGame(); });
    if (showsNext(step)) game->setOnShowNextButton([this] { showNextButton(); });
    if (hidesNext(step)) game->setOnHideNextButton([this] { hideNextButton(); });
    // The dressing game decorates the tossed salad: it must know the picture before it builds its layout.
    if (step == kDressing)
        if (auto* dressing = dynamic_cast<M021*>(game)) dressing->setSpritePath(getM035SalaFileName());
}

void P050::startGame() {
    // The first game of the dish opens a moment late, once the scene has settled.
    if (!_previous.get())
        if (MBase* game = getCurrentGame()) game->setBeginActionDelay(kFirstGameDelay);
    RecipeScene::startGame();
}

void P050::onNextButtonClick() {
    PBase::onNextButtonClick();
    hideNextButton();
    nextSetp();
}

void P050::nextSetp() {
    if (MBase* game = getCurrentGame()) game->nextSetp();
}

std::string P050::getDishPicture() {
    auto* dressing = dynamic_cast<DishCapture*>(getGame(kDressing));
    return dressing ? dressing->getCaptureFullPath() : std::string();
}

}  // namespace marevo

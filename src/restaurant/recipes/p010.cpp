/*
 * Runs the steak dish as a chain of mini-games known by step number. handOver picks the earlier
 * game and calls slideIn or swapIn, which wait and then run the transition, with the earlier
 * game's results carried across on the way. beginGame starts a game, and its completion or the
 * next button leads to endGame, which scores it and moves the scene on. Delayed callbacks hold the
 * games by weak reference, as a game may be gone when the wait ends.
 */
#include "restaurant/recipes/p010.h"

#include "core/loading.h"
#include "engine/scene/director.h"
#include "minigames/base/json_transition_slide_in.h"
#include "restaurant/recipes/recipe_games.h"

namespace marevo {
namespace {

constexpr float kTraySeconds = 0.5f;

const PLoader kLoader(kGameNumberSteak, &P010::createSceneNode, &P010::asyncLoadSceneResource);

// The cast gives null for a null game as well as for one without a tray, and both are passed over.
void moveTrayIn(MBase* game) {
    if (auto* tray = dynamic_cast<SlaverTray*>(game)) tray->moveInSlaverLayer(kTraySeconds);
}

}  // namespace

P010::P010() : RecipeScene(Building::UpFront, {1, 2, 3, 4, 5, 6, 21, 31, 39, 48}) {}

// The constructor lists the same ten steps; a step added to one list belongs in the other.
void P010::asyncLoadSceneResource() { preloadGames({1, 2, 3, 4, 5, 6, 21, 31, 39, 48}); }

void P010::wireGame(MBase* game, int step) {
    // Steps 2 and 6 end only by the next button, through nextSetp. Steps 5 and 21 can end either
    // way, and the others only by completing.
    const bool completes = step != 2 && step != 6;
    const bool showsNext = step == 2 || step == 5 || step == 6 || step == 21;
    if (completes) game->setOnComplete([this] { endGame(); });
    if (showsNext) game->setOnShowNextButton([this] { showNextButton(); });
    if (step == 6) game->setOnHideNextButton([this] { hideNextButton(); });
}

void P010::beginGame() {
    MBase* game = getCurrentGame();
    if (!game) return;
    const int step = getCurrentStep();
    const bool first = getStepIndex() == 0;
    switch (step) {
        case 1:
        case 39:
            game->setVisible(true);
            if (first) {
                JsonTransitionSlideIn::getInstance()->transition(game);
                WeakRef<MBase> starting = game;
                after(kFirstBeginDelay, [starting] {
                    if (MBase* begun = starting.get()) begun->beginGame();
                });
            } else if (step == 1) {
                game->beginGame();
            }
            return;
        case 2:
            game->setVisible(true);
            // Brought in by a swap, the seasoning game begins itself.
            if (first) game->beginGame();
            return;
        case 21: game->beginGame(); return;
        default:
            game->setVisible(true);
            game->beginGame();
            return;
    }
}

void P010::endGame() {
    MBase* game = getCurrentGame();
    if (game) {
        // The plating game is judged, but its plate is the celebration.
        closeStep(game, getCurrentStep() != 6);
        addScore(game->getScore());
    }
    // Reached even without a current game, so the scene still moves on.
    showNextGame();
}

void P010::onNextButtonClick() {
    PBase::onNextButtonClick();
    // For steps 3, 4 and 31 the click only hides the button: nextSetp ignores them, and their own
    // completion ends them.
    switch (getCurrentStep()) {
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 21:
        case 31:
            hideNextButton();
            nextSetp();
            return;
        default: return;
    }
}

void P010::nextSetp() {
    switch (getCurrentStep()) {
        case 2:
        case 5:
        case 6:
        case 21: endGame(); return;
        default: return;
    }
}

void P010::slideIn(int from, float wait) {
    WeakRef<MBase> source = getGame(from);
    WeakRef<MBase> target = getCurrentGame();
    const int step = getCurrentStep();
    if (from != 48) carryOver(step, from);
    after(wait, [this, source, target, step, from] {
        MBase* outgoing = source.get();
        MBase* incoming = target.get();
        if (!outgoing || !incoming) return;
        // The slices are moved, not copied, so laying them before the wait would strip the sawing
        // board while it is still on show.
        if (from == 48) laySlices();
        JsonTransitionSlideIn* slide = JsonTransitionSlideIn::getInstance();
        slide->setOnTransitionFinish([this, target, step] {
            beginGame();
            if (step == 5 || step == 6) moveTrayIn(target.get());
        });
        slide->transition(outgoing, incoming, kStepSlideSeconds);
    });
}

void P010::swapIn(int from, float wait, bool beginFirst) {
    WeakRef<MBase> source = getGame(from);
    WeakRef<MBase> target = getCurrentGame();
    carryOver(getCurrentStep(), from);
    after(wait, [this, source, target, beginFirst] {
        MBase* outgoing = source.get();
        MBase* incoming = target.get();
        if (!outgoing || !incoming) return;
        // The plating game asks for this and is already running as it comes in. When the flag is
        // false, nothing in this method begins the game.
        if (beginFirst) beginGame();
        JsonTransitionSlideIn::getInstance()->transition_1(outgoing, incoming, kStepSlideSeconds);
    });
}

// With steps 1, 2, 3, 5 and 6, step 2 is swapped in after 2 seconds, 3 and 5 slide in after 3
// seconds each, and 6 is swapped in after 2. carryOver looks up each pair as step * 100 + from, so
// 6 from 21 is 621; a pair without a case there carries nothing.
void P010::handOver(int step) {
    if (!getCurrentGame()) return;
    // The first rule whose earlier game exists applies.
    const auto from = [this](int source) { return getGame(source) != nullptr; };
    switch (step) {
        case 2:
            if (from(1)) return swapIn(1, kShortWait, false);
            if (from(39)) return swapIn(39, kWait, false);
            return;
        case 3:
            if (from(2)) return slideIn(2, kWait);
            return;
        case 4:
            // Only the coating game comes before the deep fryer.
            if (from(31)) return slideIn(31, kWait);
            return;
        case 5:
            if (from(3)) return slideIn(3, kWait);
            return;
        case 6:
            if (from(5)) return swapIn(5, kShortWait, true);
            if (from(21)) return swapIn(21, kWait, true);
            if (from(48)) return slideIn(48, kWait);
            return;
        case 21:
            if (from(4)) return slideIn(4, kWait);
            return;
        case 31:
            // The order matters: when both games exist, step 1 wins over step 2.
            if (from(1)) return slideIn(1, kWait);
            if (from(2)) return slideIn(2, kWait);
            return;
        case 48:
            if (from(3)) return slideIn(3, kWait);
            return;
        default: return;
    }
}

// Gives an empty string when the dish has no plating game or that game takes no picture.
std::string P010::getDishPicture() {
    auto* plating = dynamic_cast<DishCapture*>(getGame(6));
    return plating ? plating->getCaptureFullPath() : std::string();
}

}  // namespace marevo

// P070: the drink scene. A drink is prepared in a fruit game, juiced, poured into a cup chosen on the belt and
// decorated; the cup travels into the decorating game by name, or, for the mixed drink, as the filled cup itself.
#pragma once

#include "restaurant/recipes/recipe_scene.h"

namespace marevo {

class P070 : public RecipeScene {
public:
    static Node* createSceneNode(void* datum) { return createScene<P070>(datum); }
    static void asyncLoadSceneResource();

    P070();

    GameNumber getGameNumber() override { return kGameNumberDrink; }
    void beginGame() override;
    void endGame() override;
    void nextSetp() override;
    void onNextButtonClick() override;

    /// Every hand-over waits this long before the next game begins and slides in.
    static constexpr float kWait = 3.0f;
    static constexpr float kTraySeconds = 0.5f;
    /// The decorating game's cups are this much larger than the mixing game's.
    static constexpr float kDecoratedCupScale = 1.48f;

protected:
    void wireGame(MBase* game, int step) override;
    void handOver(int step) override;
    std::string getDishPicture() override;

private:
    /// The filled cup of the mixing game, moved into the decorating game's cup.
    void carryMixedCup();
    /// After the wait, begins the current game and slides it in from the earlier one; then `finished`.
    void slideIn(int from, std::function<void(MBase*)> finished);
};

}  // namespace marevo

// P030: the pasta scene. It cooks the pasta dishes with every game built when the scene is made, and hands each new
// game over from the one before it, carrying the sauce onto the plate and the plated vegetables into the oven.
#pragma once

#include "restaurant/recipes/recipe_scene.h"

namespace marevo {

class P030 : public RecipeScene {
public:
    static Node* createSceneNode(void* datum) { return createScene<P030>(datum); }
    static void asyncLoadSceneResource();
    P030();

    GameNumber getGameNumber() override { return kGameNumberPasta; }
    void beginGame() override;
    void endGame() override;
    void nextSetp() override;
    void onNextButtonClick() override;

    /// The waits before a new game comes in: after the knife, after the sauce pump, after the others.
    static constexpr float kKnifeWait = 1.0f;
    static constexpr float kSauceWait = 2.0f;
    static constexpr float kWait = 3.0f;
    /// The plated vegetables and cheese are squeezed to this size on the oven's plate.
    static constexpr float kOvenWidth = 0.48f;
    static constexpr float kOvenHeight = 0.26f;

protected:
    void wireGame(MBase* game, int step) override;
    void handOver(int step) override;
    std::string getDishPicture() override;

private:
    // After the wait, slides from the earlier game to the current one and begins it when the slide ends.
    void slideIn(int from, float wait);
    // The sauce pump's chosen sauce onto the food of the plating game.
    void carrySauce();
    // The plated vegetables and the cheese onto the oven's plate.
    void carryIntoOven();
};

}  // namespace marevo

// P010: the steak scene. It cooks beef steaks, pork and fish with every game built when the scene is made, and hands
// each new game over from the one that made its food, so that the plate shows the whole history of the meat.
#pragma once

#include "restaurant/recipes/recipe_scene.h"

namespace marevo {

class SteakFood;

class P010 : public RecipeScene {
public:
    static Node* createSceneNode(void* datum) { return createScene<P010>(datum); }
    static void asyncLoadSceneResource();

    P010();

    GameNumber getGameNumber() override { return kGameNumberSteak; }
    void beginGame() override;
    void endGame() override;
    void nextSetp() override;
    void onNextButtonClick() override;

    /// The waits before a new game comes in, by where it comes from.
    static constexpr float kShortWait = 2.0f;
    static constexpr float kWait = 3.0f;
    /// How long the first game's pop nodes show before it begins.
    static constexpr float kFirstBeginDelay = 2.0f;

protected:
    void wireGame(MBase* game, int step) override;
    void handOver(int step) override;
    std::string getDishPicture() override;

private:
    SteakFood* food(int step) const;
    // Clones, copies and hands over what the earlier game made to the games that come.
    void carryOver(int step, int from);
    // The sawn slices onto the plate, where the whole piece lay.
    void laySlices();
    // After the wait, slides from the earlier game to the current one and begins it when the slide ends.
    void slideIn(int from, float wait);
    // After the wait, begins the current game and swaps the earlier one for it.
    void swapIn(int from, float wait, bool beginFirst);
};

}  // namespace marevo

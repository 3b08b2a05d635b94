// P020: the rice scene. It cooks the rice dishes with every game built when the scene is made, but builds the
// plating game's layout only when plating is next, once the steamed rice and the fried drumsticks can be handed to it.
#pragma once

#include "restaurant/recipes/recipe_scene.h"

namespace marevo {

class P020 : public RecipeScene {
public:
    static Node* createSceneNode(void* datum) { return createScene<P020>(datum); }
    static void asyncLoadSceneResource();

    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kBackSeconds = 3.0f;
    static constexpr float kTraySeconds = 0.5f;

    P020();

    GameNumber getGameNumber() override { return kGameNumberRice; }
    void beginGame() override;
    void endGame() override;
    void nextSetp() override;
    void onNextButtonClick() override;
    void showNextGame() override;
    void getCurMBase() override;

    MBase* getNextGame() const { return _next.get(); }
    /// The game of a step this scene plays (4, 6, 7, 9, 10, 11, 40, 45, 46); null for any other or one not made.
    MBase* getMBaseByType(int step) const;

protected:
    bool initsGameAtOnce(int step) const override { return step != kPlatingStep; }
    void wireGame(MBase* game, int step) override;
    std::string getDishPicture() override;

private:
    static constexpr int kPlatingStep = 6;
    static constexpr int kSteamingStep = 10;
    static constexpr int kDeepFryingStep = 4;
    static constexpr int kShowcaseStep = 40;

    /// The step of the list at the index, 0 past either end.
    int stepAt(int index) const;
    /// Before the plating game is built: the steamed rice's doneness and the fried drumsticks.
    void preparePlating();

    WeakRef<MBase> _next;
    // Never set: the picture of a dish that ends on neither the plate nor the showcase.
    std::string _pictureName;
};

}  // namespace marevo

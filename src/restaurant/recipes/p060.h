// P060: the soup scene. It cooks the soups one game at a time and takes the corn game out of the scene once it has
// slid away, so that its falling kernels stop; the finished dish's picture is the soup game's.
#pragma once

#include "restaurant/recipes/recipe_scene.h"

#include <string>

namespace marevo {

class P060 : public RecipeScene {
public:
    static Node* createSceneNode(void* datum) { return createScene<P060>(datum); }
    static void asyncLoadSceneResource();
    P060();

    GameNumber getGameNumber() override { return kGameNumberSoup; }
    void initCommon() override { noClickMoveEffect(); }
    void nextSetp() override;
    void onNextButtonClick() override;

protected:
    void wireGame(MBase* game, int step) override;
    /// The slicing game and the juicer are made hidden and set up by the scene; the others come ready.
    bool preparesGame(int step) const override { return step == kSlicing || step == kJuicer; }
    void slidAway(MBase* game) override;
    std::string getDishPicture() override;

private:
    static constexpr int kSlicing = 7;
    static constexpr int kCorn = 20;
    static constexpr int kSoup = 23;
    static constexpr int kJuicer = 30;
    static constexpr int kClams = 37;
};

}  // namespace marevo

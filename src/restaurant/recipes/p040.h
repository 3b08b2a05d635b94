// P040: the barbecue scene. It cooks the skewers, the shellfish and the fish one game at a time, and keeps for its
// games which pieces went onto which skewer and the picture of the finished dish.
#pragma once

#include "minigames/base/barbecue_hooks.h"
#include "restaurant/recipes/recipe_scene.h"

#include <string>
#include <vector>

namespace marevo {

class P040 : public RecipeScene, public SkewerScene {
public:
    static Node* createSceneNode(void* datum) { return createScene<P040>(datum); }
    static void asyncLoadSceneResource();
    P040();

    GameNumber getGameNumber() override { return kGameNumberBbq; }
    void initCommon() override;
    void nextSetp() override;
    void onNextButtonClick() override;

    std::vector<std::vector<int>> getM014FoodIdxVec() const override { return _skewers; }
    void setM014FoodIdxVec(std::vector<std::vector<int>> lists) override { _skewers = std::move(lists); }
    std::string getLastModulePicName() const override { return _lastPicture; }
    void setLastModulePicName(std::string path) override { _lastPicture = std::move(path); }

protected:
    void wireGame(MBase* game, int step) override;
    /// The slicing game is made hidden and set up by the scene; the others come ready from their makers.
    bool preparesGame(int step) const override;
    std::string getDishPicture() override { return getLastModulePicName(); }

private:
    std::vector<std::vector<int>> _skewers;
    std::string _lastPicture;
};

}  // namespace marevo

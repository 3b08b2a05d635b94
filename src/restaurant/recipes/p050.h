// P050: the salad scene. It cooks the five salads one game at a time, and keeps for its games the ingredients the
// child chose and the picture of the tossed salad, which the dressing game decorates.
#pragma once

#include "minigames/base/salad_choice.h"
#include "restaurant/recipes/recipe_scene.h"

#include <string>
#include <vector>

namespace marevo {

class P050 : public RecipeScene, public SaladChoice, public SaladPicture {
public:
    static Node* createSceneNode(void* datum) { return createScene<P050>(datum); }
    static void asyncLoadSceneResource();
    P050();

    GameNumber getGameNumber() override { return kGameNumberSalad; }
    void initCommon() override;
    void startGame() override;
    void nextSetp() override;
    void onNextButtonClick() override;

    std::vector<int> getM034FoodIdxVec() const override { return _chosen; }
    void setM034FoodIdxVec(std::vector<int> chosen) override { _chosen = std::move(chosen); }
    std::string getM035SalaFileName() const override { return _saladPicture; }
    void setM035SalaFileName(std::string path) override { _saladPicture = std::move(path); }

protected:
    void wireGame(MBase* game, int step) override;
    /// The slicing and dressing games are made hidden and set up by the scene; the others come ready.
    bool preparesGame(int step) const override;
    std::string getDishPicture() override;

private:
    std::vector<int> _chosen{0, 1, 2};
    std::string _saladPicture;
};

}  // namespace marevo

// What the barbecue games share through their recipe scene: which pieces went onto which skewer, and the picture of
// the finished dish.
#pragma once

#include <string>
#include <vector>

namespace marevo {

/// The scene that cooks skewers: the skewering game hands it the food indexes of every skewer, the dipping and
/// grilling games are made with them, and the game that ends the dish names its picture.
class SkewerScene {
public:
    virtual ~SkewerScene() = default;
    virtual std::vector<std::vector<int>> getM014FoodIdxVec() const = 0;
    virtual void setM014FoodIdxVec(std::vector<std::vector<int>> lists) = 0;
    virtual std::string getLastModulePicName() const = 0;
    virtual void setLastModulePicName(std::string path) = 0;

    /// Three skewers of six random food indexes, 0 to 5: what a skewer game gets before any skewering.
    static std::vector<std::vector<int>> randomSkewers();
    /// The skewers of the scene, or random ones when the scene keeps none.
    static std::vector<std::vector<int>> skewersOf(const SkewerScene* scene);
};

}  // namespace marevo

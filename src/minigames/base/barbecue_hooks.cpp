/*
 * Supplies the food indexes of the skewers, from a scene or drawn at random.
 */
#include "minigames/base/barbecue_hooks.h"

#include "framework/utils/gx_utils.h"

namespace marevo {
namespace {

constexpr int kSkewers = 3;
constexpr int kPieces = 6;
constexpr int kFoods = 6;

}  // namespace

std::vector<std::vector<int>> SkewerScene::randomSkewers() {
    std::vector<std::vector<int>> lists(kSkewers);
    for (std::vector<int>& list : lists)
        for (int i = 0; i < kPieces; ++i) list.push_back(static_cast<int>(GXUtils::randomInt(kFoods)));
    return lists;
}

std::vector<std::vector<int>> SkewerScene::skewersOf(const SkewerScene* scene) {
    // A null scene is allowed and gives random skewers; an existing scene's lists are returned as
    // they are, even when empty.
    return scene ? scene->getM014FoodIdxVec() : randomSkewers();
}

}  // namespace marevo

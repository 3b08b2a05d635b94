#include "restaurant/recipes/p040.h"

#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "minigames/m016_grilling.h"
#include "restaurant/recipe_stage.h"
#include "restaurant/recipes/recipe_games.h"

namespace marevo {
namespace {

class P040Test : public test::RecipeStage {
protected:
    P040* scene(eGameType dish) { return cook<P040>(dish); }
};

// Before any skewering the scene holds three skewers of six random pieces, and a game made then gets them.
TEST_F(P040Test, BeforeAnySkeweringTheSkewersHoldSixRandomPiecesEach) {
    P040* barbecue = scene(41);
    const std::vector<std::vector<int>> skewers = barbecue->getM014FoodIdxVec();
    ASSERT_EQ(skewers.size(), 3u);
    for (const std::vector<int>& skewer : skewers) {
        ASSERT_EQ(skewer.size(), 6u);
        for (int food : skewer) EXPECT_TRUE(food >= 0 && food <= 5) << food;
    }
}

// The grill is made with exactly the skewers that the skewering game handed to the scene.
TEST_F(P040Test, TheGrillIsMadeWithTheSkewersTheSceneWasGiven) {
    P040* barbecue = scene(40);
    barbecue->setM014FoodIdxVec({{5, 4, 3, 2, 1, 0}, {0, 0, 0, 0, 0, 0}, {3, 3, 3, 3, 3, 3}});
    RefPtr<MBase> made(RecipeGames::make(static_cast<eM_GameStep>(16), 40, barbecue));
    auto* grill = dynamic_cast<M016*>(made.get());
    ASSERT_NE(grill, nullptr);
    struct Slot {
        int item;
        const char* name;
        const char* picture;
    };
    for (const Slot slot : {Slot{0, "front01", "game/k04_veg/food06_raw_front.png"},
                            Slot{0, "front06", "game/k03_meat/food01_raw_front.png"},
                            Slot{2, "back03", "game/k04_veg/food04_raw_back.png"}}) {
        auto* sprite = dynamic_cast<GXSprite*>(grill->getItems()[slot.item]->getChildByName(slot.name));
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getSpriteFileName(), slot.picture) << slot.name;
    }
}

}  // namespace
}  // namespace marevo

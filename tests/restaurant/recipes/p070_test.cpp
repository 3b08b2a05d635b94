#include "restaurant/recipes/p070.h"

#include "framework/nodes/gx_layer.h"
#include "minigames/base/rv_clipping_node.h"
#include "minigames/m032_drink_decorating.h"
#include "minigames/m042_drink_mixing.h"
#include "restaurant/recipe_stage.h"
#include "restaurant/recipes/recipe_games.h"

namespace marevo {
namespace {

// The juicer, which comes from elsewhere: a game over a small layout that finishes when the test tells it.
class Juicer final : public MBase {
public:
    static inline WeakRef<Juicer> made;
    explicit Juicer(eGameType dish) : MBase(dish, static_cast<eM_GameStep>(30)) {
        _layerJson = GXLayerJson::create("game/json/progressDefault.json");
        addChild(_layerJson);
    }
    void finish() { raiseComplete(); }
};

const bool kJuicer = [] {
    RecipeGames(static_cast<eM_GameStep>(30), [](eGameType dish) -> MBase* {
        auto* game = new Juicer(dish);
        game->autorelease();
        Juicer::made = game;
        return game;
    });
    return true;
}();

class P070Test : public test::RecipeStage {};

// The mixed drink: the filled cup leaves the mixing game for the decorating game's cup, 1.48 times as large and
// under the cup's front, and the decorating game is told the cup without a juice of its own.
TEST_F(P070Test, TheMixedCupItselfGoesIntoTheDecoratingGame) {
    P070* drink = cook<P070>(74);
    ASSERT_EQ(drink->getCurrentStep(), 30);
    ASSERT_NE(Juicer::made.get(), nullptr);
    Juicer::made.get()->finish();
    seconds(P070::kWait + 1);
    ASSERT_EQ(drink->getCurrentStep(), 42);
    auto* mixing = dynamic_cast<M042*>(drink->getCurrentGame());
    ASSERT_NE(mixing, nullptr);

    // The cup is placed as a tap on the belt would place it; the next button hands over to the colours.
    GXLayer* belt = mixing->getLayerJson()->getSubLayer("cupchooseLayer");
    mixing->cloneToCupPosition(belt->getChildByName("cupLayer")->getChildByName("cup_03"));
    drink->onNextButtonClick();
    RVClippingNode* cup = mixing->getJuiceCupNode();
    ASSERT_NE(cup, nullptr);

    drink->endGame();
    auto* decorating = dynamic_cast<M032*>(drink->getCurrentGame());
    ASSERT_NE(decorating, nullptr);
    EXPECT_EQ(decorating->getCupIndex(), 2);
    GXLayer* layer = decorating->getLayerJson()->getSubLayer("cup03Layer");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(cup->getParent(), layer);
    EXPECT_TRUE(cup->isVisible());
    EXPECT_FLOAT_EQ(cup->getScale(), 1.48f);
    EXPECT_EQ(cup->getLocalZOrder(), layer->getChildByName("cup_f")->getLocalZOrder() - 1);
    EXPECT_EQ(cup->getPosition(), layer->getChildByName("cup")->getPosition() + Vec2(0, 1.5f));

    // The tray comes in after the slide; the next button photographs the drink and ends the dish.
    seconds(P070::kWait + 4);
    EXPECT_TRUE(decorating->isTouchOn());
    drink->onNextButtonClick();
    EXPECT_FALSE(decorating->getCaptureFullPath().empty());
    seconds(0.5f);
    const sFoodSaveData* record = GameSaveData::getInstance()->getSaveDateGameType(74);
    ASSERT_NE(record, nullptr);
}

}  // namespace
}  // namespace marevo

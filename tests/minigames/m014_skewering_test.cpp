#include "minigames/m014_skewering.h"

#include "base/mg_stage.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"

namespace marevo {
namespace {

// The skewer is in its place and the first wave is in the air.
constexpr float kSkewerIn = 2.2f;
constexpr float kWaveThrown = 1.5f;

class M014Test : public test::MgStage {
protected:
    M014* game(eGameType dish) {
        M014* made = begin(M014::create(dish, nullptr), _completed);
        seconds(kSkewerIn);
        return made;
    }
    void tap() {
        const Vec2 at(window().width / 2, 100);
        touchBegin(1, at);
        touchEnd(1, at);
        step();
    }
    /// Holds every piece in the air over the skewer's tip, where the next thrust meets it.
    void holdOverTip(M014* mini) {
        Node* tip = mini->getLayerJson()->getSubNode("layer_prod_touch");
        const Vec2 over = mini->getLayerJson()->convertToNodeSpace(tip->getParent()->convertToWorldSpace(
            tip->getPosition() + Vec2(tip->getContentSize().width / 2, tip->getContentSize().height + 60)));
        for (GXSprite* piece : mini->getFlying()) {
            piece->stopAllActions();
            piece->setPosition(over);
        }
    }
    int _completed = 0;
};

TEST(M014Score, FewerTapsOnASkewerScoreMore) {
    struct Row {
        int taps, points;
    };
    for (const Row row : {Row{6, 33}, Row{7, 33}, Row{8, 30}, Row{10, 30}, Row{11, 20}, Row{30, 20}})
        EXPECT_EQ(M014::skewerScore(row.taps), row.points) << row.taps << " taps";
}

TEST_F(M014Test, ATapWhileTheSkewerIsMovingIsRefusedAndNotCounted) {
    M014* mini = game(40);
    ASSERT_TRUE(mini->canTap());
    tap();
    EXPECT_EQ(mini->getTaps(), 1);
    tap();
    EXPECT_EQ(mini->getTaps(), 1);
    seconds(1);
    tap();
    EXPECT_EQ(mini->getTaps(), 2);
}

// Catching the last piece of a wave in the air, with the skewer not yet full, ends the wave as a landing would and
// the next wave comes.
TEST_F(M014Test, CatchingAWavesLastPieceBringsTheNextWave) {
    M014* mini = game(40);
    seconds(kWaveThrown);
    ASSERT_EQ(mini->getFlying().size(), 2u);
    holdOverTip(mini);
    tap();
    seconds(0.3f);
    EXPECT_EQ(mini->getOnSkewer(), 2);
    EXPECT_EQ(mini->getWave(), 1);
    seconds(kWaveThrown);
    EXPECT_FALSE(mini->getFlying().empty());
}

// The first wave draws the foods 0 to 2 for every dish: meat, or the first three fruits.
TEST_F(M014Test, MeatDishesThrowMeatFirstAndTheFruitDishOnlyFruit) {
    struct Row {
        eGameType dish;
        const char* folder;
    };
    for (const Row row : {Row{40, "k03_meat"}, Row{44, "k05_fruit"}}) {
        M014* mini = game(row.dish);
        seconds(kWaveThrown);
        ASSERT_FALSE(mini->getFlying().empty());
        for (GXSprite* piece : mini->getFlying()) {
            EXPECT_NE(piece->getSpriteFileName().find(row.folder), std::string::npos) << piece->getSpriteFileName();
            EXPECT_LE(piece->getUserTag(), 2) << row.dish;
        }
        mini->removeFromParent();
    }
}

}  // namespace
}  // namespace marevo

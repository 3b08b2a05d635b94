#include "minigames/m016_grilling.h"

#include "base/mg_stage.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"

namespace marevo {
namespace {

const std::vector<std::vector<int>> kLists{{0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}, {0, 0, 3, 3, 5, 5}};
// The board is in and the first item is offered: 0.5 s, 0.5 s of sliding, at most 2 s.
constexpr float kFirstOffer = 3.2f;
// Oiled food is ready for salt 2 to 3 s later.
constexpr float kSaltWait = 3.2f;

class M016Test : public test::MgStage {
protected:
    M016* game(eGameType dish) { return begin(M016::create(dish, kLists), _completed); }
    GXLayer* offered(M016* mini) { return dynamic_cast<GXLayer*>(mini->getArrowLayer()->getUserObject()); }
    /// Takes the brush and strokes it `moves` times across the middle of the item, then lets go. A move is judged
    /// where the brush stands before it, so the first stroke, from the board, counts for nothing.
    void brush(M016* mini, GXLayer* item, int moves) {
        const Vec2 start = mini->getBrush()->getPositionWorld();
        const Rect food = item->getContentRectInWorld();
        touchBegin(1, start);
        step();
        // The first move only starts the drag.
        touchMove(1, start + Vec2(0, -20));
        step();
        for (int i = 0; i < moves; ++i) touchMove(1, food.center() + Vec2(i % 2 ? 40.f : -40.f, 0));
        touchEnd(1, food.center());
        step();
    }
    /// Oils the first item offered and waits until it is ready for salt.
    GXLayer* readyForSalt(M016* mini) {
        seconds(kFirstOffer);
        GXLayer* item = offered(mini);
        if (!item) return nullptr;
        brush(mini, item, 201);
        seconds(kSaltWait);
        return item;
    }
    /// Takes the salt shaker and holds its cap over the middle of `over`, one move each `every` frames, `moves`
    /// times; the shaker stays in the hand.
    void shakeOver(M016* mini, Node* over, int moves, int every) {
        GXSprite* bottle = mini->getSaltBottle();
        Node* cap = bottle->getChildByName("checkPos");
        if (!_holding) {
            _finger = bottle->getPositionWorld();
            touchBegin(2, _finger);
            seconds(0.3f);
            _holding = true;
        }
        const Rect food = GXBase::convertToGXBase(over)->getContentRectInWorld();
        for (int i = 0; i < moves; ++i) {
            const Vec2 capAt = bottle->convertToWorldSpace(cap->getPosition());
            _finger += food.center() - capAt + Vec2(0, i % 2 ? 2.f : -2.f);
            touchMove(2, _finger);
            step(every);
        }
    }
    int _completed = 0;
    bool _holding = false;
    Vec2 _finger;
};

TEST_F(M016Test, TheDishChoosesSkewersShellsOrFish) {
    struct Row {
        eGameType dish;
        int variant;
        const char* shown;
    };
    for (const Row row : {Row{40, M016::kSkewers, "prod_item"}, Row{44, M016::kSkewers, "front01"},
                          Row{42, M016::kShells, "prod_item_shell"}, Row{43, M016::kFish, "prod_item_fish"}}) {
        M016* mini = M016::create(row.dish, kLists);
        ASSERT_NE(mini, nullptr);
        EXPECT_EQ(mini->getVariant(), row.variant) << row.dish;
        for (GXLayer* item : mini->getItems()) EXPECT_TRUE(item->getChildByName(row.shown)->isVisible()) << row.dish;
        if (row.variant != M016::kSkewers) {
            EXPECT_FALSE(mini->getItems()[0]->getChildByName("front01")->isVisible()) << row.dish;
        }
    }
}

// Without an offered item, strokes count for nothing and nothing breaks; over the offered one, the 200th move oils.
TEST_F(M016Test, TwoHundredStrokesOverTheOfferedItemOilItAndNoneCountWithoutOne) {
    M016* mini = game(40);
    brush(mini, mini->getItems()[1], 50);
    EXPECT_EQ(mini->getRubs(), 0);
    seconds(kFirstOffer);
    GXLayer* item = offered(mini);
    ASSERT_NE(item, nullptr);
    seconds(0.5f);
    brush(mini, item, 200);
    EXPECT_EQ(mini->getRubs(), 199);
    EXPECT_EQ(mini->stateOf(item->getTag()), M016::kRaw);
    seconds(0.5f);
    brush(mini, item, 2);
    EXPECT_EQ(mini->stateOf(item->getTag()), M016::kOiled);
    EXPECT_EQ(offered(mini), nullptr);
}

TEST_F(M016Test, AfterTheThirdItemIsOiledNoOfferComes) {
    M016* mini = game(41);
    for (int round = 0; round < 3; ++round) {
        seconds(kFirstOffer);
        GXLayer* item = offered(mini);
        ASSERT_NE(item, nullptr) << round;
        brush(mini, item, 201);
        seconds(0.3f);
    }
    EXPECT_TRUE(mini->isAllOiled());
    seconds(kFirstOffer);
    EXPECT_FALSE(mini->isUpdateOn());
    EXPECT_EQ(offered(mini), nullptr);
}

// A shake starts at most once a second, however fast the shaker moves; over food that is not ready it does nothing;
// the third shake seasons the ready item.
TEST_F(M016Test, ThreeShakesASecondApartSaltTheReadyItem) {
    M016* mini = game(40);
    GXLayer* ready = readyForSalt(mini);
    ASSERT_NE(ready, nullptr);
    ASSERT_EQ(mini->stateOf(ready->getTag()), M016::kReadyForSalt);
    GXLayer* raw = nullptr;
    for (GXLayer* item : mini->getItems())
        if (mini->stateOf(item->getTag()) == M016::kRaw) raw = item;
    ASSERT_NE(raw, nullptr);
    shakeOver(mini, raw, 30, 2);
    EXPECT_EQ(mini->getSaltBottle()->getTag(), 0);
    shakeOver(mini, ready, 25, 2);
    EXPECT_EQ(mini->getSaltBottle()->getTag(), 1);
    shakeOver(mini, ready, 40, 2);
    EXPECT_EQ(mini->stateOf(ready->getTag()), M016::kSalted);
    EXPECT_EQ(mini->getSaltBottle()->getTag(), 0);
}

}  // namespace
}  // namespace marevo

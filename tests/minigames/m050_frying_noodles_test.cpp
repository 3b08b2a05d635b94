#include "minigames/m050_frying_noodles.h"

#include "base/mg_stage.h"
#include "framework/nodes/gx_button.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"

#include <cmath>
#include <set>
#include <utility>

namespace marevo {
namespace {

constexpr int kTagSmoke = 111;

class M050Test : public test::MgStage {
protected:
    M050* begun() { return begin(M050::create(32), _completed); }
    static Vec2 worldOf(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    void tap(Vec2 at) {
        touchBegin(1, at);
        step();
        touchEnd(1, at);
        step();
    }
    void drag(Vec2 from, Vec2 to) {
        touchBegin(1, from);
        step();
        for (int i = 1; i <= 10; ++i) {
            touchMove(1, from + (to - from) * (i / 10.f));
            step();
        }
        touchEnd(1, to);
        step();
    }
    /// An upward swipe over the fryer, then the second until the stir is over.
    void stir(M050* game) {
        const Vec2 from = worldOf(game->getFryer());
        touchBegin(1, from);
        step();
        for (int i = 1; i <= 6; ++i) {
            touchMove(1, from + Vec2(0, 8.f * i));
            step();
        }
        touchEnd(1, from + Vec2(0, 48));
        seconds(1.2f);
    }
    /// Switched on, oil poured and the tray in with the noodles.
    M050* withOil() {
        M050* game = begun();
        tap(worldOf(game->getStoveOff()));
        while (game->getFryStep() < 1) seconds(0.5f);
        seconds(2);
        return game;
    }
    void dropPortion(M050* game, int index) {
        drag(worldOf(game->getPortions()[static_cast<size_t>(index)]),
             worldOf(game->getLayerJson()->getSubNode("ani_oilcap")));
        seconds(0.3f);
    }
    static int fried(M050* game) {
        int count = 0;
        for (GXSprite* piece : game->getPieces()) count += piece->getUserString() == "rvcomplete" ? 1 : 0;
        return count;
    }
    int _completed = 0;
};

TEST_F(M050Test, EachVegetableLandsAsThreePiecesOnSpotsOfTheirOwn) {
    M050* game = withOil();
    EXPECT_EQ(game->getSpots().size(), 9u);
    dropPortion(game, 0);
    EXPECT_EQ(game->getFryStep(), 2);
    EXPECT_TRUE(game->getNoodles()->isVisible());
    seconds(3);  // the tray comes back with the three vegetables
    dropPortion(game, 1);
    dropPortion(game, 2);
    EXPECT_EQ(game->getPieces().size(), 6u);
    EXPECT_EQ(game->getSpots().size(), 3u);
    std::set<std::pair<int, int>> places;
    for (GXSprite* piece : game->getPieces())
        places.insert({static_cast<int>(std::lround(piece->getPositionX())),
                       static_cast<int>(std::lround(piece->getPositionY()))});
    EXPECT_EQ(places.size(), 6u);
    EXPECT_NE(game->getActionByTag(kTagSmoke), nullptr);
}

TEST_F(M050Test, TheThirdVegetableComesOnlyAfterTwoStirsAndTheStoveOffEndsTheStep) {
    M050* game = withOil();
    dropPortion(game, 0);
    seconds(3);
    dropPortion(game, 1);
    // Dropped beside the oil, a portion flies back and waits on the tray.
    drag(worldOf(game->getPortions()[2]), Vec2(40, 40));
    seconds(0.5f);
    EXPECT_EQ(game->getFryStep(), 3);
    EXPECT_TRUE(game->getPortions()[2]->isVisible());
    dropPortion(game, 2);
    EXPECT_EQ(game->getFryStep(), 5);
    seconds(1.5f);  // the tray has left: the third vegetable is out of reach

    stir(game);
    EXPECT_EQ(game->getFryStep(), 6);
    EXPECT_EQ(fried(game), 0);
    EXPECT_FALSE(game->getStoveOn()->isEnabled());
    tap(worldOf(game->getStoveOn()));
    EXPECT_EQ(_completed, 0);
    stir(game);
    EXPECT_EQ(fried(game), 6);  // the first two vegetables
    seconds(1.5f);              // the tray is back with the beef
    dropPortion(game, 3);
    EXPECT_EQ(game->getThirdPieces(), 1);
    seconds(1.5f);
    EXPECT_EQ(game->getFryStep(), 8);
    stir(game);
    EXPECT_FALSE(game->getStoveOn()->isEnabled());
    stir(game);
    EXPECT_EQ(game->getFryStep(), 9);
    EXPECT_EQ(fried(game), 9);
    EXPECT_TRUE(game->getStoveOn()->isEnabled());

    tap(worldOf(game->getStoveOn()));
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getActionByTag(kTagSmoke), nullptr);
    EXPECT_TRUE(game->getStoveOff()->isVisible());
    EXPECT_EQ(game->getScore(), 0);
}

// The arrow shows the way to the switch only while the stove is still off, also when the child has switched it on
// while the game was sliding in, before it began.
TEST_F(M050Test, TheSwitchArrowPointsOnlyAtAStoveStillOff) {
    for (const bool onBeforeBegin : {false, true}) {
        M050* game = M050::create(32);
        scene()->addChild(game);
        game->initGame();
        if (onBeforeBegin) tap(worldOf(game->getStoveOff()));
        game->beginGame();
        seconds(3.5f);
        Node* arrow = game->getLayerJson()->getChildByName("button_arrow");
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->isVisible(), !onBeforeBegin) << onBeforeBegin;
        EXPECT_EQ(game->getFryStep() >= 0, onBeforeBegin);
        game->removeFromParent();
    }
}

}  // namespace
}  // namespace marevo

#include "minigames/m042_drink_mixing.h"

#include "base/mg_stage.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "minigames/base/rv_clipping_node.h"

#include <vector>

namespace marevo {
namespace {

struct Mix {
    int number;
    int colour;
};

// Held colours read as digits, the first held the units; any mix of all three is yellow.
TEST(M042Colours, MixesHeldColoursByTheTable) {
    for (const Mix mix :
         {Mix{1, kRed}, Mix{11, kRed}, Mix{2, kYellow}, Mix{33, kBlue}, Mix{12, kOrange}, Mix{21, kOrange},
          Mix{23, kGreen}, Mix{32, kGreen}, Mix{13, kPurple}, Mix{31, kPurple}, Mix{123, kYellow}, Mix{321, kYellow},
          Mix{213, kYellow}, Mix{0, kNoColour}, Mix{4, kNoColour}, Mix{111, kNoColour}, Mix{122, kNoColour}})
        EXPECT_EQ(M042::getShowColorIndex(mix.number), mix.colour) << mix.number;
    EXPECT_EQ(M042::getCurIceColorIndex("aniIce_green"), kGreen);
    EXPECT_EQ(M042::getCurIceColorIndex("aniMixin_green"), kNoColour);
}

// The stage walks the game up to the mixing: ice, three juices, a cup, the next button.
class M042Test : public test::MgStage {
protected:
    static Vec2 worldOf(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    Node* layoutChild(M042* game, const std::string& name) {
        for (Node* child : game->getLayerJson()->getChildren())
            if (child->getName() == name) return child;
        return nullptr;
    }
    void tap(Vec2 at) {
        touchBegin(1, at);
        step();
        touchEnd(1, at);
        step();
    }
    M042* mixing() {
        M042* game = begin(M042::create(74), _completed);
        seconds(3.5f);
        Node* bucket = layoutChild(game, "cup_ice");
        const Vec2 before = bucket->getPosition();
        // The bucket refuses the touch that sets it pouring; a second tap finds it busy.
        tap(worldOf(bucket));
        tap(worldOf(bucket));
        seconds(8.5f);
        EXPECT_NE(bucket->getPosition(), before);
        for (const char* name : {"cup_02", "cup_01", "cup_03"}) {
            tap(worldOf(layoutChild(game, name)));
            seconds(0.2f);
        }
        seconds(4);
        EXPECT_EQ(game->getReturnedJuiceCups(), 3);
        seconds(1.5f);
        Node* cup = game->getBeltCopies()[1]->getChildByName("cupLayer")->getChildByName("cup_01");
        tap(worldOf(cup) + Vec2(0, 80));
        seconds(0.5f);
        game->nextSetp();
        seconds(2.2f);
        return game;
    }
    std::vector<GXSprite*> icons(M042* game) {
        std::vector<GXSprite*> out;
        for (const char* name : {"icon_01", "icon_02", "icon_03"})
            out.push_back(dynamic_cast<GXSprite*>(layoutChild(game, "mixLayer")->getChildByName(name)));
        return out;
    }
    int _completed = 0;
};

// One cup from the first colour to the full drink: the ice grows, the drink rises in layers, a colour poured on
// another recolours the top, and the game ends once, two seconds after the ice has reached the top.
TEST_F(M042Test, HoldingColoursFillsTheCupInLayersAndEndsOnce) {
    M042* game = mixing();
    ASSERT_NE(game->getJuiceCupNode(), nullptr);
    EXPECT_FALSE(game->getJuiceCupNode()->isVisible());
    EXPECT_FALSE(game->isMixingActive());
    seconds(3.2f);
    ASSERT_TRUE(game->isMixingActive());
    const std::vector<GXSprite*> buttons = icons(game);

    // Red alone: four ticks grow the ice to its width, the fifth lays the first layer, which shows at once.
    touchBegin(11, worldOf(buttons[0]));
    for (int i = 0; i < 12 && game->getJuiceLayers().empty(); ++i) seconds(0.4f);
    EXPECT_FLOAT_EQ(game->getIce()->getScaleX(), game->getIce()->getSavedScaleX());
    ASSERT_EQ(game->getJuiceLayers().size(), 1u);
    EXPECT_EQ(game->getJuiceLayers().front()->getOpacity(), 255);
    // Letting go of the only colour stops the filling without ending the game.
    touchEnd(11, worldOf(buttons[0]));
    step();
    EXPECT_TRUE(game->getHeldColours().empty());
    seconds(1.2f);
    EXPECT_EQ(game->getJuiceLayers().size(), 1u);

    // Yellow on the red top: the top turns orange, a yellow layer goes 10 px higher, under it, unseen.
    touchBegin(12, worldOf(buttons[1]));
    for (int i = 0; i < 4 && game->getJuiceLayers().size() < 2; ++i) seconds(0.4f);
    touchEnd(12, worldOf(buttons[1]));
    step();
    ASSERT_EQ(game->getJuiceLayers().size(), 2u);
    GXSprite* bottom = game->getJuiceLayers()[0];
    GXSprite* top = game->getJuiceLayers()[1];
    EXPECT_EQ(bottom->getTag(), kOrange);
    EXPECT_EQ(top->getTag(), kYellow);
    EXPECT_FLOAT_EQ(top->getPositionY() - bottom->getPositionY(), 10);
    EXPECT_LT(top->getLocalZOrder(), bottom->getLocalZOrder());

    // Red, then yellow, held together: 21, orange; held until the ice is at the top.
    touchBegin(13, worldOf(buttons[0]));
    step();
    touchBegin(14, worldOf(buttons[1]));
    step();
    EXPECT_EQ(game->getHeldColours(), (std::vector<int>{kRed, kYellow}));
    EXPECT_EQ(game->getShowColorIndex(), kOrange);
    for (int i = 0; i < 60 && game->isMixingActive(); ++i) seconds(0.4f);
    EXPECT_FALSE(game->isMixingActive());
    EXPECT_GE(game->getIce()->getPositionY(), game->getIce()->getSavedPosition().y);
    touchEnd(13, worldOf(buttons[0]));
    touchEnd(14, worldOf(buttons[1]));
    seconds(2.2f);
    EXPECT_EQ(_completed, 1);
    seconds(3);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), 0);
}

}  // namespace
}  // namespace marevo

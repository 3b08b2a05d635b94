#include "minigames/m013_oven.h"

#include "base/mg_stage.h"
#include "engine/nodes/label.h"
#include "framework/nodes/gx_sprite.h"

namespace marevo {
namespace {

class M013Test : public test::MgStage {
protected:
    M013* begun() {
        M013* game = begin(M013::create(34), _completed);
        seconds(2);  // the plate is in and the door shut
        return game;
    }
    /// The finger goes round a square about the dial's middle, one straight step a frame, clockwise or back, for
    /// `steps` moves: straight steps leave no doubt which way the dial is turned.
    void turn(M013* game, bool clockwise, int steps) {
        GXSprite* dial = game->getDial();
        const Vec2 centre = dial->getParent()->convertToWorldSpace(dial->getPosition());
        const float half = 20 * dial->getParent()->getScaleX();
        constexpr int kSide = 5;  // steps along one side
        // Clockwise (y up): down the right side, left along the bottom, up the left side, right along the top.
        const Vec2 corners[] = {{half, half}, {half, -half}, {-half, -half}, {-half, half}};
        auto at = [&](int i) {
            const int side = (i / kSide) % 4, along = i % kSide;
            const int from = clockwise ? side : (4 - side) % 4, to = clockwise ? (side + 1) % 4 : (7 - side) % 4;
            return centre + corners[from] + (corners[to] - corners[from]) * (static_cast<float>(along) / kSide);
        };
        touchBegin(1, at(0));
        step();
        for (int i = 1; i <= steps; ++i) {
            touchMove(1, at(i));
            step();
        }
        touchEnd(1, at(steps));
        step();
    }
    void tapSwitch(M013* game) {
        GXSprite* button = game->getSwitch()->isVisible() ? game->getSwitch() : game->getSwitchBlink();
        const Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
        touchBegin(2, at);
        step();
        touchEnd(2, at);
        step();
    }
    int _completed = 0;
};

TEST_F(M013Test, TheSwitchWakesOnlyInsideTheDialsWindow) {
    M013* game = begun();
    EXPECT_FALSE(game->getSwitch()->isEnabled());
    turn(game, true, 63);  // 189 degrees: short of the window
    EXPECT_FLOAT_EQ(game->getDial()->getRotation(), 189);
    EXPECT_FALSE(game->getSwitch()->isEnabled());
    turn(game, true, 1);
    EXPECT_FLOAT_EQ(game->getDial()->getRotation(), 192);
    EXPECT_TRUE(game->getSwitch()->isEnabled());
    seconds(0.6f);
    EXPECT_TRUE(game->getSwitchBlink()->isVisible());  // it blinks

    // Past the window the dial stops at 291 and the switch sleeps again.
    turn(game, true, 60);
    EXPECT_FLOAT_EQ(game->getDial()->getRotation(), 291);
    EXPECT_FALSE(game->getSwitch()->isEnabled());
    EXPECT_FALSE(game->getSwitchBlink()->isVisible());

    // Back into the window, then back out under 190.
    turn(game, false, 5);
    EXPECT_FLOAT_EQ(game->getDial()->getRotation(), 276);
    EXPECT_TRUE(game->getSwitch()->isEnabled());
    turn(game, false, 30);
    EXPECT_FLOAT_EQ(game->getDial()->getRotation(), 186);
    EXPECT_FALSE(game->getSwitch()->isEnabled());
    tapSwitch(game);
    EXPECT_FALSE(game->isBaking());
}

TEST_F(M013Test, BakingCrossFadesThePastaCountsDownAndPhotographsThePlate) {
    M013* game = begun();
    Node* cheese = Node::create();
    game->getPlateLayer()->addChild(cheese);
    game->setCheese(cheese);
    turn(game, true, 75);
    tapSwitch(game);
    ASSERT_TRUE(game->isBaking());
    EXPECT_TRUE(game->getCaptureFullPath().empty());
    Label* timer = game->getLayerJson()->getSubLabel("time");

    seconds(0.75f);  // half of the first 30 %
    EXPECT_NEAR(game->getHalf()->getOpacity(), 127, 6);
    EXPECT_NEAR(cheese->getOpacity(), 255 - game->getHalf()->getOpacity(), 1);
    EXPECT_EQ(timer->getString(), "00:05");
    seconds(2.75f);  // 3.5 s: the baked picture has stopped at what it reached at 70 %
    EXPECT_NEAR(game->getBaked()->getOpacity(), 146, 2);
    EXPECT_EQ(timer->getString(), "00:02");
    seconds(1.0f);
    EXPECT_NEAR(game->getBaked()->getOpacity(), 146, 2);
    EXPECT_EQ(timer->getString(), "00:01");

    seconds(0.6f);  // past 5 s
    EXPECT_EQ(timer->getString(), "00:00");
    EXPECT_EQ(game->getBaked()->getOpacity(), 255);
    EXPECT_EQ(game->getRaw()->getOpacity(), 255);
    EXPECT_EQ(game->getHalf()->getOpacity(), 0);
    EXPECT_TRUE(game->getCaptureFullPath().ends_with("endscreenshot_34.png"));
    EXPECT_EQ(_completed, 0);
    seconds(2.1f);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_TRUE(asked("Other:006"));
}

}  // namespace
}  // namespace marevo

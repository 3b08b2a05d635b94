/*
 * Saws with M048's knife through simulated touches and checks which movement counts towards a cut,
 * and reads back slice pictures to see that the burnt overlay shows in them. `game` prepares a
 * mini-game without beginning it, so the cutting test calls `beginGame` itself while the picture
 * test never does. `saw` then makes each group of strokes as one touch.
 */
#include "minigames/m048_sawing.h"

#include "base/mg_stage.h"
#include "engine/render/render_texture.h"
#include "framework/nodes/gx_sprite.h"

namespace marevo {
namespace {

// The knife flies in and stands at the first line.
constexpr float kKnifeIn = 1.5f;

class M048Test : public test::MgStage {
protected:
    M048* game(uint8_t overlayOpacity) {
        M048* made = M048::create(12);
        EXPECT_NE(made, nullptr);
        scene()->addChild(made);
        made->initGame();
        // Set between the two calls because the overlay must exist by now, and the slices are read
        // after `initRender` with no further drawing step.
        made->getMeatOverlay()->setOpacity(overlayOpacity);
        made->initRender();
        made->setOnComplete([this] { ++_completed; });
        return made;
    }
    /// Saws the knife where it stands, `strokes` times by `by`, in one touch.
    void saw(M048* mini, Vec2 by, int strokes) {
        Vec2 at = mini->getKnife()->getPositionWorld();
        touchBegin(1, at);
        for (int i = 0; i < strokes; ++i) {
            // Strokes alternate between `by` and its opposite, so the finger stays near the knife
            // while the path adds up: 11 strokes of 50 px make 550 px, ending 50 px from the
            // start.
            at += i % 2 ? -by : by;
            touchMove(1, at);
        }
        touchEnd(1, at);
        step();
    }
    int _completed = 0;
};

TEST_F(M048Test, OnlySawingUpAndDownCountsAndSixHundredPixelsMakeACut) {
    M048* mini = game(0);
    mini->beginGame();
    seconds(kKnifeIn);
    ASSERT_TRUE(mini->isSawing());
    saw(mini, Vec2(80, 0), 20);
    EXPECT_EQ(mini->getSawn(), 0);
    saw(mini, Vec2(0, 50), 11);  // up and down: 550 px
    EXPECT_EQ(mini->getCuts(), 0);
    EXPECT_FLOAT_EQ(mini->getSawn(), 550);
    // A new touch carries on from the 550 px already sawn, and its single stroke brings the sum to
    // 600.
    saw(mini, Vec2(0, 50), 1);
    EXPECT_EQ(mini->getCuts(), 1);
    EXPECT_FALSE(mini->isSawing());
    EXPECT_TRUE(mini->getShownSlice(1)->isVisible());
    seconds(1.2f);  // the knife moves to the next line
    EXPECT_TRUE(mini->isSawing());
    for (int cut = 2; cut <= M048::kCuts; ++cut) {
        // Twelve strokes of 50 px are exactly one cut's 600 px, with none to spare.
        saw(mini, Vec2(0, 50), 12);
        seconds(1.2f);
    }
    EXPECT_EQ(mini->getCuts(), M048::kCuts);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(mini->getScore(), 0);
}

TEST_F(M048Test, TheSlicesShowTheBurntOverlayAsThePanLeftIt) {
    std::array<uint8_t, 4> middle[2];
    for (int burnt = 0; burnt < 2; ++burnt) {
        M048* mini = game(burnt ? 255 : 0);
        RenderTexture* slice = mini->getShownSlice(0);
        const std::optional<Image> image = slice->newImage(true);
        ASSERT_TRUE(image);
        middle[burnt] = test::pixelAt(*image, image->width / 2 - 60, image->height / 2);
        mini->removeFromParent();
    }
    EXPECT_NE(middle[0], middle[1]);
    // Red, green and blue are summed as ints, so they can't wrap at 255; alpha is left out. The
    // lower sum is the darker, burnt meat.
    EXPECT_LT(middle[1][0] + middle[1][1] + middle[1][2], middle[0][0] + middle[0][1] + middle[0][2]);
}

}  // namespace
}  // namespace marevo

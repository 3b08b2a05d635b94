/*
 * Dusts a food with flour by tapping and checks the coverage, the clock and the score. game() only
 * makes the game ready; each test calls beginGame() itself, which leaves room to set things up
 * before. Flour is measured as the pixels of its texture that are not transparent.
 */
#include "minigames/m031_coating.h"

#include "base/mg_stage.h"
#include "engine/render/render_texture.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "minigames/base/rv_render.h"
#include "support/error_log.h"

namespace marevo {
namespace {

class M031Test : public test::MgStage {
protected:
    M031* game(eGameType dish) { return ready(M031::create(dish), _completed); }
    void tap(Vec2 at) {
        touchBegin(1, at);
        step();
        touchEnd(1, at);
        step();
    }
    // Only the corner is converted to world space; the size is taken over as it is.
    static Rect onScreen(Node* node) {
        const Rect box = node->getBoundingBox();
        const Vec2 corner = node->getParent()->convertToWorldSpace(box.origin);
        return Rect(corner, box.size);
    }
    int _completed = 0;
};

TEST_F(M031Test, ADishWithoutFoodToCoatSaysSoAndEndsWithoutPoints) {
    test::ErrorLog log;
    M031* mini = game(10);
    mini->beginGame();
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("dish 10"), std::string::npos) << log.errors[0];
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(mini->getScore(), 0);
    // A tap after the end must not report completion again.
    tap(Vec2(640, 440));
    EXPECT_EQ(_completed, 1);
}

TEST_F(M031Test, ATouchBesideTheFoodStartsTheClockButDustsNothing) {
    M031* mini = game(13);
    mini->beginGame();
    seconds(1);
    tap(Vec2(1100, 150));
    seconds(2);
    EXPECT_TRUE(mini->getClock()->isRunning());
    EXPECT_EQ(RVRender::getNotAlphaPixelCount(mini->getFlourTexture()), 0);
    EXPECT_EQ(mini->getProgress()->getPercentage(), 0);

    tap(onScreen(mini->getMeat()).center());
    seconds(0.2f);
    EXPECT_GT(RVRender::getNotAlphaPixelCount(mini->getFlourTexture()), 0);
    EXPECT_GT(mini->getProgress()->getPercentage(), 0);
}

TEST_F(M031Test, CoatingHidesTheCarriedMarksAndScoresOnce) {
    M031* mini = game(14);
    GXLayer* marks = GXLayer::create();
    mini->getMeat()->getParent()->addChild(marks);
    // The marks are handed over before beginGame() and must be hidden by the time the coating is
    // done.
    mini->setCarriedMarkNode(marks);
    mini->beginGame();
    seconds(1);
    const Rect food = onScreen(mini->getMeat());
    // The taps form a grid with steps of 70 across and 60 up, and each pass shifts it by 25: the
    // first column is tapped at 20, 45 and 70 from the left edge, which fills the gaps. All three
    // loops check for completion, so no tap from the grid follows the end.
    for (int pass = 0; pass < 3 && _completed == 0; ++pass)
        for (float x = food.minX() + 20; x < food.maxX() && _completed == 0; x += 70)
            for (float y = food.minY() + 20; y < food.maxY() && _completed == 0; y += 60) tap(Vec2(x + pass * 25, y));
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(mini->getScore(), 100);
    EXPECT_FALSE(marks->isVisible());
    tap(food.center());
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(mini->getScore(), 100);
}

}  // namespace
}  // namespace marevo

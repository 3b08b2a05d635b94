#include "minigames/m022_papaya.h"

#include "base/mg_stage.h"
#include "engine/render/render_texture.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "minigames/base/clock.h"
#include "minigames/base/rv_render.h"

#include <algorithm>
#include <cmath>

namespace marevo {
namespace {

// The papaya swings in 1 s after the game begins, in half a second.
constexpr float kArrival = 1.6f;
// The last strand and the sparkle, then the completion.
constexpr float kAfterEnd = 4;

class M022Test : public test::MgStage {
protected:
    M022* begun(bool waitForPapaya = true) {
        M022* game = begin(M022::create(54), _completed);
        if (waitForPapaya) seconds(kArrival);
        return game;
    }
    static Vec2 onScreen(Node* node) {
        const Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    /// Down on the papaya, then `strokes` strokes of `reach` to either side of where the finger went down, each in
    /// moves of `move`.
    void rub(M022* game, float reach, int strokes, float move = 10) {
        const Vec2 from = onScreen(game->getTouchLayer());
        touchBegin(1, from);
        step();
        float x = 0;
        for (int i = 0; i < strokes; ++i) {
            const float goal = i % 2 ? -reach : reach;
            while (std::fabs(goal - x) > 0.01f) {
                x += std::clamp(goal - x, -move, move);
                touchMove(1, from + Vec2(x, 0));
                step();
            }
        }
        touchEnd(1, from + Vec2(x, 0));
        step();
    }
    float sunk(M022* game) { return game->getPapaya()->getSavedPosition().y - game->getPapaya()->getPositionY(); }
    int _completed = 0;
};

TEST_F(M022Test, StrokesBeforeThePapayaHasArrivedAreRefused) {
    M022* game = begun(false);
    ASSERT_NE(game, nullptr);
    seconds(1.2f);
    ASSERT_FALSE(game->hasArrived());
    rub(game, 100, 4);
    EXPECT_FALSE(game->isStarted());
    seconds(1);
    ASSERT_TRUE(game->hasArrived());
    // Still whole and hanging there, and the hint still comes.
    EXPECT_TRUE(game->getPapaya()->isVisible());
    EXPECT_FALSE(game->isHintOff());
    EXPECT_TRUE(game->isHintRunning());
}

TEST_F(M022Test, EveryTwentyOfStrokeSinksThePapayaByOneAndEveryFifthDropAddsAStrand) {
    M022* game = begun();
    ASSERT_NE(game, nullptr);
    const float layerX = game->getTouchLayer()->getPositionX();
    // 100 to the right and 200 back: 300 of stroke, fifteen drops, three strands; the papaya is then seen only
    // through the window.
    rub(game, 100, 2);
    EXPECT_TRUE(game->isStarted());
    EXPECT_FLOAT_EQ(sunk(game), 15);
    EXPECT_EQ(game->getStrands(), 3);
    EXPECT_FALSE(game->getPapaya()->isVisible());
    EXPECT_GT(RVRender::getNotAlphaPixelCount(game->getRender()), 0);
    // The touch layer moved with the papaya.
    EXPECT_NEAR(game->getPapaya()->getPositionX(), game->getPapaya()->getSavedPosition().x - 100, 0.01f);
    EXPECT_NEAR(game->getTouchLayer()->getPositionX(), layerX - 100, 0.01f);
}

TEST_F(M022Test, StrokesAgainstALimitMoveNothingAndCountNothing) {
    M022* game = begun();
    ASSERT_NE(game, nullptr);
    const float right = game->getRightLimit();
    const float reach = right - game->getPapaya()->getPositionX();
    // Far beyond the right limit: the papaya stops there, and only the way up to it counts.
    rub(game, reach + 200, 1);
    EXPECT_FLOAT_EQ(game->getPapaya()->getPositionX(), right);
    EXPECT_FLOAT_EQ(sunk(game), std::floor((reach - 10) / M022::kStrokePerDrop));
}

TEST_F(M022Test, TheHintStopsForGoodOnceThePapayaHasSunkATenth) {
    M022* game = begun();
    ASSERT_NE(game, nullptr);
    const float tenth = game->getPapaya()->getContentSize().height / 10;
    while (sunk(game) < tenth) rub(game, 100, 2);
    seconds(10);
    EXPECT_TRUE(game->isHintOff());
    EXPECT_FALSE(game->isHintRunning());
}

TEST_F(M022Test, TheClockTurnDecidesThePointsAndTheEndAddsAStrand) {
    struct Case {
        float wait;
        int points;
    };
    for (const Case& c : {Case{0, 100}, Case{35, 85}, Case{65, 60}}) {
        M022* game = begun();
        ASSERT_NE(game, nullptr);
        rub(game, 100, 2);
        seconds(c.wait);
        while (game->isTouchable()) rub(game, 100, 10, 20);
        const int drops = static_cast<int>(std::lround(sunk(game)));
        EXPECT_EQ(game->getStrands(), drops / M022::kDropsPerStrand + 1);
        EXPECT_EQ(game->dropsLeft(), 0);
        EXPECT_EQ(game->getScore(), c.points) << "after waiting " << c.wait << " s";
        // Finished: no more strokes count.
        rub(game, 100, 4);
        EXPECT_EQ(std::lround(sunk(game)), drops);
        seconds(kAfterEnd);
        EXPECT_EQ(_completed, 1);
        game->removeFromParent();
        _completed = 0;
    }
}

}  // namespace
}  // namespace marevo

/*
 * Peels a fruit with a dragged knife and measures the result by counting the skin's pixels that
 * are not transparent. kiwi() brings the hand in and gives the knife time to become ready.
 * stroke() is one complete cut, while peelHeld() leaves the finger down and needs lift() after it,
 * which lets a test look at a bare side before the release that turns it over.
 */
#include "minigames/m029_kiwi.h"

#include "base/mg_stage.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "minigames/base/rv_render.h"
#include "engine/scene/director.h"
#include "support/error_log.h"

namespace marevo {
namespace {

class M029Test : public test::MgStage {
protected:
    M029* kiwi(eGameType dish) {
        M029* game = begin(M029::create(dish), _completed);
        // Dish 70 has no fruit and ends at once, so only 72 goes on to bring the hand in.
        if (game && dish == 72) {
            game->moveInHand(0);
            seconds(2);
        }
        return game;
    }
    static Vec2 onScreen(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    /// Takes the knife and draws it from `from` to `to` (where the blade tip goes), then lets go.
    void stroke(M029* game, Vec2 from, Vec2 to) {
        Node* tip = game->getKnife()->getChildByName("phy");
        // The finger leads the knife's own position and not its tip, so each target is shifted by
        // the tip's offset: with the tip at (-40, 15) the finger goes 40 to the right of the
        // target and 15 below it.
        const Vec2 grip = -tip->getPosition();
        touchBegin(1, onScreen(game->getKnife()));
        step();
        // Starts at 0 so that the tip is set on `from` before the stroke itself begins.
        for (int i = 0; i <= 20; ++i) {
            touchMove(1, from + (to - from) * (static_cast<float>(i) / 20) + grip);
            step();
        }
        touchEnd(1, to + grip);
        seconds(1);
    }
    /// Takes the knife and, without lifting, draws the blade tip down the whole fruit column by column.
    void peelHeld(M029* game) {
        Node* tip = game->getKnife()->getChildByName("phy");
        const Vec2 grip = -tip->getPosition();
        const Rect box = game->getFruits().front()->getBoundingBox();
        const Vec2 low = game->getFruits().front()->getParent()->convertToWorldSpace(box.origin);
        touchBegin(1, onScreen(game->getKnife()));
        step();
        // Columns lie 30 apart, each drawn from 20 above the fruit to 20 below it. For a height of
        // 160 that is 200 in 20 moves, so 10 per move.
        for (float x = low.x + 10; x < low.x + box.size.width; x += 30) {
            touchMove(1, Vec2(x, low.y + box.size.height + 20) + grip);  // up again: no skin comes off
            step();
            for (int i = 1; i <= 20; ++i) {
                touchMove(1, Vec2(x, low.y + box.size.height + 20 - (box.size.height + 40) * i / 20.0f) + grip);
                step();
            }
        }
    }
    void lift(M029* game) {
        touchEnd(1, onScreen(game->getKnife()));
        step();
    }
    int _completed = 0;
};

TEST_F(M029Test, ADishWithoutFruitSaysSoAndEndsWithoutPoints) {
    test::ErrorLog log;
    M029* game = kiwi(70);
    EXPECT_FALSE(log.errors.empty());
    EXPECT_NE(log.errors.back().find("dish 70"), std::string::npos) << log.errors.back();
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), 0);
}

TEST_F(M029Test, OnlyTheKnifeDrawnDownwardsTakesTheSkinAway) {
    M029* game = kiwi(72);
    ASSERT_TRUE(game->isKnifeReady());
    GXSprite* fruit = game->getFruits().front();
    const Vec2 middle = onScreen(fruit);
    // Goes 20 past the fruit's edge, so an upright stroke crosses it from end to end. y grows
    // upwards, so the stroke from plus to minus is the downward one.
    const float reach = fruit->getBoundingBox().size.height / 2 + 20;
    const int whole = RVRender::getNotAlphaPixelCount(game->getSkin(0));
    ASSERT_GT(whole, 0);

    stroke(game, middle - Vec2(0, reach), middle + Vec2(0, reach));
    EXPECT_EQ(RVRender::getNotAlphaPixelCount(game->getSkin(0)), whole);
    stroke(game, middle + Vec2(-reach, 0), middle + Vec2(reach, 0));
    EXPECT_EQ(RVRender::getNotAlphaPixelCount(game->getSkin(0)), whole);

    stroke(game, middle + Vec2(0, reach), middle - Vec2(0, reach));
    shoot("m029_one_stroke", 1, 1, 1);
    const int left = RVRender::getNotAlphaPixelCount(game->getSkin(0));
    // Of 10000 skin pixels, one stroke has to leave more than 7000 and fewer than 9500: a strip
    // goes, not the whole side.
    EXPECT_LT(left, whole * 0.95);
    EXPECT_GT(left, whole * 0.7);
    EXPECT_EQ(game->getSide(), 0);
    EXPECT_EQ(RVRender::getNotAlphaPixelCount(game->getSkin(1)), whole);
    EXPECT_TRUE(game->isKnifeReady());
}

TEST_F(M029Test, ABareSideTurnsOverOnlyOnceTheFingerLiftsAndTheLastSideScoresByTheClock) {
    M029* game = kiwi(72);
    ASSERT_TRUE(game->isKnifeReady());
    peelHeld(game);
    ASSERT_GE(game->peeledShare(0), M029::kPeeled);
    // The next check sparkles while the finger is still down, and the fruit stays where it is.
    seconds(0.6f);
    EXPECT_TRUE(game->isSideDone());
    EXPECT_EQ(game->getSide(), 0);
    // A second finger cannot take the knife in the middle of a stroke.
    EXPECT_FALSE(dynamic_cast<GXLayer*>(game->getKnife())->isEnabled());
    // Only the release starts the turn. The knife is out of use at once, while the side number
    // changes later, within the six seconds below.
    lift(game);
    EXPECT_FALSE(game->isKnifeReady());
    EXPECT_EQ(game->getSide(), 0);
    seconds(6);
    EXPECT_EQ(game->getSide(), 1);
    EXPECT_FALSE(game->isSideDone());
    ASSERT_TRUE(game->isKnifeReady());
    EXPECT_EQ(RVRender::getNotAlphaPixelCount(game->getSkin(0)), 0) << "the bare side is put away";

    peelHeld(game);
    lift(game);
    // The score stands right after the release, but completion is reported only about a second
    // later.
    EXPECT_EQ(game->getScore(), 100) << "both sides inside the first 50 s";
    EXPECT_EQ(_completed, 0);
    seconds(1.1f);
    EXPECT_EQ(_completed, 1);
}

TEST_F(M029Test, AKnifeTakenWhileComingInStillRestsAtTheEdgeAfterwards) {
    // kiwi() is not used here, as its two seconds of waiting could let the knife finish its entry.
    M029* game = begin(M029::create(72), _completed);
    ASSERT_NE(game, nullptr);
    game->moveInHand(0);
    for (int frame = 0; frame < 600 && !game->isKnifeReady(); ++frame) step();
    ASSERT_TRUE(game->isKnifeReady());
    step();
    step();
    Node* knife = game->getKnife();
    const Director& director = Director::instance();
    // The rest place is 100 left of the visible right edge, converted to the parent's space
    // because getPositionX() is compared with it.
    const float rest = knife->getParent()
                           ->convertToNodeSpace(director.getVisibleOrigin() +
                                                Vec2(director.getVisibleSize().width - 100, 0))
                           .x;
    ASSERT_GT(knife->getPositionX(), rest + 1) << "the knife is still on its way in";

    // The finger takes the knife in the middle of its entry, drags it over the fruit and lets go.
    const Vec2 over = onScreen(game->getFruits().front());
    touchBegin(1, onScreen(knife));
    step();
    for (int i = 1; i <= 20; ++i) {
        // The knife's place is read anew for each move, so a move covers a share of what is left:
        // half of it at i = 10 and all of it at i = 20, which ends on the fruit.
        touchMove(1, onScreen(knife) + (over - onScreen(knife)) * (static_cast<float>(i) / 20));
        step();
    }
    touchEnd(1, over);
    seconds(2);
    EXPECT_NEAR(knife->getPositionX(), rest, 1) << "the knife went home to where its entry was going";
    EXPECT_NEAR(knife->getRotation(), -30, 0.5f);
    EXPECT_TRUE(dynamic_cast<GXLayer*>(knife)->isEnabled());

    // Taken and let go again, it keeps that place.
    stroke(game, over + Vec2(0, 40), over - Vec2(0, 40));
    EXPECT_NEAR(knife->getPositionX(), rest, 1);
}

}  // namespace
}  // namespace marevo

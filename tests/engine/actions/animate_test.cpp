/*
 * Plays frame animations on a sprite and asks after chosen numbers of steps which picture it
 * shows. The fixture cuts one texture into four pictures, shows the first and builds animations
 * from the rest, so a shown index of 0 means the original picture and 1 to 3 an animation frame.
 * With frames of 0.1, 0.2 and 0.1 s and sixty steps a second, the pictures change at steps 6 and
 * 18 and a loop is over at step 24. The last two tests cover a node that is no sprite, and the
 * instant flips.
 */
#include "engine/actions/animate.h"

#include <gmock/gmock.h>

#include "action_fixture.h"
#include "engine/actions/basic_actions.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"

namespace marevo {
namespace {

/// A sprite showing the first of four pictures side by side in one texture; the other three make the animation.
class FramePictures : public test::ActionTest {
protected:
    void SetUp() override {
        // The base goes first here and last in TearDown, so the scene exists for as long as the
        // sprite is in use.
        ActionTest::SetUp();
        texture = Texture::create(test::solidImage(40, 10, {255, 0, 0, 255}));
        ASSERT_NE(texture, nullptr);
        // The 40 by 10 image is cut at x = 0, 10, 20 and 30. It is one plain colour, so the
        // pictures differ by their rectangle and not by their pixels.
        for (int i = 0; i < 4; ++i) pictures.emplace_back(SpriteFrame::create(texture, Rect(10 * i, 0, 10, 10)));
        sprite = Sprite::createWithSpriteFrame(pictures[0]);
        scene()->addChild(sprite);
    }
    void TearDown() override {
        // Members would otherwise be released after the base's TearDown, when the fixture object
        // is destroyed. Here the sprite, the frames and the texture are let go before it.
        sprite.reset();
        pictures.clear();
        texture.reset();
        ActionTest::TearDown();
    }

    /// Three frames of one, two and one units of 0.1 s: 0.4 s a loop.
    FrameAnimation* animation(unsigned loops, bool restore) {
        FrameAnimation* made =
            FrameAnimation::create({AnimationFrame::create(pictures[1], 1), AnimationFrame::create(pictures[2], 2),
                                    AnimationFrame::create(pictures[3], 1)},
                                   0.1f, loops);
        made->setRestoreOriginalFrame(restore);
        return made;
    }
    /// Which picture the sprite shows, or -1.
    int shown() const {
        for (size_t i = 0; i < pictures.size(); ++i) {
            // Asks the sprite itself instead of remembering what was set, so the answer also
            // covers a restored frame.
            if (sprite->isFrameDisplayed(pictures[i])) return static_cast<int>(i);
        }
        return -1;
    }

    RefPtr<Texture> texture;
    std::vector<RefPtr<SpriteFrame>> pictures;
    RefPtr<Sprite> sprite;
};

// The checks sit on both sides of the changes: step 6 is 0.1 s and already shows picture 2, step
// 17 still shows it, and step 18 is 0.3 s and shows picture 3. At step 24 the action ends and
// picture 0 returns.
TEST_F(FramePictures, ShowsEachFrameForItsUnitsAndRestoresTheOriginal) {
    Animate* animate = run(Animate::create(animation(1, true)), sprite);
    EXPECT_NEAR(animate->getDuration(), 0.4f, 1e-6f);
    step();
    EXPECT_EQ(shown(), 1);
    step(5);  // 0.1 s
    EXPECT_EQ(shown(), 2);
    step(11);
    EXPECT_EQ(shown(), 2);
    step();  // 0.3 s
    EXPECT_EQ(shown(), 3);
    step(6);
    EXPECT_EQ(running(sprite), 0u);
    EXPECT_EQ(shown(), 0);
}

TEST_F(FramePictures, LoopsStartOverAndWithoutRestoreTheLastFrameStays) {
    run(Animate::create(animation(2, false)), sprite);
    // Step 23 is the last one of the first loop. Step 24 falls on the border, which must count as
    // the start of the second loop and show picture 1.
    step(23);
    EXPECT_EQ(shown(), 3);
    step();  // the second loop begins
    EXPECT_EQ(shown(), 1);
    step(24);
    EXPECT_EQ(running(sprite), 0u);
    EXPECT_EQ(shown(), 3);
}

// Backwards the order is 3, 2, 1 with the units kept, so picture 3 lasts to step 6 and step 7
// shows picture 2. Stopping there, in mid-run, must still bring back picture 0.
TEST_F(FramePictures, AReverseRunsTheFramesBackwardsAndAStopRestoresAtOnce) {
    const RefPtr<Animate> forward = Animate::create(animation(1, true));
    run(forward->reverse(), sprite);
    step();
    EXPECT_EQ(shown(), 3);
    step(6);
    EXPECT_EQ(shown(), 2);
    sprite->stopAllActions();
    EXPECT_EQ(shown(), 0);

    // Repeated forever, as a looping character is: it never ends and goes round the frames.
    run(RepeatForever::create(forward->clone()), sprite);
    // Five rounds of 24 steps and one more: the sixth round has just begun, so picture 1 is due.
    step(24 * 5 + 1);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(running(sprite), 1u);
}

TEST_F(FramePictures, ANodeThatIsNoSpriteIsNamedAndLeftAlone) {
    std::vector<std::string> errors;
    setLogSink([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) errors.push_back(text);
    });
    node->setName("plain");
    run(Animate::create(animation(1, true)));
    step(30);
    setLogSink({});
    // The 30 steps outlast the animation's 24, and a single message is expected for the whole run.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("plain"));
}

TEST_F(FramePictures, FlipsAndPlacesActOnTheSprite) {
    run(Sequence::create({FlipX::create(true), FlipY::create(true), Place::create(Vec2(3, 4))}), sprite);
    step();
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_TRUE(sprite->isFlippedY());
    EXPECT_EQ(sprite->getPosition(), Vec2(3, 4));
    // The reverse is run by itself, without its original: it sets the flip to the opposite of true
    // whatever came before.
    run(FlipX::create(true)->reverse(), sprite);
    step();
    EXPECT_FALSE(sprite->isFlippedX());
}

}  // namespace
}  // namespace marevo

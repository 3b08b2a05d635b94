/*
 * Sends simulated touches to framework buttons, advances time in counted steps and checks the
 * clicks, releases, sounds, scales and titles that result. The fixture installs a sound recorder
 * for the length of a test, and its button helper wires callbacks that raise two counters.
 * Animations are read at the exact step where a beat of six steps ends, so a step added or moved
 * changes the scale a test expects.
 */
#include "framework/nodes/gx_button.h"
#include "framework/framework_stage.h"
#include "framework/nodes/gx_effects.h"

#include "engine/nodes/label.h"
#include "engine/scene/scene.h"
#include "support/error_log.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

constexpr Vec2 kAt{400, 300};
constexpr int kSecond = 60;  // steps

// Hears the sounds that framework nodes play and stop.
class HeardSounds final : public GXEffectPlayer {
public:
    // Keeps the key alone. The same id goes back for each sound, so entries in stopped cannot tell
    // two sounds apart.
    int playEffect(const std::string& key, bool, float) override {
        played.push_back(key);
        return 7;
    }
    void stopEffect(unsigned id) override { stopped.push_back(id); }
    std::vector<std::string> played;
    std::vector<unsigned> stopped;
};

class ButtonTest : public test::FrameworkStage {
protected:
    void SetUp() override {
        FrameworkStage::SetUp();
        picture("button.png", 100, 60, {255, 200, 0, 255});
        GXEffectPlayer::install(&_sounds);
    }
    // The recorder is a member of this fixture, so it is taken out before it dies; a pointer left
    // installed would dangle into the next test.
    void TearDown() override {
        GXEffectPlayer::install(nullptr);
        FrameworkStage::TearDown();
    }
    // Runs one step after adding the button, so a test starts with it already in the running
    // scene. The callbacks capture the fixture and must not outlive it.
    GXButton* button(int clickType, const char* sound = "Common:button") {
        GXButton* made = GXButton::create("button.png");
        made->setPosition(kAt);
        made->setClickAniType(clickType);
        made->setClickSoundName(sound);
        made->setOnClick([this](Node*, GXTouchEvent*) { ++_clicks; });
        made->setOnTouchEnded([this](Node*, GXTouchEvent*) { ++_ended; });
        scene()->addChild(made);
        step();
        return made;
    }

    HeardSounds _sounds;
    // The two differ when a tap is dropped or the finger strayed: the release is counted, the
    // click is not.
    int _clicks = 0, _ended = 0;
};

TEST_F(ButtonTest, ATapDuringTheClickBounceIsDroppedWithItsSound) {
    GXButton* tapped = button(GXButton::kClickBounce);
    tap(1, kAt);
    EXPECT_NE(tapped->getActionByTag(GXButton::kClickBounceTag), nullptr);
    step(6);
    EXPECT_FLOAT_EQ(tapped->getScaleX(), 1.2f) << "out at the end of the first beat";
    tap(1, kAt);
    EXPECT_EQ(_clicks, 1);
    EXPECT_THAT(_sounds.played, ::testing::ElementsAre("Common:button"));
    // 60 * 6 / 10 is 36 steps; with the 6 already run, 42 have passed since the first tap and the
    // bounce is over.
    step(kSecond * 6 / 10);
    EXPECT_FLOAT_EQ(tapped->getScaleX(), 1) << "home after six beats";
    tap(1, kAt);
    EXPECT_EQ(_clicks, 2);
    EXPECT_EQ(_sounds.played.size(), 2u);
    EXPECT_EQ(_ended, 3) << "every release is reported";
}

TEST_F(ButtonTest, ASquashFollowsTheFingerOutAndBackInAndOnlyANearReleaseClicks) {
    GXButton* pressed = button(GXButton::kClickSquash);
    EXPECT_TRUE(pressed->isMoveAble());
    touchBegin(1, kAt);
    step(6);
    EXPECT_FLOAT_EQ(pressed->getScaleX(), 1.1f);
    EXPECT_FLOAT_EQ(pressed->getScaleY(), 0.8f);
    touchMove(1, kAt + Vec2(0, 200));  // off the button
    EXPECT_NE(pressed->getActionByTag(GXButton::kReleaseTag), nullptr);
    // One step more than six beats, so the spring back has ended before the scale is read.
    step(kSecond * 6 / 10 + 1);
    EXPECT_FLOAT_EQ(pressed->getScaleY(), 1) << "sprung back";
    touchMove(1, kAt + Vec2(10, 0));  // back on it
    step(6);
    EXPECT_FLOAT_EQ(pressed->getScaleY(), 0.8f);
    // The release is only 10 units from where the touch began, but the earlier move of 200 has
    // already ruled out a click.
    touchEnd(1, kAt + Vec2(10, 0));
    EXPECT_EQ(_clicks, 0) << "the finger went too far on its way";
    EXPECT_EQ(_ended, 1);
    EXPECT_EQ(pressed->getPosition(), kAt) << "a button never moves";
    EXPECT_NE(pressed->getActionByTag(GXButton::kReleaseTag), nullptr);

    // Lets the release animation finish, so that the next touch starts from rest.
    step(kSecond);
    touchBegin(1, kAt);
    touchMove(1, kAt + Vec2(5, 5));
    touchEnd(1, kAt + Vec2(5, 5));
    EXPECT_EQ(_clicks, 1);
    EXPECT_THAT(_sounds.played, ::testing::ElementsAre("Common:button"));
}

TEST_F(ButtonTest, IdleAnimationsBeatAroundTheRestScaleAndTheJumpHops) {
    struct Case {
        int type;
        int steps;
        Vec2 scale;
    };
    const Case cases[] = {
        {GXButton::kIdlePulse, kSecond, {0.8f, 0.8f}},
        {GXButton::kIdleSquash, kSecond, {0.95f, 1}},
        {GXButton::kIdleBounce, 5 * kSecond + 6, {1.2f, 1.2f}},
        {GXButton::kIdleNone, kSecond, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        GXButton* idle = GXButton::create("button.png");
        // A rest scale other than 1 shows that the factors multiply it: the pulse must reach 2 *
        // 0.8 = 1.6, not 0.8.
        idle->setScale(2);
        idle->setNormalAniType(c.type);
        scene()->addChild(idle);
        step(c.steps);
        EXPECT_NEAR(idle->getScaleX(), 2 * c.scale.x, 1e-4);
        EXPECT_NEAR(idle->getScaleY(), 2 * c.scale.y, 1e-4);
        idle->removeFromParent();
    }
    GXButton* jumping = button(GXButton::kClickNone);
    jumping->playJumpAni();
    // Three beats into the jump the button stands 5 above its place.
    step(18);
    EXPECT_FLOAT_EQ(jumping->getPositionY(), kAt.y + 5);
}

TEST_F(ButtonTest, NewButtonsTakeTheClassDefaultsAndASilentButtonPlaysNothing) {
    GXButton::setDefaultClickAniType(GXButton::kClickBounce);
    GXButton::setDefaultClickSoundName("Common:pop");
    GXButton* made = GXButton::create("button.png");
    // Changed only after the button was made: it must keep the bounce and the pop it took at
    // creation.
    GXButton::setDefaultClickAniType(GXButton::kClickNone);
    GXButton::setDefaultClickSoundName("");
    EXPECT_EQ(made->getClickAniType(), GXButton::kClickBounce);
    EXPECT_EQ(made->getClickSoundName(), "Common:pop");
    EXPECT_EQ(GXButton::create("button.png")->getClickSoundName(), "");
    button(GXButton::kClickNone, "");
    tap(1, kAt);
    EXPECT_EQ(_clicks, 1);
    EXPECT_THAT(_sounds.played, ::testing::IsEmpty());
    test::ErrorLog log;
    EXPECT_EQ(GXButton::create("missing.png"), nullptr);
}

TEST_F(ButtonTest, TheTitleShowsOnlyATextAndSitsInTheMiddle) {
    GXButton* titled = button(GXButton::kClickNone);
    titled->setTitle("");
    ASSERT_NE(titled->getTitleControl(), nullptr);
    EXPECT_FALSE(titled->getTitleControl()->isVisible());
    titled->setTitle("Go");
    EXPECT_TRUE(titled->getTitleControl()->isVisible());
    EXPECT_EQ(titled->getTitleControl()->getString(), "Go");
    // Half of the 100 by 60 picture.
    EXPECT_EQ(titled->getTitleControl()->getPosition(), Vec2(50, 30));
    EXPECT_EQ(titled->getTitleControl()->getParent(), titled->getProtectedNode());
    Label* first = titled->getTitleControl();
    // A label exists already, so its font and colour may change but the text passed here does not
    // replace "Go".
    titled->setTitleSystemFont("Other", "Arial", 30, Color3{1, 2, 3});
    EXPECT_EQ(titled->getTitleControl(), first) << "a second label is never made";
    EXPECT_EQ(first->getString(), "Go");
    titled->setTitleColor(Color3{9, 8, 7});
    EXPECT_EQ(first->getTextColor(), (Color4{9, 8, 7, 255}));
    titled->setTitleFontSize(40);
    EXPECT_EQ(first->getSystemFontSize(), 40);
}

}  // namespace
}  // namespace marevo

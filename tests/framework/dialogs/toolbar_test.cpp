/*
 * These tests send back and menu keys and touches to toolbars and check which button is clicked,
 * which callback runs and what reaches the host. Key presses are limited by time, so the tests
 * move the clock with wait to get past the 800 ms window or stay inside it. The mute flags and the
 * back key switch are static and outlast a test, which is why the fixture resets them around each
 * one.
 */
#include "framework/dialogs/kp_toolbar.h"

#include "framework/dialogs/dialog_stage.h"
#include "framework/nodes/gx_button.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

using ::testing::ElementsAre;

class ToolbarTest : public test::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        picture("button/back.png", 100, 100, {0, 200, 0, 255});
        picture("button/close.png", 100, 100, {200, 0, 0, 255});
        picture(KPToolbar::kMusicOnFile, 90, 90, {0, 0, 255, 255});
        picture(KPToolbar::kMusicOffFile, 90, 90, {80, 80, 80, 255});
        GXUtils::setIsBGMusicMute(false);
        GXUtils::setIsEffectMute(false);
    }
    void TearDown() override {
        // One test switches the key off for all toolbars; without this reset, a failure midway
        // could leave it off for the tests that follow.
        KPToolbar::setBackKeyEnabled(true);
        DialogStage::TearDown();
    }
    KPToolbar* toolbar() {
        KPToolbar* made = KPToolbar::create([this](Node* node, GXTouchEvent*) { clicks.push_back(node->getTag()); });
        scene()->addChild(made);
        return made;
    }

    std::vector<int> clicks;
};

TEST_F(ToolbarTest, TheBackKeyClicksTheBackButtonOnceForPressesCloserThan800Ms) {
    // A toolbar below hears the same press after the top one, which has taken it.
    int backs = 0, below = 0;
    scene()->addChild(KPToolbar::createBackKey([&] { ++below; }));
    KPToolbar* bar = toolbar();
    // The close button is added first on purpose: the back button must win by its tag, not by its
    // place in the order.
    bar->addButton("button/close.png", 200, 600, KPToolbar::kTagClose, 1, nullptr, nullptr, 0, 0);
    bar->addButton("button/back.png", 80, 600, KPToolbar::kTagBack, 1, nullptr, nullptr, 0, 0);
    bar->setOnBackKey([&] { ++backs; });
    step();
    key(KeyCode::Back);
    EXPECT_THAT(clicks, ElementsAre(KPToolbar::kTagBack));
    EXPECT_EQ(backs, 1);
    // The second press comes 500 ms after the first and is dropped. The third comes 900 ms after
    // the second and 1400 ms after the first, so it counts whichever of them is measured from.
    wait(500);
    key(KeyCode::Back);
    EXPECT_EQ(clicks.size(), 1u);
    wait(900);
    key(KeyCode::Back);
    EXPECT_THAT(clicks, ElementsAre(KPToolbar::kTagBack, KPToolbar::kTagBack));
    EXPECT_EQ(backs, 2);
    // Even the dropped press is not passed on: the lower toolbar hears none of the three.
    EXPECT_EQ(below, 0);
}

TEST_F(ToolbarTest, TheBackKeySkipsAHiddenOrDisabledButtonButStillRunsItsCallback) {
    KPToolbar* bar = toolbar();
    GXButton* close = bar->addButton("button/close.png", 200, 600, KPToolbar::kTagClose, 1, nullptr, nullptr, 0, 0);
    int backs = 0;
    bar->setOnBackKey([&] { ++backs; });
    step();
    close->setVisible(false);
    key(KeyCode::Back);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(backs, 1);
    bar->setInvisibleBackKey(true);
    wait(1000);
    key(KeyCode::Back);
    EXPECT_THAT(clicks, ElementsAre(KPToolbar::kTagClose)) << "an invisible back key clicks a hidden button";
    // The button is now both hidden and disabled. The invisible back key overrides only the
    // hiding, so no click follows, while the callback runs for the third time.
    close->setEnabled(false, true);
    wait(1000);
    key(KeyCode::Back);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(backs, 3);
}

TEST_F(ToolbarTest, AHiddenToolbarHearsNoKeyAndASwitchedOffBackKeyIsNotTimed) {
    Node* holder = Node::create();
    scene()->addChild(holder);
    int backs = 0;
    KPToolbar* bar = KPToolbar::createBackKey([&] { ++backs; });
    holder->addChild(bar);
    step();
    // Only the parent is hidden; the toolbar's own flag is untouched, so its ancestors' visibility
    // has to count too.
    holder->setVisible(false);
    key(KeyCode::Back);
    key(KeyCode::Menu);
    EXPECT_EQ(backs, 0);
    EXPECT_TRUE(_host.callsOf(16).empty());

    holder->setVisible(true);
    KPToolbar::setBackKeyEnabled(false);
    key(KeyCode::Back);
    EXPECT_EQ(backs, 0);
    KPToolbar::setBackKeyEnabled(true);
    // There is no wait before this press. If an earlier one, sent while hidden or switched off,
    // had been timed, this one would fall within 800 ms and be dropped.
    key(KeyCode::Back);
    EXPECT_EQ(backs, 1) << "the press while switched off was not counted as the last one";

    // A toolbar with neither a button nor a callback does not take the press from the next one.
    KPToolbar* empty = KPToolbar::create({});
    holder->addChild(empty, 10);
    // Gets past the 800 ms since the counted press, so that only the empty toolbar above could
    // keep this one from the callback.
    wait(1000);
    key(KeyCode::Back);
    EXPECT_EQ(backs, 2);
}

TEST_F(ToolbarTest, TheMenuKeyAsksTheHostToQuitOncePer800Ms) {
    scene()->addChild(KPToolbar::create({}));
    step();
    key(KeyCode::Menu);
    // Presses fall at 0, 300 and 1200 ms. The second is dropped, and the third is 900 ms after it,
    // so it counts.
    wait(300);
    key(KeyCode::Menu);
    ASSERT_EQ(_host.callsOf(16).size(), 1u);
    EXPECT_EQ(_host.callsOf(16)[0].text, "");
    wait(900);
    key(KeyCode::Menu);
    EXPECT_EQ(_host.callsOf(16).size(), 2u);
    key(KeyCode::Enter);
    // Counts host calls of every kind, so it also shows that the enter key sent none.
    EXPECT_EQ(_host.calls().size(), 2u);
}

TEST_F(ToolbarTest, TheMusicButtonSwitchesMusicAndEffectsTogetherAndShowsItsState) {
    KPToolbar* bar = toolbar();
    GXButton* music =
        bar->addButton(KPToolbar::kMusicOnFile, 400, 400, KPToolbar::kTagMusic, 1, nullptr, nullptr, 0, 0);
    step();
    tap(1, Vec2(400, 400));
    EXPECT_TRUE(GXUtils::getIsBGMusicMute());
    EXPECT_TRUE(GXUtils::getIsEffectMute());
    EXPECT_EQ(music->getSpriteFileName(), KPToolbar::kMusicOffFile);
    step(60);
    tap(1, Vec2(400, 400));
    EXPECT_FALSE(GXUtils::getIsBGMusicMute());
    EXPECT_FALSE(GXUtils::getIsEffectMute());
    EXPECT_EQ(music->getSpriteFileName(), KPToolbar::kMusicOnFile);
    EXPECT_THAT(clicks, ElementsAre(KPToolbar::kTagMusic, KPToolbar::kTagMusic));

    picture("button/music_on.png", 90, 90, {0, 255, 0, 255});
    picture("button/music_off.png", 90, 90, {255, 0, 0, 255});
    bar->setMusicButtonFile("button/music_on.png", "button/music_off.png");
    // Setting the flag directly bypasses the button, so musicButtonStatus is called to bring the
    // picture in line. Effects are still on here, which shows that the picture follows the music
    // flag.
    GXUtils::setIsBGMusicMute(true);
    bar->musicButtonStatus();
    EXPECT_EQ(music->getSpriteFileName(), "button/music_off.png");
    GXUtils::setIsBGMusicMute(false);
}

}  // namespace
}  // namespace marevo

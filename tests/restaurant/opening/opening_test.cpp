/*
 * Plays the game's opening from the story to the title page and on to either the chef selection or
 * the restaurant. Two stored values decide the path: the setting that a chef was chosen, and the
 * save data's mark that the player comes back from the restaurant. Both are written before the
 * page is created, after which the tests advance frames and tap. The later tests take the title
 * page and the chef selection on their own, without the story before them.
 */
#include "restaurant/opening/home_page.h"
#include "restaurant/opening/p080.h"
#include "restaurant/opening/p110.h"
#include "restaurant/opening/tool_bar_and_dialog.h"

#include "core/game_save_data.h"
#include "core/page_stage.h"
#include "engine/io/settings.h"
#include "framework/dialogs/kp_modal_dialog.h"
#include "framework/dialogs/kp_toolbar.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_button.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "restaurant/people/chef.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

// Opens `P080` in a chosen starting state and waits for its stages. Times follow from the step
// count at sixty to the second.
class OpeningTest : public test::PageStage {
protected:
    void SetUp() override {
        PageStage::SetUp();
        // The story is long and nothing here reads pixels: the frames are built, not drawn.
        Director::instance().setRasterizing(false);
        GameSaveData::getInstance()->init();
        GameSaveData::getInstance()->setIsP000BackP080(false);
    }
    void TearDown() override {
        // The save data outlives the page, and a mark left set would make the next opening skip
        // its story.
        GameSaveData::getInstance()->setIsP000BackP080(false);
        Director::instance().setRasterizing(true);
        PageStage::TearDown();
    }
    // The setting is written first so that the page finds it when it is created. Passing false
    // stands for a first run, where the story cannot be skipped; the two steps let the page take
    // its place in the scene.
    P080* open(bool chefChosen) {
        Settings::instance().setBool(P080::kFirstSelectRoleKey, chefChosen);
        auto* page = static_cast<P080*>(P080::createSceneNode(nullptr));
        scene()->addChild(page);
        step(2);
        return page;
    }
    static Vec2 centreOf(Node* node) { return GXBase::convertToGXBase(node)->getContentRectInWorld().center(); }
    // Until the title page's button has come in and can be pressed.
    int untilTitle(P080* page) {
        // Both conditions are needed: the story counts as ended as soon as it is skipped, while
        // the title page may still be fading in. The limit is 2400 steps, or 40 seconds, and the
        // callers take a result above 0 as success.
        return stepUntil([page] { return page->isStoryEnded() && page->getHomePage()->getOpacity() == 255; }, 2400);
    }
    // Going to the restaurant shows as an entry in the list of built test pages. Number and datum
    // must both match, so another page, or the island opened with other data, does not count.
    bool builtIsland() const {
        for (const test::Built& built : test::TestPage::built)
            if (built.number == kGameNumberIsland && built.datum == P080::kRestaurantDatum) return true;
        return false;
    }
};

TEST_F(OpeningTest, OnTheFirstRunTheStoryPlaysToItsEndAndTheTitleLeadsToTheChefSelection) {
    P080* page = open(false);
    const Vec2 middle(681, 384);
    tap(1, middle);
    step(40);
    EXPECT_FALSE(page->getBeginButton()->isVisible()) << "no skipping before a chef was chosen";
    // Ten more seconds pass without an end, which shows that the early tap did not shorten the
    // story.
    step(600);
    EXPECT_FALSE(page->isStoryEnded()) << "the story runs its whole length";
    ASSERT_GT(untilTitle(page), 0);
    step(120);
    tap(1, centreOf(page->getHomePage()->getBeginButton()));
    EXPECT_EQ(stepUntil([page] { return page->getChefSelection()->isVisible(); }, 120) > 0, true);
    step(200);
    // With no chef chosen, the title's button has to stop at the selection, even after it has been
    // up for a while.
    EXPECT_FALSE(builtIsland()) << "the restaurant waits for a chef";
}

TEST_F(OpeningTest, LaterRunsShowTheSkipButtonOnATapAndEndTheStoryWithIt) {
    P080* page = open(true);
    GXSprite* skip = page->getBeginButton();
    // A spot on the story rather than on the skip button. Taps here only show and hide the button:
    // shown, hidden, and shown again before it is pressed.
    const Vec2 background(300, 300);
    tap(1, background);
    step(40);
    EXPECT_TRUE(skip->isVisible());
    tap(1, background);
    step(40);
    EXPECT_FALSE(skip->isVisible()) << "a second tap on the story hides it again";
    tap(1, background);
    step(40);
    tap(1, centreOf(skip));
    step(2);
    EXPECT_TRUE(page->isStoryEnded());
    // The story's own end comes later and changes nothing.
    ASSERT_GT(untilTitle(page), 0);
    KPToolbar* toolbar = page->getToolBar()->getToolbar();
    GXButton* music = toolbar->getButtonByTag(ToolBarAndDialog::kTagMusic);
    ASSERT_NE(music, nullptr);
    step(150);  // the toolbar comes 2.5 s after the story
    // The toolbar slides in, and reaching the saved height within half a point means that it has
    // arrived.
    EXPECT_NEAR(music->getPositionY(), music->getSavedPosition().y, 0.5f);
    // The switch starts as a one-point placeholder and must show at the size of its music picture.
    const Size switchSize = music->getContentSize();
    EXPECT_GT(switchSize.width, 40);
    EXPECT_GT(switchSize.height, 40);
    step(120);
    tap(1, centreOf(page->getHomePage()->getBeginButton()));
    EXPECT_GT(stepUntil([this] { return builtIsland(); }, 600), 0) << "a chosen chef goes straight to the restaurant";
}

TEST_F(OpeningTest, ComingBackFromTheRestaurantStartsAtTheTitlePage) {
    // Has to be set before `open`, as the page chooses between story and title when it is set up.
    GameSaveData::getInstance()->setIsP000BackP080(true);
    P080* page = open(true);
    HomePage* home = page->getHomePage();
    EXPECT_FALSE(page->getSceneJson()->isVisible()) << "no story";
    EXPECT_TRUE(home->isVisible());
    EXPECT_EQ(home->getOpacity(), 255);
    EXPECT_FLOAT_EQ(home->getBg()->getScale(), HomePage::kBgStartScale);
    // The background is centred on the stage, half of 1363 by 768.
    EXPECT_EQ(home->getBg()->getPositionWorld(), Vec2(681.5f, 384));
    for (GXSkeletonAnimation* panel : page->getStorySkeletons()) EXPECT_FALSE(panel->isVisible());
    GXButton* music = page->getToolBar()->getToolbar()->getButtonByTag(ToolBarAndDialog::kTagMusic);
    // With the two steps taken by `open`, 142 steps are just under 2.4 seconds and the next 30
    // bring it to almost 2.9. The two checks therefore lie on either side of the toolbar's
    // arrival.
    step(140);
    EXPECT_LT(music->getPositionY(), music->getSavedPosition().y) << "still off the screen at 2.3 s";
    step(30);
    EXPECT_NEAR(music->getPositionY(), music->getSavedPosition().y, 0.5f);
}

// Runs the title page alone, with a counter in place of the page that would react. Two fingers
// press the button early, and the page's own later enabling must not make it usable a second time.
TEST_F(OpeningTest, TheTitlePageButtonWorksOnceEvenWhenTappedBeforeItIsEnabled) {
    HomePage* home = HomePage::createHomePage();
    int closed = 0;
    home->setCloseHomePageCallBack([&closed] { ++closed; });
    // Made opaque by hand, since no story page is there to fade it in.
    home->setOpacity(255);
    scene()->addChild(home);
    home->doShowAnimation2();
    step(20);
    tap(1, centreOf(home->getBeginButton()));
    tap(2, centreOf(home->getBeginButton()));
    step(600);  // past the moment the page enables itself
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(home->getBeginButton()->isEnabled()) << "nothing brings it back";
    tap(1, centreOf(home->getBeginButton()));
    step(200);
    EXPECT_EQ(closed, 1);
}

TEST_F(OpeningTest, TheInformationDialogOpensOnceAndItsCloseButtonGivesTheToolbarBack) {
    GameSaveData::getInstance()->setIsP000BackP080(true);
    P080* page = open(true);
    step(200);
    KPToolbar* toolbar = page->getToolBar()->getToolbar();
    GXButton* info = toolbar->getButtonByTag(ToolBarAndDialog::kTagInfo);
    ASSERT_NE(info, nullptr);
    tap(1, centreOf(info));
    step(60);
    // Counts the dialogs among the page's children afresh at each call, so the same lambda serves
    // for opening, for the refused second one and for closing.
    auto dialogs = [page] {
        int count = 0;
        for (Node* child : page->getChildren()) count += dynamic_cast<KPModalDialog*>(child) != nullptr;
        return count;
    };
    EXPECT_EQ(dialogs(), 1);
    EXPECT_FALSE(toolbar->isEnabled());
    // Called directly because the toolbar is disabled by now; the limit to one dialog has to hold
    // in `showInfoDialog()` itself.
    page->getToolBar()->showInfoDialog();
    EXPECT_EQ(dialogs(), 1) << "one at a time";
    key(KeyCode::Back);
    EXPECT_GT(stepUntil([&] { return dialogs() == 0; }, 120), 0) << "the back key closes it";
    EXPECT_TRUE(toolbar->isEnabled());
}

// Shows the chef selection without the pages before it and counts how often it closes.
class ChefSelectionTest : public OpeningTest {
protected:
    void SetUp() override {
        OpeningTest::SetUp();
        // Starts from the opposite of what the tests choose: the boy is stored and no choice is
        // recorded. Picking the girl then changes both values, so neither check can pass by
        // default.
        GameSaveData::getInstance()->setCurChefIsBoy(true);
        Settings::instance().setBool(P110::kFirstSelectRoleKey, false);
        _choice = P110::create();
        ASSERT_NE(_choice, nullptr);
        _choice->setIgnoreAnchorPointForPosition(false);
        _choice->setAnchorPoint(Vec2(0.5f, 0.5f));
        _choice->setPosition(Vec2(681.5f, 384));
        _choice->setCloseMcCallBack([this] { ++_closed; });
        scene()->addChild(_choice);
        step(2);
    }
    // A panel is lit when `bg_02` shows and `bg_01` does not; both visible at once counts as
    // unlit. A panel that is no `GXLayerJson` gives false.
    bool lit(GXLayer* panel) {
        auto* layout = dynamic_cast<GXLayerJson*>(panel);
        return layout && layout->getSubNode("bg_02")->isVisible() && !layout->getSubNode("bg_01")->isVisible();
    }
    P110* _choice = nullptr;
    int _closed = 0;
};

TEST_F(ChefSelectionTest, TouchingACardSelectsItsChefAndShowsOnlyItsOkButton) {
    EXPECT_FALSE(_choice->getBoyButton()->isVisible());
    EXPECT_FALSE(_choice->getGirlButton()->isVisible());
    tap(1, centreOf(_choice->getGirlPanel()));
    step(30);
    EXPECT_TRUE(_choice->getGirlButton()->isVisible());
    EXPECT_TRUE(lit(_choice->getGirlPanel()));
    EXPECT_EQ(_choice->getGirlPanel()->getTag(), P110::kSelected);
    EXPECT_EQ(_choice->getGirl()->getSkeleton()->getPlayingAnimationName(0), "aniHello");
    // Two seconds let the greeting run out. If it were still playing, the next tap could not show
    // whether it had been started again.
    step(120);
    tap(1, centreOf(_choice->getGirlPanel()));
    step(2);
    EXPECT_NE(_choice->getGirl()->getSkeleton()->getPlayingAnimationName(0), "aniHello") << "no second greeting";
    tap(1, centreOf(_choice->getBoyPanel()));
    step(30);
    EXPECT_TRUE(_choice->getBoyButton()->isVisible());
    EXPECT_FALSE(_choice->getGirlButton()->isVisible());
    EXPECT_TRUE(lit(_choice->getBoyPanel()));
    EXPECT_FALSE(lit(_choice->getGirlPanel()));
}

TEST_F(ChefSelectionTest, TheOkButtonStoresTheChoiceAndClosesTwoSecondsLater) {
    tap(1, centreOf(_choice->getGirlPanel()));
    step(40);
    tap(1, centreOf(_choice->getGirlButton()));
    EXPECT_TRUE(Settings::instance().getBool(P110::kFirstSelectRoleKey, false));
    EXPECT_FALSE(GameSaveData::getInstance()->getCurChefIsBoy());
    // The choice is stored at the tap, but closing waits: after 110 steps, about 1.8 seconds, the
    // callback has not run, and after 130, about 2.2, it has run once.
    step(110);
    EXPECT_EQ(_closed, 0);
    step(20);
    EXPECT_EQ(_closed, 1);
    tap(1, centreOf(_choice->getBoyPanel()));
    step(30);
    EXPECT_FALSE(_choice->getBoyButton()->isVisible()) << "nothing answers after the choice";
}

}  // namespace
}  // namespace marevo

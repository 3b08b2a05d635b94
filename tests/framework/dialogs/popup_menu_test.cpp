/*
 * These tests drive a popup menu through its public calls and through simulated touches and keys,
 * then look at where its buttons stand, whether they show and which tags its click handler
 * received. Both menu corners, a fixed button, auto close and item removal are covered. The
 * fixture builds the menu and collects the clicked tags in one list, which every menu made within
 * a test shares. Folding takes time, so the tests let half a second or more of steps pass after
 * opening or closing before they read final positions.
 */
#include "framework/dialogs/kp_popup_menu.h"

#include "framework/dialogs/dialog_stage.h"
#include "framework/nodes/gx_button.h"
#include "framework/nodes/gx_sprite.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

using ::testing::ElementsAre;

constexpr int kSecond = 60;  // steps
constexpr int kHome = KPToolbar::kTagHome;
constexpr int kCamera = 109;
constexpr int kRate = 111;
constexpr int kMoreGames = 125;
// The main button is 100 x 80: rows step 110 across and 90 up or down.
constexpr Vec2 kTopLeft{60, 708};
// The two corners lie in opposite quarters of the 1363 x 768 design area, so between them they
// cover both directions of each row: right and down from the first, left and up from this one.
constexpr Vec2 kBottomRight{1300, 60};

class PopupMenuTest : public test::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        picture("button/menu.png", 100, 80, {255, 150, 0, 255});
        // No call hands this file to the menu. The menu is given only button/menu.png and comes to
        // this name by itself, so renaming either picture breaks the toggle test.
        picture("button/menu_opened.png", 100, 80, {255, 80, 0, 255});
        for (const char* name : {"home", "music_on", "music_def_on", "music_def_off", "camera", "rate", "moregame"}) {
            picture(std::string("button/") + name + ".png", 90, 90, {0, 120, 255, 255});
        }
    }
    // Vertical buttons line up in the order they are added: music one step out, camera two, rate
    // three. The optional fixed button comes after them.
    KPPopupMenu* menu(Vec2 corner, bool withMoreGames = false) {
        KPPopupMenu* made =
            KPPopupMenu::create([this](Node* node, GXTouchEvent*) { clicks.push_back(node->getTag()); });
        made->setMainButton("button/menu.png", corner.x, corner.y, KPToolbar::kTagMenu, 1, nullptr, nullptr, 100, 0);
        made->addHorizontalButton("button/home.png", kHome, 1, nullptr, nullptr, 0);
        made->addVerticalButton("button/music_on.png", KPToolbar::kTagMusic, 1, nullptr, nullptr, 0);
        made->addVerticalButton("button/camera.png", kCamera, 1, nullptr, nullptr, 0);
        made->addVerticalButton("button/rate.png", kRate, 1, nullptr, nullptr, 0);
        if (withMoreGames) made->setVerticalMoreGameButton("button/moregame.png", kMoreGames, 1, nullptr, nullptr, 0);
        scene()->addChild(made);
        step();
        return made;
    }
    // The tag must belong to a button the menu holds, because the result is dereferenced
    // unchecked.
    Vec2 where(KPPopupMenu* menu, int tag) { return menu->getButtonByTag(tag)->getPosition(); }
    bool shows(KPPopupMenu* menu, int tag) { return menu->getButtonByTag(tag)->isVisible(); }

    std::vector<int> clicks;
};

TEST_F(PopupMenuTest, RowsFoldOutTowardTheMiddleOneStepApart) {
    KPPopupMenu* topLeft = menu(kTopLeft);
    EXPECT_FALSE(shows(topLeft, kHome));
    EXPECT_EQ(where(topLeft, kCamera), kTopLeft) << "folded under the main button";
    topLeft->openMenu(false);
    step(kSecond / 2);
    // 110 is the main button's width of 100 plus a space of 10; the vertical 90 is its height of
    // 80 plus the same 10.
    EXPECT_EQ(where(topLeft, kHome), kTopLeft + Vec2(110, 0));
    EXPECT_EQ(where(topLeft, KPToolbar::kTagMusic), kTopLeft + Vec2(0, -90));
    EXPECT_EQ(where(topLeft, kCamera), kTopLeft + Vec2(0, -180));
    EXPECT_EQ(where(topLeft, kRate), kTopLeft + Vec2(0, -270));
    EXPECT_TRUE(shows(topLeft, kRate));
    EXPECT_TRUE(clicks.empty()) << "no notification asked";

    KPPopupMenu* bottomRight = menu(kBottomRight);
    bottomRight->setButtonSpace(20);
    // The list replaces the adding order and leaves music out, so camera moves up from the second
    // place to the first.
    bottomRight->setVerticalButtonTags({kCamera, 999, kRate});  // 999 has no button
    bottomRight->openMenu(true);
    step(kSecond / 2);
    EXPECT_EQ(where(bottomRight, kHome), kBottomRight + Vec2(-120, 0));
    EXPECT_EQ(where(bottomRight, kCamera), kBottomRight + Vec2(0, 100));
    // With a space of 20 a vertical step is 80 + 20 = 100. Rate stands at two steps, 200; had 999
    // kept a place, it would be at 300.
    EXPECT_EQ(where(bottomRight, kRate), kBottomRight + Vec2(0, 200)) << "no gap for the missing button";
    EXPECT_THAT(clicks, ElementsAre(KPToolbar::kTagMenu));
}

TEST_F(PopupMenuTest, AFixedButtonWaitsBesideTheMainButtonAndTheOthersHideUnderIt) {
    KPPopupMenu* fixed = menu(kTopLeft, true);
    EXPECT_EQ(where(fixed, kMoreGames), kTopLeft + Vec2(0, -90)) << "first of the fixed list: one step";
    EXPECT_TRUE(shows(fixed, kMoreGames));
    EXPECT_FALSE(shows(fixed, kCamera));
    const int mainZ = fixed->getButtonByTag(KPToolbar::kTagMenu)->getLocalZOrder();
    EXPECT_EQ(fixed->getButtonByTag(KPToolbar::kTagMusic)->getLocalZOrder(), mainZ - 1);
    // Each button lies one layer deeper than the one before: music at -1, then two more vertical
    // buttons, then the fixed one at -4. That order keeps the folded buttons under the main one.
    EXPECT_EQ(fixed->getButtonByTag(kMoreGames)->getLocalZOrder(), mainZ - 4);

    fixed->openMenu(false);
    step(kSecond / 2);
    // Three ordinary buttons come first, so the fixed one travels from one step to four: 4 x 90 =
    // 360.
    EXPECT_EQ(where(fixed, kMoreGames), kTopLeft + Vec2(0, -360)) << "last of the open row";
    fixed->closeMenu(false, false);
    step(kSecond / 2);
    EXPECT_EQ(where(fixed, kMoreGames), kTopLeft + Vec2(0, -90));
    EXPECT_FALSE(shows(fixed, kCamera));
    EXPECT_EQ(where(fixed, kCamera), kTopLeft);

    // A closed menu moved by hand: a plain close does nothing, a forced one puts everything back at once.
    fixed->getButtonByTag(kCamera)->setPosition(Vec2(500, 500));
    fixed->closeMenu(false, false);
    EXPECT_EQ(where(fixed, kCamera), Vec2(500, 500));
    fixed->closeMenu(false, true);
    EXPECT_EQ(where(fixed, kCamera), kTopLeft);
    EXPECT_FALSE(fixed->isOpened());
}

TEST_F(PopupMenuTest, TheMainButtonTogglesShowsItsOpenedPictureAndReportsItsClick) {
    KPPopupMenu* toggled = menu(kTopLeft);
    GXButton* main = toggled->getButtonByTag(KPToolbar::kTagMenu);
    tap(1, kTopLeft);
    EXPECT_TRUE(toggled->isOpened());
    EXPECT_EQ(main->getSpriteFileName(), "button/menu_opened.png");
    step(kSecond);
    // The camera button is second in the column, 2 x 90 = 180 below the main button. Clicking it
    // leaves the menu open, which is why the next tap on the main button closes it.
    tap(1, kTopLeft + Vec2(0, -180));
    EXPECT_THAT(clicks, ElementsAre(KPToolbar::kTagMenu, kCamera));
    step(kSecond);
    tap(1, kTopLeft);
    EXPECT_FALSE(toggled->isOpened());
    EXPECT_EQ(main->getSpriteFileName(), "button/menu.png");
    EXPECT_EQ(clicks.back(), KPToolbar::kTagMenu);
}

TEST_F(PopupMenuTest, AutoCloseFoldsTheMenuOnATouchElsewhereThatGoesOnBelow) {
    int below = 0;
    GXSprite* under = GXSprite::create("button/home.png");
    under->setPosition(Vec2(700, 400));
    under->setOnClick([&](Node*, GXTouchEvent*) { ++below; });
    // Added before the menu, so it comes below it in the scene and counts the touches the menu
    // lets through.
    scene()->addChild(under);
    KPPopupMenu* closing = menu(kTopLeft);
    closing->openMenu(false);
    step(kSecond / 2);
    tap(1, Vec2(700, 400));
    EXPECT_TRUE(closing->isOpened()) << "auto close is off";
    EXPECT_EQ(below, 1);
    closing->setAutoCloseMenu(true);
    step(kSecond);
    tap(1, Vec2(700, 400));
    EXPECT_FALSE(closing->isOpened());
    EXPECT_EQ(below, 2);
    EXPECT_THAT(clicks, ElementsAre(KPToolbar::kTagMenu)) << "the close is notified";
}

TEST_F(PopupMenuTest, RemovingFromAnOpenMenuClosesItFirstAndTheBackKeyFindsAFoldedHomeButton) {
    KPPopupMenu* shrinking = menu(kTopLeft);
    shrinking->openMenu(false);
    step(kSecond / 2);
    shrinking->removeItem(kCamera);
    EXPECT_FALSE(shrinking->isOpened());
    EXPECT_THAT(clicks, ElementsAre(KPToolbar::kTagMenu)) << "the close is notified";
    // The count drops from 3 to 2 at once, although the camera node remains a child until the
    // folding is over.
    EXPECT_EQ(shrinking->getVerticalButtonCount(), 2);
    // Half a second is 30 steps. After 28 the node must still be there, and after 3 more, 31 in
    // all, it must be gone.
    step(kSecond / 2 - 2);
    EXPECT_NE(shrinking->getChildByTag(kCamera), nullptr);
    step(3);
    EXPECT_EQ(shrinking->getChildByTag(kCamera), nullptr) << "gone 0.5 s later";
    shrinking->removeItem(kRate);
    EXPECT_EQ(shrinking->getChildByTag(kRate), nullptr) << "a closed menu removes at once";

    EXPECT_FALSE(shows(shrinking, kHome));
    // The home button is folded and invisible here, yet the back key still clicks it. The earlier
    // removal of the rate button added no click, since the menu was already closed.
    key(KeyCode::Back);
    EXPECT_THAT(clicks, ElementsAre(KPToolbar::kTagMenu, kHome));
}

}  // namespace
}  // namespace marevo

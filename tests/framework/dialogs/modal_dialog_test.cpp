/*
 * Puts a KPModalDialog around one panel picture on a white scene and follows it through showing,
 * closing and removal. Callbacks add to the fixture's counters, while the panel's scale, its
 * visibility and captured pixels tell how far an animation has come. Time is counted in steps of
 * 1/60 s, which lets a test pin the end of an animation to a single step. Calls that depend on a
 * finished animation come after enough steps to complete it, and back-key presses are also kept
 * apart by wait().
 */
#include "framework/dialogs/kp_modal_dialog.h"

#include "engine/scene/layer.h"
#include "framework/dialogs/dialog_stage.h"
#include "framework/dialogs/kp_toolbar.h"
#include "framework/nodes/gx_button.h"
#include "framework/nodes/gx_sprite.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

constexpr Vec2 kCentre{681.5f, 384};
// Clear of the panel, which at scale 1 covers x 481.5 to 881.5 and y 234 to 534.
constexpr Vec2 kOutside{100, 100};
constexpr int kSecond = 60;  // steps

// Builds the dialog, its panel and an optional back button, and counts what they report.
class ModalDialogTest : public test::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        picture("panel.png", 400, 300, {255, 255, 255, 255});
        picture("button/back.png", 80, 80, {0, 200, 0, 255});
        // A white ground shows what the mask darkens.
        scene()->addChild(ColorLayer::create(Color4{255, 255, 255, 255}));
    }
    /// A panel at the window's centre at scale `scale`, in a dialog on the scene.
    KPModalDialog* dialog(float scale = 1, bool removeOnClose = false) {
        panel = GXSprite::create("panel.png");
        panel->setPosition(kCentre);
        panel->setScale(scale);
        panel->setOnClick([this](Node*, GXTouchEvent*) { ++panelClicks; });
        KPModalDialog* made = KPModalDialog::create(panel, removeOnClose);
        made->setOnDialogShown([this](KPModalDialog*) { ++shown; });
        made->setOnDialogClose([this](KPModalDialog*) {
            ++closed;
            // Noted inside the callback, because the closing animation hides the content later on.
            contentVisibleAtClose = panel->isVisible();
        });
        scene()->addChild(made);
        step();
        return made;
    }
    /// A back button on the panel whose click counts.
    GXButton* backButton() {
        GXButton* back = GXButton::create("button/back.png");
        back->setPosition(Vec2(360, 260));
        // The back key finds the button by this tag.
        back->setTag(KPToolbar::kTagBack);
        back->setOnClick([this](Node*, GXTouchEvent*) { ++backClicks; });
        panel->addChild(back);
        return back;
    }

    // Belongs to the dialog made last: a second dialog() call replaces it, while the counters
    // below run on.
    GXSprite* panel = nullptr;
    int shown = 0, closed = 0, panelClicks = 0, backClicks = 0;
    bool contentVisibleAtClose = false;
};

TEST_F(ModalDialogTest, APopShowsAfterFourTenthsAndAnEaseBackAfterHalfASecond) {
    KPModalDialog* popped = dialog(0.8f);
    EXPECT_FALSE(popped->isShowing());
    EXPECT_FALSE(panel->isEnabled()) << "disabled until shown";
    popped->show(kKPModalDialogPop);
    EXPECT_TRUE(popped->isShowing());
    // 0.8 * 0.5 = 0.4; twelve steps later it is 0.8 * 1.2 = 0.96.
    EXPECT_FLOAT_EQ(panel->getScaleX(), 0.4f) << "from half the saved scale";
    step(12);
    EXPECT_NEAR(panel->getScaleX(), 0.96f, 1e-4) << "1.2 of the saved scale after 0.2 s";
    // Brings the count to 23 steps, one short of 0.4 s; the 24th reports the dialog shown.
    step(11);
    EXPECT_EQ(shown, 0);
    step();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(popped->isShown());
    EXPECT_FLOAT_EQ(panel->getScaleX(), 0.8f);
    step(kSecond);
    // The callback comes once for a show, not again on later steps.
    EXPECT_EQ(shown, 1);

    KPModalDialog* eased = dialog();
    eased->show(kKPModalDialogEaseBack);
    // The counter goes on from the first dialog, so 1 still means this one isn't shown; step 30,
    // at 0.5 s, makes it 2.
    step(29);
    EXPECT_EQ(shown, 1);
    step();
    EXPECT_EQ(shown, 2);
}

TEST_F(ModalDialogTest, TheMaskFadesInOverTheWholeWindowWhereverTheDialogStands) {
    KPModalDialog* masked = dialog();
    // Moves the dialog and its panel off centre, while the mask must still reach the corners of
    // the window.
    masked->setPosition(Vec2(200, -50));
    masked->show(kKPModalDialogPop);
    step(kSecond / 2 + 1);
    Image screen = capture();
    // 150 of black over white: 255 * 105 / 255.
    for (Vec2 corner : {Vec2(2, 2), Vec2(1360, 765), Vec2(2, 765), Vec2(1360, 2)}) {
        EXPECT_NEAR(at(screen, corner)[0], 105, 2) << corner.x << "," << corner.y;
    }
    EXPECT_EQ(at(screen, kCentre + Vec2(200, -50))[0], 255) << "the panel is drawn over the mask";
    masked->close(-1);
    // The close has to finish first, since a show is ignored while the dialog is still showing.
    step(kSecond);
    masked->show(kKPModalDialogPop);
    step(kSecond);
    screen = capture();
    EXPECT_NEAR(at(screen, Vec2(2, 2))[0], 105, 2) << "a second show covers the window too";
    EXPECT_NEAR(at(screen, Vec2(1360, 765))[0], 105, 2);
}

TEST_F(ModalDialogTest, CloseCallsBackFirstAndRunsTheAnimationOfItsType) {
    KPModalDialog* shownTwice = dialog(1, true);
    shownTwice->show(kKPModalDialogEaseBack);
    step(kSecond);
    shownTwice->show(kKPModalDialogPop);  // ignored, the type too
    // -1 names no type, so the close follows the show that took effect: ease-back, not the ignored
    // pop.
    EXPECT_TRUE(shownTwice->close(-1));
    // Counted before a single step has run, so the callback comes from within close() itself.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(contentVisibleAtClose);
    EXPECT_FALSE(shownTwice->close(-1)) << "a close under way is not begun again";
    EXPECT_EQ(closed, 1);
    step(kSecond / 2);
    // A pop close would end at 0.1, so 0.5 also proves that the ignored show left the type alone.
    EXPECT_NEAR(panel->getScaleX(), 0.5f, 1e-4) << "the ease-back close";
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(shownTwice->isShowing());
    // 30 + 7 = 37 steps, just past the 36 that make 0.6 s. Six more reach 43, past the 42 of 0.7
    // s.
    step(kSecond / 10 + 1);
    EXPECT_FALSE(shownTwice->isShowing()) << "hidden after 0.6 s";
    EXPECT_NE(shownTwice->getParent(), nullptr);
    // Keeps the dialog alive past its removal, so its parent can still be read.
    const RefPtr<Node> watched(shownTwice);
    step(kSecond / 10);
    EXPECT_EQ(watched->getParent(), nullptr) << "removed after 0.7 s";
}

TEST_F(ModalDialogTest, ACloseOfAnotherTypeRunsThatTypesAnimation) {
    KPModalDialog* eased = dialog();
    eased->show(kKPModalDialogEaseBack);
    step(kSecond);
    eased->close(kKPModalDialogPop);
    // The pop close first swells the panel to 1.3 at 0.2 s, then shrinks it to 0.1 and hides it at
    // 0.4 s.
    step(12);
    EXPECT_NEAR(panel->getScaleX(), 1.3f, 1e-4);
    step(12);
    EXPECT_NEAR(panel->getScaleX(), 0.1f, 1e-4);
    EXPECT_FALSE(panel->isVisible());
    step(kSecond);
    EXPECT_FALSE(eased->isShowing());
    EXPECT_NE(eased->getParent(), nullptr) << "kept when not removed on close";
    eased->show(kKPModalDialogPop);
    EXPECT_TRUE(panel->isEnabled()) << "a second show enables the content again";
    step(kSecond);
    // One for each show: a dialog that was closed but kept can be used again.
    EXPECT_EQ(shown, 2);
}

TEST_F(ModalDialogTest, TheBackKeyClicksTheContentsBackButtonOrClosesWithTheShowType) {
    KPModalDialog* asked = dialog();
    GXButton* back = backButton();
    asked->show(kKPModalDialogPop);
    step(kSecond);
    key(KeyCode::Back);
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(closed, 0) << "the button's handler decides";
    // A back button that is disabled, or hidden as further down, still claims the key: it isn't
    // clicked, but the dialog doesn't close either.
    back->setEnabled(false, true);
    // Presses are timed process-wide with a spacing of 800 ms, so each new one waits 1000 ms to
    // count on its own.
    wait(1000);
    key(KeyCode::Back);
    back->setEnabled(true, true);
    back->setVisible(false);
    wait(1000);
    key(KeyCode::Back);
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(closed, 0);

    // Only without a back button does the key close the dialog itself.
    back->removeFromParent();
    wait(1000);
    key(KeyCode::Back);
    EXPECT_EQ(closed, 1);
    step(12);
    EXPECT_NEAR(panel->getScaleX(), 1.3f, 1e-4) << "closed with the pop of its show";
    step(kSecond);
    wait(1000);
    key(KeyCode::Back);
    EXPECT_EQ(closed, 1) << "a hidden dialog hears no key";
}

TEST_F(ModalDialogTest, TheMaskSwallowsOutsideTouchesAndCanCloseOnThem) {
    int below = 0;
    GXSprite* under = GXSprite::create("panel.png");
    // This sprite reaches x 300 at most, so it doesn't touch the panel, which begins at 481.5.
    under->setPosition(kOutside);
    under->setOnClick([&](Node*, GXTouchEvent*) { ++below; });
    scene()->addChild(under);
    KPModalDialog* modal = dialog();
    modal->show(kKPModalDialogPop);
    step(kSecond);
    tap(1, kOutside);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(closed, 0);
    tap(1, kCentre);
    EXPECT_EQ(panelClicks, 1);

    int outside = 0;
    modal->setOnClickOutside([&](Node*, GXTouchEvent*) { ++outside; });
    tap(1, kOutside);
    // The callback alone doesn't close the dialog: closed is still 0 further down, until a tap
    // outside comes with setClickOutsideClose on.
    EXPECT_EQ(outside, 1);
    modal->setClickOutsideClose(true);
    // A tap on the panel isn't an outside one, even with closing on outside clicks turned on.
    tap(1, kCentre);
    EXPECT_EQ(closed, 0);
    tap(1, kOutside);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(below, 0);
    // Lets the closing animation end; the same tap then reaches the sprite below for the first
    // time.
    step(kSecond);
    tap(1, kOutside);
    EXPECT_EQ(below, 1) << "a hidden dialog lets touches through";
}

}  // namespace
}  // namespace marevo

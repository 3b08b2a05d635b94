/*
 * These tests show a picture, or a capture of the scene, in a snapshot panel and check the layout
 * of frame, picture and buttons, the flash delay, and the ways of closing. The panel is built with
 * its buttons first, enters the scene with a step, and is then filled by snapShow, which sizes the
 * frame from the picture's shape. Most expectations are worked out from measured boxes instead of
 * fixed coordinates, so they follow the panel's own scale. Clicks are recorded by tag in the
 * fixture's list.
 */
#include "framework/dialogs/kp_snapshot_layer.h"

#include "engine/render/texture.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "framework/dialogs/dialog_stage.h"
#include "framework/dialogs/kp_toolbar.h"
#include "framework/nodes/gx_button.h"
#include "support/error_log.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

using ::testing::ElementsAre;

constexpr int kSecond = 60;  // steps
constexpr int kFacebook = 104, kEmail = 102, kPhotos = 110;

class SnapshotLayerTest : public test::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // The size matters: offsets inside the frame are given in this picture's pixels and
        // stretched by frame width / 1000 and frame height / 700.
        picture(KPSnapshotLayer::kBackgroundFile, 1000, 700, {250, 240, 220, 255});
        picture(KPSnapshotLayer::kFlashFile, 4, 4, {255, 255, 255, 255});
        // Same shape as the design area, so a frame as high as the screen would be exactly as wide
        // as it before the 20 units are taken off.
        picture("photo.png", 1363, 768, {40, 160, 60, 255});
        picture("button/snapshot/close.png", 80, 80, {220, 40, 40, 255});
        picture("button/snapshot/share.png", 120, 100, {40, 90, 220, 255});
        picture("button/snapshot/share_selected.png", 120, 100, {20, 45, 110, 255});
    }
    // Leaves the first step to the caller, because some tests still change the panel before it
    // runs in the scene.
    KPSnapshotLayer* panel(std::vector<int> shareTags) {
        KPSnapshotLayer* made =
            KPSnapshotLayer::create([this](Node* node, GXTouchEvent*) { clicks.push_back(node->getTag()); });
        made->addButton("button/snapshot/close.png", KPToolbar::kTagClose, 1, 0, 0, nullptr, nullptr, 0);
        for (int tag : shareTags) made->addButton("button/snapshot/share.png", tag, 1, 0, 0, "_", "selected", 0);
        scene()->addChild(made, 9000);
        return made;
    }
    // Null when no child has the tag or the child is not a GXButton.
    GXButton* button(KPSnapshotLayer* panel, int tag) { return dynamic_cast<GXButton*>(panel->getChildByTag(tag)); }
    // World boxes, since the panel may be scaled.
    static Rect box(Node* node) { return GXUtils::calculateAABBInWorld(node); }
    // Finds the frame as the first sprite child at local z order 0, and gives an empty box if
    // there is none. Another sprite placed earlier at that order would be measured instead.
    Rect frame(KPSnapshotLayer* panel) {
        for (Node* child : panel->getChildren()) {
            if (child->getLocalZOrder() == 0 && dynamic_cast<Sprite*>(child)) return box(child);
        }
        return {};
    }

    std::vector<int> clicks;
};

TEST_F(SnapshotLayerTest, ThreeShareButtonsShareThePicturesWidthOnOneLine) {
    KPSnapshotLayer* shown = panel({kFacebook, kEmail, kPhotos});
    step();
    shown->snapShow("photo.png", false);
    step();
    ASSERT_TRUE(shown->isVisible());
    const Rect b = frame(shown);
    EXPECT_FLOAT_EQ(b.size.height, 768) << "the frame fills the visible height";
    EXPECT_NEAR(b.size.width, 1363 - 20, 0.01) << "20 narrower than the picture's shape";
    const Rect p = box(shown->getSnapshotSprite());
    EXPECT_NEAR(p.size.height, 768 * 0.775f, 0.01);
    EXPECT_NEAR(p.center().x, 681.5f, 0.01);

    const Rect close = box(button(shown, KPToolbar::kTagClose));
    // The frame is stretched unevenly: sx is 1343 / 1000 = 1.343 and sy is 768 / 700, about 1.097.
    // The close button's centre is therefore about 88.6 in from the right edge and 46.1 down from
    // the top.
    const float sx = b.size.width / 1000, sy = b.size.height / 700;
    EXPECT_NEAR(close.center().x, b.maxX() - 66 * sx, 0.01);
    EXPECT_NEAR(close.center().y, b.maxY() - 42 * sy, 0.01);

    std::vector<Rect> shares;
    for (int tag : {kFacebook, kEmail, kPhotos}) shares.push_back(box(button(shown, tag)));
    // Three buttons leave four gaps, two between them and one at each end, and all must equal this
    // first one.
    const float gap = shares[0].minX() - p.minX();
    EXPECT_GT(gap, 0);
    EXPECT_NEAR(shares[1].minX() - shares[0].maxX(), gap, 0.01);
    EXPECT_NEAR(shares[2].minX() - shares[1].maxX(), gap, 0.01);
    EXPECT_NEAR(p.maxX() - shares[2].maxX(), gap, 0.01);
    const float line = p.minY() - (p.minY() - (b.minY() + 34 * sy)) / 2;
    for (const Rect& share : shares) EXPECT_NEAR(share.center().y, line, 0.01);
    EXPECT_FLOAT_EQ(shown->getScale(), 1);
}

TEST_F(SnapshotLayerTest, ALonelyShareButtonSitsAtThePicturesRightEdge) {
    KPSnapshotLayer* shown = panel({kPhotos});
    step();
    shown->snapShow("photo.png", false);
    const Rect p = box(shown->getSnapshotSprite());
    EXPECT_NEAR(box(button(shown, kPhotos)).maxX(), p.maxX() - 20, 0.01);
}

TEST_F(SnapshotLayerTest, AFrameTooWideAndTooHighShrinksThePanelByTheWidth) {
    KPSnapshotLayer* shown = panel({kPhotos});
    // The frame becomes 768 x 1.2 = 921.6 high and 1.2 x 1363 - 20 = 1615.6 wide, so it exceeds
    // the screen both ways. Fitting the width gives a scale of about 0.844, fitting the height
    // 0.833; the expected one is the width's.
    shown->setScaleToHeight(768.0f / 700 * 1.2f);
    step();
    shown->snapShow("photo.png", false);
    const float wide = 700 * (768.0f / 700 * 1.2f) * 1363 / 768 - 20;
    EXPECT_NEAR(shown->getScale(), 1363 / wide, 1e-4);
}

TEST_F(SnapshotLayerTest, APortraitFrameFillsTheWidthWithTheCloseButtonInItsCorner) {
    // The view outlives the test, so this change has to be undone at the end. The checks in
    // between are EXPECTs, which carry on after a failure; an ASSERT there could skip the
    // restoring line and upset later tests.
    Director::instance().getView()->setDesignResolutionSize(Size(768, 1363), ResolutionPolicy::NoBorder);
    KPSnapshotLayer* shown = panel({kPhotos});
    step();
    picture("tall.png", 600, 900, {40, 160, 60, 255});
    shown->snapShow("tall.png", false);
    // In the panel's own space: the frame is higher than the visible area, so the panel is shrunk to fit.
    Rect b;
    for (Node* child : shown->getChildren()) {
        if (child->getLocalZOrder() == 0 && dynamic_cast<Sprite*>(child)) b = child->getBoundingBox();
    }
    const Size visible = Director::instance().getVisibleSize();
    EXPECT_NEAR(b.size.width, visible.width, 0.01);
    // The height follows from the 600 x 900 picture: one and a half times the visible width, less
    // 15.
    EXPECT_NEAR(b.size.height, visible.width * 900 / 600 - 15, 0.01);
    EXPECT_NEAR(shown->getScale(), visible.height / b.size.height, 1e-4);
    const Rect close = button(shown, KPToolbar::kTagClose)->getBoundingBox();
    EXPECT_NEAR(close.maxX(), b.maxX() - 5, 0.01);
    EXPECT_NEAR(close.maxY(), b.maxY(), 0.01);
    Director::instance().getView()->setDesignResolutionSize(kDesignSize, ResolutionPolicy::NoBorder);
}

TEST_F(SnapshotLayerTest, TheFlashHoldsTheButtonsBackForAlmostAHalfSecondOfCapturedScene) {
    // A plain colour behind everything makes the captured photo recognisable: its red of 200 and
    // green of 30 match neither the frame's background nor the white flash.
    scene()->addChild(ColorLayer::create(Color4{200, 30, 30, 255}), -1);
    KPSnapshotLayer* shown = panel({kFacebook, kEmail, kPhotos});
    step();
    shown->snapShow(scene(), true, false);
    Texture* photo = shown->getSnapshotSprite()->getTexture();
    EXPECT_EQ(photo->pixelsWide(), 1363);
    EXPECT_EQ(photo->pixelsHigh(), 768);
    // The layout is already final while the buttons are hidden, so the place measured here serves
    // for both taps.
    const Vec2 share = box(button(shown, kEmail)).center();
    // 30 steps are not yet enough and 6 more are, so the buttons must return between 0.5 and 0.6
    // s.
    step(kSecond / 2);
    tap(1, share);
    EXPECT_TRUE(clicks.empty()) << "still hidden and disabled";
    step(kSecond / 10);
    EXPECT_TRUE(button(shown, kEmail)->isVisible());
    tap(1, share);
    EXPECT_THAT(clicks, ElementsAre(kEmail));
    // The captured scene shows in the frame.
    const Image screen = capture();
    EXPECT_EQ(at(screen, box(shown->getSnapshotSprite()).center())[0], 200);
    EXPECT_EQ(at(screen, box(shown->getSnapshotSprite()).center())[1], 30);
}

TEST_F(SnapshotLayerTest, TheCloseButtonAndTheBackKeyHideThePanelAndReportTheCloseOnce) {
    KPSnapshotLayer* shown = panel({kPhotos});
    step();
    shown->snapShow("photo.png", false);
    step();
    tap(1, box(button(shown, KPToolbar::kTagClose)).center());
    EXPECT_FALSE(shown->isVisible());
    EXPECT_THAT(clicks, ElementsAre(KPToolbar::kTagClose));
    key(KeyCode::Back);
    EXPECT_EQ(clicks.size(), 1u) << "a hidden panel hears no key";

    shown->snapShow("photo.png", false);
    step();
    // Toolbar back presses closer than 800 ms count once; a full second keeps this press clear of
    // the one sent to the hidden panel.
    wait(1000);
    key(KeyCode::Back);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_THAT(clicks, ElementsAre(KPToolbar::kTagClose, KPToolbar::kTagClose));
    EXPECT_FALSE(button(shown, kPhotos)->isEnabled());
}

TEST_F(SnapshotLayerTest, AButtonHiddenBeforeTheFirstEntryNeverShows) {
    KPSnapshotLayer* shown =
        KPSnapshotLayer::create([this](Node* node, GXTouchEvent*) { clicks.push_back(node->getTag()); });
    // Hidden before the panel has ever entered a scene, so this state has to be remembered as the
    // caller's choice, apart from the hiding the panel does itself.
    shown->addButton("button/snapshot/share.png", kFacebook, 1, 0, 0, nullptr, nullptr, 0)->setVisible(false);
    shown->addButton("button/snapshot/share.png", kEmail, 1, 0, 0, nullptr, nullptr, 0);
    scene()->addChild(shown);
    step();
    // The second round checks that hiding and showing again brings back only the button that was
    // visible before.
    for (int round = 0; round < 2; ++round) {
        shown->snapShow("photo.png", false);
        EXPECT_FALSE(button(shown, kFacebook)->isVisible());
        EXPECT_TRUE(button(shown, kEmail)->isVisible());
        shown->hide(false);
    }
}

TEST_F(SnapshotLayerTest, WithoutAPictureNothingIsShown) {
    KPSnapshotLayer* shown = panel({kPhotos});
    step();
    test::ErrorLog log;
    shown->show(nullptr, true);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(shown->getSnapshotSprite(), nullptr);
    // Counted before the missing file is tried, so the single error belongs to the null picture
    // alone.
    EXPECT_EQ(log.errors.size(), 1u);
    shown->snapShow("no_such_photo.png", false);
    EXPECT_FALSE(shown->isVisible());
    step(kSecond);
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace marevo

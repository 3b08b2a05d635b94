// The dialogs and menus with the baked pictures and layout of the pack, drawn and read back.
#include "framework/dialogs/dialog_stage.h"
#include "framework/dialogs/kp_popup_menu.h"
#include "framework/dialogs/kp_snapshot_layer.h"
#include "framework/dialogs/kp_snapshot_layer_json.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_button.h"
#include "framework/nodes/gx_sprite.h"

#include "engine/io/files.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "support/error_log.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

using ::testing::ElementsAre;

// Durations in seconds are multiplied by this to get the steps to take.
constexpr int kSecond = 60;  // steps
constexpr Vec2 kMenuCorner{60, 708};
constexpr const char* kDish = "game/k09_others/show_other/p010_001.png";
constexpr const char* kPanelLayout = "game/json/kp_snapshot.json";

// Runs the dialogs against the real asset folder, over a scene whose colours are known, so that
// single pixels of the captured screen can be checked.
class BakedPanelsTest : public test::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // The assets are listed ahead of the test's own folder; the tests load files of the pack
        // as well as pictures they make themselves.
        Files::instance().setSearchPaths({test::assetsFolder() + "/", _folder.path().string() + "/"});
        // A scene to photograph: a mint ground with a dish on it.
        scene()->addChild(ColorLayer::create(Color4{143, 224, 200, 255}), -10);
        Sprite* dish = Sprite::create(kDish);
        // A fatal failure in SetUp keeps the test body from running, so a missing picture is
        // reported here and not as a wrong pixel later.
        ASSERT_NE(dish, nullptr);
        dish->setPosition(Vec2(681.5f, 384));
        scene()->addChild(dish, -5);
    }
    // Compares red, green and blue each on its own and leaves alpha out. The subtraction is done
    // in int, so it can go below zero without wrapping: 173 against 143 passes at 30, 174 does
    // not.
    static bool near(std::array<uint8_t, 4> pixel, std::array<int, 3> rgb, int tolerance = 30) {
        for (int i = 0; i < 3; ++i) {
            if (std::abs(pixel[i] - rgb[i]) > tolerance) return false;
        }
        return true;
    }

    test::ErrorLog log;
    // What was clicked, in order, as tags or layout names; comparing the whole list also catches a
    // click reported twice.
    std::vector<std::string> clicked;
};

TEST_F(BakedPanelsTest, TheRestaurantsMenuOpensFromItsCornerWithEveryButtonDrawn) {
    KPPopupMenu* menu =
        KPPopupMenu::create([this](Node* node, GXTouchEvent*) { clicked.push_back(std::to_string(node->getTag())); });
    menu->setAutoCloseMenu(true);
    menu->setMainButton("button/menu.png", kMenuCorner.x, kMenuCorner.y, KPToolbar::kTagMenu, 1, nullptr, nullptr, 100,
                        0);
    menu->addHorizontalButton("button/home.png", KPToolbar::kTagHome, 1, nullptr, nullptr, 0);
    menu->addVerticalButton("button/music_on.png", KPToolbar::kTagMusic, 1, nullptr, nullptr, 0);
    menu->addVerticalButton("button/camera.png", 109, 1, nullptr, nullptr, 0);
    menu->addVerticalButton("button/rate.png", 111, 1, nullptr, nullptr, 0);
    menu->setVerticalMoreGameButton("button/moregame.png", 125, 1, nullptr, nullptr, 0);
    menu->setMusicButtonFile("button/music_on.png", "button/music_off.png");
    scene()->addChild(menu, 1000);
    step();
    Image closed = capture();
    keepShot(closed, "menu_closed");
    // Samples beside the button's centre. Design y runs upward and at() flips it: y 703 is row 768
    // - 1 - 703 = 64 of a picture 768 high.
    EXPECT_TRUE(near(at(closed, kMenuCorner + Vec2(-30, -5)), {255, 154, 60})) << "the orange main button";

    tap(1, kMenuCorner);
    // Gives the menu half a second to open before the button positions below are read and tapped.
    step(kSecond / 2);
    Image open = capture();
    keepShot(open, "menu_open");
    const GXButton* home = menu->getButtonByTag(KPToolbar::kTagHome);
    // The button's position serves as a screen point only because the menu was added to the scene
    // without being moved.
    EXPECT_TRUE(near(at(open, home->getPosition() + Vec2(-30, -5)), {88, 185, 87})) << "the green home disc";
    const GXButton* rate = menu->getButtonByTag(111);
    EXPECT_TRUE(near(at(open, rate->getPosition() + Vec2(-30, -5)), {255, 210, 63})) << "the yellow rate disc";
    // The test passes no such file name; the menu picks the opened picture itself.
    EXPECT_EQ(menu->getButtonByTag(KPToolbar::kTagMenu)->getSpriteFileName(), "button/menu_opened.png");

    tap(1, menu->getButtonByTag(KPToolbar::kTagMusic)->getPosition());
    // The tap swaps in the second picture given to setMusicButtonFile.
    EXPECT_EQ(menu->getButtonByTag(KPToolbar::kTagMusic)->getSpriteFileName(), "button/music_off.png");
    // The mute flags are static state of GXUtils and outlive this test, so the tap's effect is
    // undone for the tests that follow.
    GXUtils::setIsBGMusicMute(false);
    GXUtils::setIsEffectMute(false);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(BakedPanelsTest, TheSnapshotPanelFramesAPhotoOfTheScene) {
    KPSnapshotLayer* panel = KPSnapshotLayer::create(
        [this](Node* node, GXTouchEvent*) { clicked.push_back(std::to_string(node->getTag())); });
    ASSERT_NE(panel, nullptr);
    panel->addButton("button/snapshot/close.png", KPToolbar::kTagClose, 1, 0, 0, nullptr, nullptr, 0);
    panel->addButton("button/snapshot/facebook.png", 104, 0.8f, 0, 0, "_", "selected", 0);
    panel->addButton("button/snapshot/email.png", 102, 0.7f, 0, 0, "_", "selected", 0);
    panel->addButton("button/snapshot/photos.png", 110, 0.7f, 0, 0, "_", "selected", 0);
    scene()->addChild(panel, 9000);
    step();
    panel->snapShow(scene(), true, true);
    // Takes the shot a few steps in, while the flash is running; the full second further down lets
    // the panel settle before pixels are read.
    step(8);
    keepShot(capture(), "snapshot_flash");
    step(kSecond);
    const Image framed = capture();
    keepShot(framed, "snapshot_panel");
    const Rect photo = GXUtils::calculateAABBInWorld(panel->getSnapshotSprite());
    // Near the photo's lower left corner the scene is plain ground; the dish stands at the middle.
    EXPECT_TRUE(near(at(framed, photo.origin + Vec2(20, 20)), {143, 224, 200})) << "the photographed ground";
    EXPECT_TRUE(near(at(framed, Vec2(photo.minX() - 60, 384)), {255, 246, 224})) << "the frame's cream margin";
    // The buttons were added at 0, 0, so the place to tap is taken from where the panel has put
    // this one.
    tap(1, GXUtils::calculateAABBInWorld(panel->getChildByTag(102)).center());
    EXPECT_THAT(clicked, ElementsAre("102"));
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(BakedPanelsTest, TheLayoutPanelFlashesPopsInReportsItsButtonsAndShrinksAway) {
    picture("photo.png", 1363, 768, {40, 160, 60, 255});
    // No parent is given, and the panel then goes onto the running scene.
    KPSnapshotLayerJson* panel = KPSnapshotLayerJson::snapShow(kPanelLayout, "photo.png", nullptr, 500);
    ASSERT_NE(panel, nullptr);
    panel->setOnButtonClick([this, panel](Node* node, GXTouchEvent*) {
        const char* name = panel->getLayerJson()->getSubKeyByNode(node);
        // A node the layout doesn't know has no name; the "?" keeps a null pointer out of
        // std::string.
        clicked.push_back(name ? name : "?");
    });
    int shown = 0;
    panel->setOnDialogShown([&](KPModalDialog*) { ++shown; });
    GXLayerJson* layout = panel->getLayerJson();
    // Read from the layout, so the waits below follow its animations. A length of 0 would make
    // them meaningless, hence the two checks.
    const float flash = layout->getAnimationDuration("aniFlash");
    const float entrance = layout->getAnimationDuration("aniShow");
    EXPECT_GT(flash, 0);
    EXPECT_GT(entrance, 0);
    // The cast comes before the halving: a flash of 0.5 s is 30 steps, so 15 are taken and the
    // shot falls in its middle.
    step(static_cast<int>(flash * kSecond) / 2);
    keepShot(capture(), "layout_panel_flash");
    // The 4 extra steps make up for the fraction the cast drops.
    step(static_cast<int>((flash + entrance) * kSecond) + 4);
    EXPECT_EQ(shown, 1);
    const Image framed = capture();
    keepShot(framed, "layout_panel");
    const Rect photo = GXUtils::calculateAABBInWorld(panel->getPictureSprite());
    EXPECT_TRUE(near(at(framed, photo.center()), {40, 160, 60})) << "the photo fills pic";
    // 224 is the green of the bare ground, so a lower value shows that the mask lies over it.
    EXPECT_LT(at(framed, Vec2(5, 5))[1], 224) << "the mask darkens the scene";

    const Vec2 email = GXUtils::calculateAABBInWorld(layout->getSubNode("button_email")).center();
    tap(1, email);
    // The back key must arrive as a click on the layout's close button, through the same callback
    // as a tap.
    key(KeyCode::Back);
    EXPECT_THAT(clicked, ElementsAre("button_email", "close"));
    // Holds a reference so the panel can still be asked for its parent after the scene has let go
    // of it.
    const RefPtr<Node> kept(panel);
    step(static_cast<int>((layout->getAnimationDuration("aniClose") + 0.1f) * kSecond) + 4);
    EXPECT_EQ(kept->getParent(), nullptr) << "removed after its exit";
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(BakedPanelsTest, TheLayoutPanelTakesThePhotosShapeAndKeepsItsButtonsLook) {
    picture("square.png", 600, 600, {200, 60, 60, 255});
    EXPECT_EQ(KPSnapshotLayerJson::snapShow("game/json/missing.json", "square.png", scene(), 500), nullptr);
    EXPECT_EQ(log.errors.size(), 1u) << "the missing layout is named";
    // Drops the expected error, so the check at the end sees only what comes after.
    log.errors.clear();

    KPSnapshotLayerJson* panel = KPSnapshotLayerJson::snapShow(kPanelLayout, "square.png", nullptr, 500);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), scene());
    GXLayerJson* layout = panel->getLayerJson();
    Node* main = layout->getSubNode("mainLayer");
    // The expected width scale comes to pic.height / pic.width for a square photo: a box of 900 x
    // 600 would give 0.667, with the height left at 1.
    const Size pic = layout->getSubLayer("pic")->getContentSize();
    // The pic box is wider than high, so the panel narrows to the square photo.
    EXPECT_NEAR(main->getScaleX(), (pic.height / 600) / (pic.width / 600), 1e-4);
    EXPECT_FLOAT_EQ(main->getScaleY(), 1);
    for (const char* name : {"close", "button_share"}) {
        Node* button = layout->getSubNode(name);
        // Buttons inside the narrowed panel would be squeezed with it, so their own scale must
        // make up for it: at a panel scale of 0.667 across, a button needs 1.5 times its vertical
        // scale.
        EXPECT_NEAR(button->getScaleX() * main->getScaleX(), button->getScaleY() * main->getScaleY(), 1e-4) << name;
    }

    // A button with an icon beside it takes touches on both.
    Node* share = layout->getSubNode("button_share");
    Sprite* badge = Sprite::create("square.png");
    // 600 pixels at 0.1 make a badge 60 wide. With its lower left corner 10 beyond the button's
    // right edge, a tap on its middle misses the button's own box.
    badge->setScale(0.1f);
    badge->setAnchorPoint(Vec2(0, 0));
    badge->setPosition(Vec2(share->getContentSize().width + 10, 0));
    share->addChild(badge);
    panel->setOnButtonClick([this](Node*, GXTouchEvent*) { clicked.push_back("share"); });
    // Waits out flash and entrance, so the badge's box is measured where it comes to rest.
    step(static_cast<int>((layout->getAnimationDuration("aniFlash") + layout->getAnimationDuration("aniShow")) *
                          kSecond) +
         4);
    keepShot(capture(), "layout_panel_square");
    tap(1, GXUtils::calculateAABBInWorld(badge).center());
    EXPECT_THAT(clicked, ElementsAre("share"));
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace marevo

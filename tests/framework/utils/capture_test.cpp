/*
 * Draws small coloured squares into a test scene, captures them through GXUtils and compares
 * single pixels, sizes and saved files. GXUtils keeps one last screenshot, with its texture in the
 * TextureCache under a fixed key, and the save calls work on that kept state, so a capture comes
 * before a save. A recording host supplies folder paths and logs the calls made to it. Pixel rows
 * count from the top while scene coordinates count from the bottom, hence the height - y in many
 * checks.
 */
#include "framework/utils/gx_utils.h"

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "engine/nodes/parallax_node.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "framework/bridge/recording_host.h"
#include "support/engine_stage.h"
#include "support/paths.h"

#include <filesystem>
#include <fstream>

namespace marevo {
namespace {

using test::pixelAt;

constexpr std::array<uint8_t, 4> kRed = {255, 0, 0, 255};
constexpr std::array<uint8_t, 4> kClear = {0, 0, 0, 0};

// Reads in binary mode so that the comparison is byte for byte; a file that cannot be opened gives
// an empty string.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Capture : public test::EngineStage {
protected:
    void SetUp() override {
        EngineStage::SetUp();
        GXUtils::setHost(&host);
        // The answer to request 40 is the temporary folder, so a save without a path lands inside
        // the test's own folder.
        host.answer(40, folder.path().string() + "/");
    }
    void TearDown() override {
        // The last screenshot outlives a single capture, so it is dropped while the stage still
        // stands. The host is a member of the fixture and must be unhooked before the fixture is
        // destroyed.
        GXUtils::releaseLastScreenShot();
        GXUtils::setHost(nullptr);
        EngineStage::TearDown();
    }
    // A square of one colour, its lower left corner at `at`.
    Sprite* square(Vec2 at, int side, std::array<uint8_t, 4> rgba) {
        Texture* texture = Texture::create(test::solidImage(side, side, rgba));
        Sprite* sprite = Sprite::createWithTexture(texture);
        // With the anchor at zero, the position is the lower left corner.
        sprite->setAnchorPoint(Vec2());
        sprite->setPosition(at);
        scene()->addChild(sprite);
        return sprite;
    }
    std::string file(const std::string& name) const { return (folder.path() / name).string(); }

    test::TempFolder folder;
    RecordingHost host;
};

TEST_F(Capture, AnEmptyRectangleTakesTheVisibleScreen) {
    square(Vec2(100, 100), 100, kRed);
    Texture* texture = GXUtils::captureScreen(scene(), false);
    ASSERT_NE(texture, nullptr);
    const Image* image = GXUtils::getLastScreenShotImage();
    ASSERT_NE(image, nullptr);
    const Size visible = Director::instance().getVisibleSize();
    EXPECT_EQ(image->width, static_cast<int>(visible.width));
    EXPECT_EQ(image->height, static_cast<int>(visible.height));
    // Top row first: design y 150 is row height - 150.
    EXPECT_EQ(pixelAt(*image, 150, image->height - 150), kRed);
    EXPECT_EQ(pixelAt(*image, 50, image->height - 50), kClear);
    EXPECT_EQ(TextureCache::instance().getTextureForKey("_K_GX_SC"), texture);
    // The flag is down again once the capture has returned.
    EXPECT_FALSE(GXUtils::s_isCaptureScreen);
}

TEST_F(Capture, ARectangleOfANodeLeavesTheNodeWhereItWas) {
    Sprite* sprite = square(Vec2(300, 200), 80, kRed);
    // The side becomes 80 * 1.5 = 120 points, so a 60 by 60 rectangle at the origin covers exactly
    // the lower left quarter. The uneven anchor shows whether the capture restores what it may
    // have changed.
    sprite->setScale(1.5f);
    sprite->setAnchorPoint(Vec2(0.25f, 0.5f));
    const Vec2 position = sprite->getPosition();
    // The node's own space: the rectangle of its lower left quarter, scaled.
    GXUtils::captureScreen(sprite, Rect(0, 0, 60, 60), false);
    EXPECT_EQ(sprite->getPosition(), position);
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.25f, 0.5f));
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 1.5f);
    const Image* image = GXUtils::getLastScreenShotImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 60);
    EXPECT_EQ(pixelAt(*image, 30, 30), kRed);
}

TEST_F(Capture, AtDeviceResolutionThePictureHasTheFramesPixels) {
    // Each design point becomes two pixels in both directions, so a 1363 by 768 screen gives a
    // picture of twice each side.
    useFrameOfTwoPixelsPerPoint();
    square(Vec2(0, 0), 10, kRed);
    GXUtils::captureScreen(scene(), true);
    const Image* image = GXUtils::getLastScreenShotImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 2 * 1363);
    EXPECT_EQ(image->height, 2 * 768);
    EXPECT_EQ(pixelAt(*image, 19, image->height - 19), kRed);  // ten points are twenty pixels
    EXPECT_EQ(pixelAt(*image, 21, image->height - 21), kClear);
    // Without device resolution the same stage gives one pixel per design point again.
    GXUtils::captureScreen(scene(), false);
    EXPECT_EQ(GXUtils::getLastScreenShotImage()->width, 1363);
}

TEST_F(Capture, ScenerySlowerThanItsParentStandsAsOnTheScreen) {
    ParallaxNode* scenery = ParallaxNode::create();
    scene()->addChild(scenery);
    Sprite* hill = square(Vec2(), 20, kRed);
    // square has already put the hill into the scene, so it must leave that parent before the
    // scenery can take it.
    hill->removeFromParent(false);
    scenery->addChild(hill, 0, Vec2(0.5f, 0.5f), Vec2(200, 200));
    step();
    GXUtils::captureScreen(scene(), false);
    // Copied by value, because the next capture replaces the kept image.
    const Image screen = *GXUtils::getLastScreenShotImage();
    EXPECT_EQ(pixelAt(screen, 205, screen.height - 205), kRed);
    // A piece of the screen: the hill is where the screen shows it, not moved by half the picture's corner.
    GXUtils::captureScreen(scene(), Rect(100, 100, 200, 200), false);
    const Image piece = *GXUtils::getLastScreenShotImage();
    // The hill covers 200 to 220 on the screen, so in a piece starting at 100 it covers 100 to
    // 120, and 105 is red. Had the piece's corner counted only by the ratio of one half, the hill
    // would start at 200 - 50 = 150 and 155 would be red instead.
    EXPECT_EQ(pixelAt(piece, 105, piece.height - 105), kRed);
    EXPECT_EQ(pixelAt(piece, 155, piece.height - 155), kClear);
    // The offset used while drawing the piece must be back at zero, or later frames would show the
    // scenery shifted.
    EXPECT_EQ(ParallaxNode::getVisitOffset(), Vec2());
}

TEST_F(Capture, TheNextCaptureReplacesTheFirstUnderTheSameKey) {
    GXUtils::captureScreen(scene(), Rect(0, 0, 20, 20), false);
    GXUtils::captureScreen(scene(), Rect(0, 0, 30, 10), false);
    Texture* texture = TextureCache::instance().getTextureForKey("_K_GX_SC");
    ASSERT_NE(texture, nullptr);
    // The key now leads to the 30 pixel wide second capture, not to the 20 pixel wide first one.
    EXPECT_EQ(texture->pixelsWide(), 30);
    EXPECT_EQ(GXUtils::getLastScreenShotTexture(), texture);
    GXUtils::releaseLastScreenShot();
    EXPECT_EQ(TextureCache::instance().getTextureForKey("_K_GX_SC"), nullptr);
    EXPECT_EQ(GXUtils::getLastScreenShotTexture(), nullptr);
    // With nothing kept, saving to a path reports false, and the overload that chooses its own
    // path returns an empty string.
    EXPECT_FALSE(GXUtils::saveLastScreenShot(file("none.png"), false, false));
    EXPECT_EQ(GXUtils::saveLastScreenShot(false, false), "");
}

TEST_F(Capture, SavingTwiceWithoutPremultipliedAlphaGivesTheSamePicture) {
    square(Vec2(0, 0), 8, {128, 0, 0, 128});  // half-transparent red, premultiplied
    GXUtils::captureScreen(scene(), Rect(0, 0, 8, 8), false);
    // The last argument asks for colour without premultiplied alpha. Red 128 at alpha 128 becomes
    // 128 * 255 / 128 = 255 in the file. Were the division done on the kept image itself, the
    // second save would divide again and the files could differ.
    ASSERT_TRUE(GXUtils::saveLastScreenShot(file("a.png"), false, true));
    ASSERT_TRUE(GXUtils::saveLastScreenShot(file("b.png"), false, true));
    EXPECT_EQ(bytesOf(file("a.png")), bytesOf(file("b.png")));
    const std::optional<Image> saved = Image::load(file("a.png"), false);
    ASSERT_TRUE(saved);
    EXPECT_NEAR(pixelAt(*saved, 4, 4)[0], 255, 2);
    EXPECT_EQ(pixelAt(*GXUtils::getLastScreenShotImage(), 4, 4)[0], 128);  // the kept image as it was
}

// A faded picture keeps its colour in the saved photograph: alone it is see-through, over another it blends with it.
TEST_F(Capture, AFadedPictureKeepsItsColourInTheSavedPicture) {
    constexpr uint8_t kFaded = 153;
    square(Vec2(0, 8), 8, {255, 255, 255, 255});  // the top left quarter of the picture
    // Added after the white square, so it is drawn over it; the white shows through only where x
    // is below 8 and y is 8 or more.
    square(Vec2(0, 0), 16, kRed)->setOpacity(kFaded);
    GXUtils::captureScreen(scene(), Rect(0, 0, 16, 16), false);
    ASSERT_TRUE(GXUtils::saveLastScreenShot(file("faded.png"), false, true));
    const std::optional<Image> saved = Image::load(file("faded.png"), false);
    ASSERT_TRUE(saved);
    // Row 12 from the top lies in the lower half, where only the faded red is; (4, 4) lies where
    // it covers the white.
    const std::array<uint8_t, 4> alone = pixelAt(*saved, 12, 12), over = pixelAt(*saved, 4, 4);
    EXPECT_NEAR(alone[0], 255, 2);
    EXPECT_NEAR(alone[1], 0, 2);
    EXPECT_NEAR(alone[3], kFaded, 2);
    EXPECT_NEAR(over[0], 255, 2);
    // The red covers 153/255 = 0.6, so 0.4 of the white remains: 0.4 * 255 = 102 in green, while
    // red adds up to 153 + 102 = 255.
    EXPECT_NEAR(over[1], 102, 2);
    EXPECT_NEAR(over[3], 255, 2);
}

TEST_F(Capture, APictureFileStandsForTheScreenshot) {
    test::solidImage(6, 6, kRed, false).save(file("dish.png"));
    test::solidImage(6, 6, kRed, false).save(file("dish.jpg"));
    ASSERT_NE(GXUtils::captureScreenFromFile(file("dish.png")), nullptr);
    // A screenshot taken from a file has a texture but no kept image, so callers must expect a
    // null image here.
    EXPECT_EQ(GXUtils::getLastScreenShotImage(), nullptr);
    ASSERT_TRUE(GXUtils::saveLastScreenShot(file("out.jpg"), true, false));
    // FF D8 are the two bytes that open every JPEG file.
    EXPECT_EQ(bytesOf(file("out.jpg")).substr(0, 2), "\xFF\xD8");  // converted to JPEG
    ASSERT_NE(GXUtils::captureScreenFromFile(file("dish.jpg")), nullptr);
    ASSERT_TRUE(GXUtils::saveLastScreenShot(file("copy.jpg"), true, false));
    EXPECT_EQ(bytesOf(file("copy.jpg")), bytesOf(file("dish.jpg")));  // copied as it is
    const std::string path = GXUtils::saveLastScreenShot(false, false);
    // Without a path the picture goes to the host's temporary folder under a fixed name, so the
    // next such save of the same kind uses the same file.
    EXPECT_EQ(path, file("screenshot.png"));
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(Capture, ARenderTextureCanBecomeTheScreenshot) {
    RefPtr<RenderTexture> render = RenderTexture::create(12, 12);
    render->clear(1, 0, 0, 1);
    ASSERT_NE(GXUtils::captureScreenFromRender(render), nullptr);
    // Unlike a picture file, a render texture does leave an image whose pixels can be read.
    ASSERT_NE(GXUtils::getLastScreenShotImage(), nullptr);
    EXPECT_EQ(pixelAt(*GXUtils::getLastScreenShotImage(), 0, 0), kRed);
}

TEST_F(Capture, TheAlbumGetsAPictureNamedByTheTime) {
    // The folder is made first because saving into a missing one fails, as the next test shows.
    std::filesystem::create_directories(folder.path() / "album");
    host.answer(5, file("album"));
    GXUtils::captureScreen(scene(), Rect(0, 0, 10, 10), false);
    GXUtils::saveLastScreenShotToSystemAlbum("Tes/som", true, false);
    // The file name is the title without its slash, then date and time as digits. Keeping the
    // slash would point into a folder "Tes" that does not exist.
    const std::string path = file("album/Tessom20240601120000.jpg");
    EXPECT_TRUE(std::filesystem::exists(path));
    // The host is asked with the title as it was given; only the file name is changed.
    EXPECT_EQ(host.callsOf(5).back().text, "Tes/som");
    ASSERT_EQ(host.callsOf(17).size(), 1u);
    EXPECT_EQ(host.callsOf(17)[0].text, path);
    EXPECT_EQ(host.callsOf(34).size(), 1u);
}

TEST_F(Capture, AnAlbumThatCannotBeWrittenIsToldNothing) {
    GXUtils::captureScreen(scene(), Rect(0, 0, 10, 10), false);
    // The folder does not exist, so the write fails, and neither call 17 nor call 34 may reach the
    // host.
    host.answer(5, file("missing/folder"));
    GXUtils::saveLastScreenShotToSystemAlbum("Tessom", true, false);
    host.answer(5, "");  // no folder: not the root
    GXUtils::saveLastScreenShotToSystemAlbum("Tessom", true, false);
    EXPECT_TRUE(host.callsOf(17).empty());
    EXPECT_TRUE(host.callsOf(34).empty());
    EXPECT_FALSE(GXUtils::saveLastScreenShot(file("missing/x.png"), false, false));
}

}  // namespace
}  // namespace marevo

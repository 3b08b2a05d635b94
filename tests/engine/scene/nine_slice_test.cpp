/*
 * Checks on captured pixels that a nine-slice sprite loaded from a file stretches evenly once
 * slicing is off; SetUp paints the picture and writes it to the test folder, where the test loads
 * it by name.
 */
#include "engine/scene/nine_slice.h"
#include "engine/io/files.h"
#include "engine/io/image.h"
#include "engine/render/texture_cache.h"
#include "support/engine_stage.h"
#include "support/paths.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

// A picture whose left third is red and the rest blue, drawn at twice its size.
class NineSliceTest : public test::FileStage {
protected:
    void SetUp() override {
        FileStage::SetUp();
        Image image = test::solidImage(30, 30, {0, 0, 255, 255}, false);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 10; ++x) {
                // Four bytes per pixel, row after row: x = 9, y = 1 starts at (30 + 9) * 4 = 156.
                // Swapping only red and blue leaves green and alpha as they were.
                const size_t at = (static_cast<size_t>(y) * 30 + x) * 4;
                image.pixels[at] = 255, image.pixels[at + 2] = 0;
            }
        }
        _folder.write("thirds.png", *image.encodePng());
    }
};

TEST_F(NineSliceTest, WithSlicingOffThePictureStretchesWhole) {
    NineSliceSprite* picture = NineSliceSprite::create("thirds.png");
    ASSERT_NE(picture, nullptr);
    picture->setScale9Enabled(false);
    picture->setAnchorPoint(Vec2());
    // Doubled from 30 to 60, the red third covers x from 0 to 19 and blue the rest.
    picture->setContentSize(Size(60, 60));
    scene()->addChild(picture);
    step();
    std::optional<Image> shown = Director::instance().captureScreen();
    ASSERT_TRUE(shown);
    // Picture rows count from the top, so this one lies halfway up the sprite.
    const int row = shown->height - 30;
    EXPECT_THAT(test::pixelAt(*shown, 10, row), testing::ElementsAre(255, 0, 0, testing::_)) << "the left third";
    EXPECT_THAT(test::pixelAt(*shown, 50, row), testing::ElementsAre(0, 0, 255, testing::_));
}

}  // namespace
}  // namespace marevo

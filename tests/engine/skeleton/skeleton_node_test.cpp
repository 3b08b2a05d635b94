#include "engine/skeleton/skeleton_node.h"

#include <gtest/gtest.h>

#include "engine/io/image.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/view.h"
#include "fixture.h"
#include "support/paths.h"

namespace marevo::test {
namespace {

constexpr int kCanvas = 128;

/// A picture of the atlas page's size: the arm's region red; the hand's (stored turned) blue in its top half, which
/// is the left half of its picture; the rest green.
Image chefPicture() {
    Image image;
    image.width = 256, image.height = 128;
    image.pixels.resize(image.width * image.height * 4);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            uint8_t* p = &image.pixels[(y * image.width + x) * 4];
            const bool arm = x < 64 && y < 32, handLeft = x >= 64 && x < 80 && y < 16;
            p[0] = arm ? 255 : 0, p[1] = arm || handLeft ? 0 : 255, p[2] = handLeft ? 255 : 0, p[3] = 255;
        }
    return image;
}

/// In a picture read as GL keeps it: rows bottom up.
const uint8_t* pixelAt(const Image& image, int x, int y) { return &image.pixels[(y * image.width + x) * 4]; }

TEST(SkeletonNode, DrawsThePosedSlotsWithTheirPagesAndFollowsItsAnimation) {
    Director& director = Director::instance();
    director.setView(View::create({.width = kCanvas, .height = kCanvas, .offscreen = true}));
    ASSERT_TRUE(director.getView());
    {
        Texture* picture = TextureCache::instance().addImage(chefPicture(), "chef-test-page");
        SkeletonTextures::add("chef.png", picture);
        const auto atlas = Atlas::parse(kAtlas, "", TexturePageLoader::instance(), "chef.atlas");
        ASSERT_TRUE(atlas);
        EXPECT_EQ(atlas->pages()[0]->texture, picture);
        AtlasAttachmentLoader attachments(atlas);
        SkeletonNode* node = SkeletonNode::createWithData(SkeletonJson(attachments).readText(kSkeleton, "chef.json"));
        ASSERT_TRUE(node);
        // The arm spans x 10 to 74, y -16 to 16; the hand, turned up at its tip, x 66 to 82 and y -16 to 16.
        node->skeleton().findSlot("hand")->color = {1, 1, 1, 1};  // blended by adding
        node->setPosition({20, 60});
        node->update(0);

        auto render = [&]() {
            RenderTexture* canvas = RenderTexture::create(kCanvas, kCanvas);
            canvas->beginWithClear(0, 0, 0, 0);
            node->visitAlone(director.getRenderer());
            canvas->end();
            return canvas->newImage(false);
        };
        const auto still = render();
        ASSERT_TRUE(still);
        EXPECT_EQ(pixelAt(*still, 60, 60)[0], 255);  // inside the arm: its red picture
        EXPECT_EQ(pixelAt(*still, 60, 60)[1], 0);
        EXPECT_EQ(pixelAt(*still, 60, 90)[3], 0);  // above it: nothing
        EXPECT_EQ(pixelAt(*still, 25, 60)[3], 0);  // left of the arm's start
        const uint8_t* below = pixelAt(*still, 94, 52);
        const uint8_t* above = pixelAt(*still, 94, 68);
        EXPECT_EQ(below[2], 255);  // the picture's left half lies below the hand bone, which points up
        EXPECT_EQ(below[1], 0);
        EXPECT_EQ(above[1], 255);
        EXPECT_EQ(above[2], 0);
        EXPECT_EQ(pixelAt(*still, 94, 80)[3], 0);

        // A quarter turn of the arm's wave later the arm points up from x 30.
        node->state().setAnimation(0, "wave", false);
        node->update(1);
        const auto raised = render();
        ASSERT_TRUE(raised);
        EXPECT_EQ(pixelAt(*raised, 30, 110)[0], 255);
        EXPECT_EQ(pixelAt(*raised, 60, 60)[3], 0);
        SkeletonTextures::clear();
    }
    director.reset();
}

TEST(SkeletonNode, LoadsItsFilesWithThePicturesThroughTheTextureCache) {
    Director& director = Director::instance();
    director.setView(View::create({.width = kCanvas, .height = kCanvas, .offscreen = true}));
    ASSERT_TRUE(director.getView());
    {
        TempFolder folder;
        const std::string atlas = folder.write("chef.atlas", kAtlas);
        const std::string skeleton = folder.write("chef.json", kSkeleton);
        {
            ErrorLines errors;
            EXPECT_FALSE(SkeletonNode::createWithFile(skeleton, atlas));  // no picture yet
            ASSERT_EQ(errors.lines.size(), 1u);
            EXPECT_NE(errors.lines[0].find("chef.png"), std::string::npos);
        }
        ASSERT_TRUE(chefPicture().save((folder.path() / "chef.png").string()));
        SkeletonNode* node = SkeletonNode::createWithFile(skeleton, atlas);
        ASSERT_TRUE(node);
        const auto* page =
            static_cast<const RegionAttachment*>(node->skeleton().findSlot("arm")->attachment())->region()->page;
        ASSERT_TRUE(page->texture);
        EXPECT_EQ(static_cast<Texture*>(page->texture)->pixelsWide(), 256);
    }
    director.reset();
}

}  // namespace
}  // namespace marevo::test

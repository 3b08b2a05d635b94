#include "engine/skeleton/skeleton_node.h"

#include <gtest/gtest.h>

#include "engine/io/image.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "fixture.h"
#include "support/engine_stage.h"
#include "support/paths.h"

namespace marevo::test {
namespace {

using Rgba = std::array<uint8_t, 4>;
constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kNothing{0, 0, 0, 0};
constexpr int kStepsPerSecond = 60;

/// A picture of the atlas page's size: the arm's region red; the hand's (stored turned) blue in its top half, which
/// is the left half of its picture; the rest green.
Image chefPicture() {
    Image image{256, 128, false, {}};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const bool arm = x < 64 && y < 32, handLeft = x >= 64 && x < 80 && y < 16;
            const Rgba& colour = arm ? kRed : handLeft ? kBlue : kGreen;
            image.pixels.insert(image.pixels.end(), colour.begin(), colour.end());
        }
    return image;
}

class SkeletonNodeTest : public EngineStage {
protected:
    /// The screen's colour at a design point (y up); the background is transparent black.
    Rgba screenAt(const Image& screen, int x, int y) { return pixelAt(screen, x, screen.height - 1 - y); }
};

TEST_F(SkeletonNodeTest, DrawsThePosedSlotsFromTheirPagesAndFollowsItsAnimation) {
    Texture* picture = TextureCache::instance().addImage(chefPicture(), "chef-test-page");
    SkeletonTextures::add("chef.png", picture);
    const auto atlas = Atlas::parse(kAtlas, "", TexturePageLoader::instance(), "chef.atlas");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->pages()[0]->texture, picture);
    AtlasAttachmentLoader attachments(atlas);
    SkeletonNode* node = SkeletonNode::createWithData(SkeletonJson(attachments).readText(kSkeleton, "chef.json"));
    ASSERT_TRUE(node);
    // At (200, 300) the arm spans x 210 to 274 and y 284 to 316; the hand, turned up at its tip, x 266 to 282.
    node->setPosition({200, 300});
    node->skeleton().findSlot("hand")->color = {1, 1, 1, 1};  // blended by adding
    scene()->addChild(node);
    step();
    auto screen = Director::instance().captureScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screenAt(*screen, 240, 300), kRed);
    EXPECT_EQ(screenAt(*screen, 240, 330), kNothing);
    EXPECT_EQ(screenAt(*screen, 205, 300), kNothing);
    EXPECT_EQ(screenAt(*screen, 274, 292), kBlue);  // the picture's left half lies below the bone, which points up
    EXPECT_EQ(screenAt(*screen, 274, 308), kGreen);
    EXPECT_EQ(screenAt(*screen, 274, 320), kNothing);

    // A second of the wave turns the arm straight up from its root at x 210.
    node->state().setAnimation(0, "wave", false);
    step(kStepsPerSecond);
    screen = Director::instance().captureScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screenAt(*screen, 210, 350), kRed);
    EXPECT_EQ(screenAt(*screen, 240, 300), kNothing);
    SkeletonTextures::clear();
}

TEST_F(SkeletonNodeTest, ListenersOfTheNodeAndOfOneEntryHearTheirKindOfEvent) {
    Chef chef;
    SkeletonNode* node = SkeletonNode::createWithData(chef.data);
    ASSERT_TRUE(node);
    std::vector<std::string> heard;
    node->setListener(AnimationEventType::Complete, [&](const AnimationEvent& e) {
        heard.push_back("complete " + e.entry->animation().name() + " " + std::to_string(e.loopCount));
        node->setListener(AnimationEventType::Complete, {});  // only the first
    });
    node->setListener(AnimationEventType::Start,
                      [&](const AnimationEvent& e) { heard.push_back("start " + e.entry->animation().name()); });
    const auto wave = node->state().setAnimation(1, "wave", true);
    node->setTrackListener(wave, AnimationEventType::Event,
                           [&](const AnimationEvent& e) { heard.push_back("event " + e.event->data->name); });
    node->setTrackListener(wave, AnimationEventType::End, [&](const AnimationEvent&) { heard.push_back("end wave"); });
    node->update(0.6f);
    node->update(0.6f);
    node->state().setAnimation(1, "short", false);  // the entry's own listeners go with it
    node->update(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"start wave", "event hit", "event step", "complete wave 1", "end wave",
                                               "start short"}));
}

TEST_F(SkeletonNodeTest, LoadsItsFilesWithThePicturesThroughTheTextureCache) {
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
    const auto& arm = static_cast<const RegionAttachment&>(*node->skeleton().findSlot("arm")->attachment());
    ASSERT_TRUE(arm.region()->page->texture);
    EXPECT_EQ(static_cast<Texture*>(arm.region()->page->texture)->pixelsWide(), 256);
    EXPECT_NEAR(node->getSkeletonBoundingBox().maxX(), 82, 1e-3);

    // A page may also name a picture that the texture cache holds under a key of its own.
    Texture* made = TextureCache::instance().addImage(solidImage(8, 8, kBlue), "made-at-run-time");
    const auto replacement = Atlas::parse("\nmade-at-run-time\npicture\n  xy: 0, 0\n  size: 8, 8\n", "",
                                          TexturePageLoader::instance(), "replacement");
    ASSERT_TRUE(replacement);
    EXPECT_EQ(replacement->pages()[0]->texture, made);
}

}  // namespace
}  // namespace marevo::test

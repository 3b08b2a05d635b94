#include "engine/skeleton/skeleton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixture.h"

namespace marevo::test {
namespace {

constexpr float kTolerance = 1e-4f;

std::string withBones(const std::string& bones) {
    return R"({ "skeleton": { "version": "1.0" }, "bones": [ { "name": "root" }, )" + bones + "] }";
}

TEST(Skeleton, AChainCarriesRotationScaleAndShearToItsChildren) {
    Chef chef(withBones(R"({ "name": "upper", "parent": "root", "x": 10, "rotation": 90, "scaleX": 2 },
                           { "name": "lower", "parent": "upper", "x": 5, "shearY": 45 })")
                  .c_str());
    ASSERT_TRUE(chef.data);
    const Bone& lower = chef.bone("lower");
    // The upper bone's x axis points up, twice as long: the lower bone lies 10 above it.
    EXPECT_NEAR(lower.worldX, 10, kTolerance);
    EXPECT_NEAR(lower.worldY, 10, kTolerance);
    EXPECT_NEAR(lower.worldRotationX(), 90, kTolerance);
    // Its sheared y axis (135 degrees locally) is turned and stretched by the upper bone.
    const Vec2 tip = lower.localToWorld({0, 1});
    EXPECT_NEAR(tip.x, 10 - std::sqrt(0.5f), kTolerance);
    EXPECT_NEAR(tip.y, 10 - 2 * std::sqrt(0.5f), kTolerance);
    const Vec2 back = lower.worldToLocal(tip);
    EXPECT_NEAR(back.x, 0, kTolerance);
    EXPECT_NEAR(back.y, 1, kTolerance);
    EXPECT_NEAR(lower.worldToLocalRotation(lower.localToWorldRotation(30)), 30, kTolerance);

    // A mirrored skeleton mirrors every bone.
    chef.skeleton->scaleX = -1;
    chef.skeleton->x = 100;
    chef.skeleton->updateWorldTransform();
    EXPECT_NEAR(lower.worldX, 90, kTolerance);
}

TEST(Skeleton, TransformModesDropWhatTheyName) {
    struct Case {
        const char* mode;
        float parentScaleY;
        float a, b, c, d;
    };
    // The parent is turned 90 degrees and scaled 2 along x; the child has no transform of its own.
    const Case cases[] = {
        {"normal", 3, 0, -3, 2, 0},
        {"onlyTranslation", 3, 1, 0, 0, 1},
        {"noRotationOrReflection", 3, 2, 0, 0, 3},
        {"noRotationOrReflection", -3, 2, 0, 0, 3},
        {"noScale", 3, 0, -1, 1, 0},
        {"noScale", -3, 0, 1, 1, 0},
        {"noScaleOrReflection", -3, 0, -1, 1, 0},
    };
    for (const Case& c : cases) {
        const std::string bones = R"({ "name": "parent", "parent": "root", "rotation": 90, "scaleX": 2, "scaleY": )" +
                                  std::to_string(c.parentScaleY) +
                                  R"( }, { "name": "child", "parent": "parent", "x": 1, "transform": ")" + c.mode +
                                  "\" }";
        Chef chef(withBones(bones).c_str());
        ASSERT_TRUE(chef.data) << c.mode;
        const Bone& child = chef.bone("child");
        EXPECT_NEAR(child.a, c.a, kTolerance) << c.mode << c.parentScaleY;
        EXPECT_NEAR(child.b, c.b, kTolerance) << c.mode << c.parentScaleY;
        EXPECT_NEAR(child.c, c.c, kTolerance) << c.mode << c.parentScaleY;
        EXPECT_NEAR(child.d, c.d, kTolerance) << c.mode << c.parentScaleY;
        EXPECT_NEAR(child.worldY, 2, kTolerance) << c.mode;  // the position always follows the parent
    }
}

TEST(Skeleton, SkinsAndAttachmentsAreChosenByName) {
    Chef chef;
    Slot& arm = *chef.skeleton->findSlot("arm");
    const Attachment* setup = arm.attachment();
    ASSERT_TRUE(setup);
    EXPECT_TRUE(chef.skeleton->setSkin("big"));
    ASSERT_NE(arm.attachment(), setup);
    EXPECT_FLOAT_EQ(static_cast<const RegionAttachment*>(arm.attachment())->width, 128);
    EXPECT_FALSE(chef.skeleton->setSkin("tiny"));
    EXPECT_EQ(chef.skeleton->skin()->name(), "big");

    EXPECT_TRUE(chef.skeleton->setAttachment("spark", "spark"));
    EXPECT_TRUE(chef.skeleton->findSlot("spark")->attachment());
    EXPECT_TRUE(chef.skeleton->setAttachment("spark", ""));
    EXPECT_FALSE(chef.skeleton->findSlot("spark")->attachment());
    EXPECT_FALSE(chef.skeleton->setAttachment("spark", "flame"));
    EXPECT_FALSE(chef.skeleton->setAttachment("tail", "spark"));
}

TEST(Skeleton, BoundsCoverTheVisibleAttachmentsOnly) {
    Chef chef;
    // The arm's picture spans x 10 to 74; the turned hand's trimmed picture reaches to x 82; the hit box is not drawn.
    const Rect all = chef.skeleton->bounds();
    EXPECT_NEAR(all.minX(), 10, kTolerance);
    EXPECT_NEAR(all.maxX(), 82, kTolerance);
    EXPECT_NEAR(all.minY(), -16, kTolerance);
    EXPECT_NEAR(all.maxY(), 16, kTolerance);

    chef.skeleton->findSlot("hand")->color.a = 0;
    EXPECT_NEAR(chef.skeleton->bounds().maxX(), 74, kTolerance);
    chef.skeleton->x = 100;
    chef.skeleton->updateWorldTransform();
    EXPECT_NEAR(chef.skeleton->bounds().minX(), 110, kTolerance);

    for (Slot& slot : chef.skeleton->slots()) slot.setAttachment(nullptr);
    EXPECT_EQ(chef.skeleton->bounds(), Rect());
}

TEST(Skeleton, DrawListGivesTrianglesPerVisibleSlotInDrawOrder) {
    Chef chef;
    chef.skeleton->color = {1, 1, 1, 0.5f};
    SkeletonDrawList list;
    chef.skeleton->draw(list);
    ASSERT_EQ(list.pieces.size(), 2u);  // the arm and the hand; the spark is empty, the box is never drawn
    const SkeletonDrawPiece& hand = list.pieces[1];
    EXPECT_EQ(hand.slot, chef.skeleton->findSlot("hand"));
    EXPECT_EQ(hand.blend, BlendMode::Additive);
    EXPECT_EQ(hand.page, chef.atlas->pages()[0].get());
    EXPECT_EQ(hand.firstVertex, 4u);
    ASSERT_EQ(hand.indexCount, 6u);
    EXPECT_EQ(list.indices[hand.firstIndex], 4u);  // counted from the list's first vertex
    const SkeletonVertex& corner = list.vertices[hand.firstVertex];
    EXPECT_FLOAT_EQ(corner.color.r, 1);
    EXPECT_FLOAT_EQ(corner.color.g, 0);
    EXPECT_NEAR(corner.color.a, 0.5f * 128 / 255.f, 1e-6);  // skeleton tint times slot colour
    EXPECT_EQ(corner.uv, static_cast<const RegionAttachment*>(hand.slot->attachment())->uvs()[0]);

    std::swap(chef.skeleton->drawOrder()[0], chef.skeleton->drawOrder()[1]);
    chef.skeleton->draw(list);
    EXPECT_EQ(list.pieces[0].slot, chef.skeleton->findSlot("hand"));
}

}  // namespace
}  // namespace marevo::test

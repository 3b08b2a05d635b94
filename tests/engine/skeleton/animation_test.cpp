#include "engine/skeleton/animation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fixture.h"

namespace marevo::test {
namespace {

/// The cubic's y where its x is `percent`, found by fine sampling.
float sampledBezier(float cx1, float cy1, float cx2, float cy2, float percent) {
    constexpr int kSamples = 100000;
    for (int i = 0; i <= kSamples; ++i) {
        const float t = static_cast<float>(i) / kSamples, u = 1 - t;
        const float x = 3 * u * u * t * cx1 + 3 * u * t * t * cx2 + t * t * t;
        if (x >= percent) return 3 * u * u * t * cy1 + 3 * u * t * t * cy2 + t * t * t;
    }
    return 1;
}

TEST(Curves, LinearSteppedAndBezier) {
    Curves curves(3);
    curves.setStepped(1);
    curves.setBezier(2, 0.42f, 0, 0.58f, 1);
    for (const float percent : {0.f, 0.1f, 0.3f, 0.5f, 0.8f, 1.f}) {
        EXPECT_FLOAT_EQ(curves.value(0, percent), percent);
        EXPECT_FLOAT_EQ(curves.value(1, percent), percent < 1 ? 0 : 1);
        EXPECT_NEAR(curves.value(2, percent), sampledBezier(0.42f, 0, 0.58f, 1, percent), 1e-4) << percent;
    }
    EXPECT_LT(curves.value(2, 0.2f), 0.2f);  // eases in
}

constexpr const char* kKeyed = R"({
  "skeleton": { "version": "1.0" },
  "bones": [ { "name": "root" }, { "name": "b", "parent": "root", "rotation": 10, "scaleX": 2 } ],
  "animations": {
    "spin": { "bones": { "b": { "rotate": [ { "time": 0, "angle": 340 }, { "time": 1, "angle": 20 } ],
                               "scale": [ { "time": 0, "x": 1, "y": 1, "curve": "stepped" }, { "time": 1, "x": 3, "y": 2 } ],
                               "shear": [ { "time": 0.5, "x": 10, "y": 0 } ],
                               "translate": [ { "time": 0, "x": 0, "y": 0, "curve": [ 0.25, 0, 0.75, 1 ] },
                                             { "time": 1, "x": 10, "y": 0 } ] } } }
  }
})";

TEST(Animation, KeysPoseBonesRelativeToTheSetupPose) {
    Chef chef(kKeyed);
    ASSERT_TRUE(chef.data);
    const Animation& spin = *chef.data->findAnimation("spin");
    Bone& b = chef.bone("b");
    spin.apply(*chef.skeleton, -1, 0.5f, 1);
    EXPECT_NEAR(b.rotation, 10 + 360, 1e-3);  // from 340 to 20 the short way: through 360, plus the setup 10
    EXPECT_FLOAT_EQ(b.scaleX, 2);             // stepped: the first key's 1 times the setup 2
    EXPECT_FLOAT_EQ(b.shearX, 10);
    EXPECT_NEAR(b.x, 5, 1e-4);  // a symmetric ease is halfway at half time
    spin.apply(*chef.skeleton, 0.5f, 0.25f, 1);
    EXPECT_NEAR(b.x, 10 * sampledBezier(0.25f, 0, 0.75f, 1, 0.25f), 1e-3);
    spin.apply(*chef.skeleton, 0.25f, 1, 1);
    EXPECT_FLOAT_EQ(b.scaleX, 6);
    EXPECT_FLOAT_EQ(b.scaleY, 2);

    // Before a timeline's first key it leaves the value as it is.
    b.shearX = 4;
    spin.apply(*chef.skeleton, -1, 0.25f, 1);
    EXPECT_FLOAT_EQ(b.shearX, 4);
    // Half weight goes half the way from the present value.
    b.x = 0;
    spin.apply(*chef.skeleton, -1, 1, 0.5f);
    EXPECT_FLOAT_EQ(b.x, 5);
}

TEST(Animation, SlotKeysSwitchAttachmentsColoursAndDrawOrder) {
    Chef chef;
    const Animation& flash = *chef.data->findAnimation("flash");
    Skeleton& skeleton = *chef.skeleton;
    Slot& spark = *skeleton.findSlot("spark");
    flash.apply(skeleton, -1, 0.3f, 1);
    ASSERT_TRUE(spark.attachment());
    EXPECT_EQ(spark.attachment()->name(), "spark");
    EXPECT_NEAR(spark.color.a, 0.7f, 1e-5);

    // What code shows in between stays until the next key is passed.
    spark.setAttachment(nullptr);
    flash.apply(skeleton, 0.3f, 0.4f, 1);
    EXPECT_FALSE(spark.attachment());
    spark.setAttachment(skeleton.getAttachment(2, "spark"));
    flash.apply(skeleton, 0.4f, 0.6f, 1);
    EXPECT_FALSE(spark.attachment());

    // The arm moved two places to the front; the others kept their order.
    const std::vector<Slot*>& order = skeleton.drawOrder();
    EXPECT_EQ(order[0]->data().name, "hand");
    EXPECT_EQ(order[1]->data().name, "spark");
    EXPECT_EQ(order[2]->data().name, "arm");
    EXPECT_EQ(order[3]->data().name, "box");
}

}  // namespace
}  // namespace marevo::test

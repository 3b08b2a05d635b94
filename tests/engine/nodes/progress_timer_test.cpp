/*
 * Draws a progress timer over a solid green square and counts the green pixels of the captured
 * frame, so that the covered share is measured on the screen and not only read back from the
 * timer. The fixture places the timer in the scene and turns a frame into a pixel count plus a
 * probe for single points. One test walks a table of settings through a single timer, the other
 * checks clamping, the progress action and tinting. Positions count from the lower left, while a
 * captured image keeps its top row first, so each lookup turns y over.
 */
#include "engine/nodes/progress_timer.h"

#include "engine/render/texture_cache.h"
#include "support/engine_stage.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

using test::EngineStage;
using test::pixelAt;

// A side of 100 makes percentages come out in whole pixels: 25 percent is 2500 of 10000, and one
// row or column is 100.
constexpr int kSide = 100;
constexpr Vec2 kLowerLeft{200, 200};

class ProgressTimerTest : public EngineStage {
protected:
    ProgressTimer* timer() {
        Texture* green = TextureCache::instance().addImage(test::solidImage(kSide, kSide, {0, 255, 0, 255}), "green");
        ProgressTimer* made = ProgressTimer::create(Sprite::createWithTexture(green));
        made->setAnchorPoint(Vec2(0, 0));
        made->setPosition(kLowerLeft);
        scene()->addChild(made);
        return made;
    }
    // The covered pixels of the sprite's square, and whether the pixel at a fraction of it is covered.
    struct Coverage {
        int count = 0;
        Image frame;
        bool at(Vec2 fraction) const {
            const int x = static_cast<int>(kLowerLeft.x + fraction.x * kSide);
            const int y = static_cast<int>(kLowerLeft.y + fraction.y * kSide);
            // Row 0 is the top of the screen, so height y lies in row height - 1 - y. The fraction
            // (0.75, 0.25) stands for x 275 and y 225.
            return pixelAt(frame, x, frame.height - 1 - y)[1] > 128;
        }
    };
    Coverage draw() {
        step(1);
        Coverage c{0, Director::instance().captureScreen().value_or(Image{})};
        for (int y = 0; y < kSide; ++y) {
            // The added half aims at pixel centres, so that float rounding before the cast cannot
            // slip into a neighbour: column 0 gives 0.005, then 200.5, then pixel 200.
            for (int x = 0; x < kSide; ++x) c.count += c.at(Vec2((x + 0.5f) / kSide, (y + 0.5f) / kSide));
        }
        return c;
    }
};

struct Case {
    const char* name;
    ProgressTimer::Type type;
    bool reverse;
    Vec2 midpoint, rate;
    float percent;
    int covered;
    // Fractions of the square. A row that covers nothing has no use for `inside`, and one that
    // covers everything has none for `outside`, so those hold fillers.
    Vec2 inside, outside;
};

TEST_F(ProgressTimerTest, CoversTheShareOfTheSpriteThatItsPercentageGives) {
    using Type = ProgressTimer::Type;
    constexpr int kAll = kSide * kSide;
    const Case cases[] = {
        {"radial 0", Type::Radial, false, {0.5f, 0.5f}, {1, 1}, 0, 0, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {"radial 25: the upper right quarter",
         Type::Radial,
         false,
         {0.5f, 0.5f},
         {1, 1},
         25,
         kAll / 4,
         {0.75f, 0.75f},
         {0.25f, 0.75f}},
        {"radial 50: the right half",
         Type::Radial,
         false,
         {0.5f, 0.5f},
         {1, 1},
         50,
         kAll / 2,
         {0.75f, 0.25f},
         {0.25f, 0.25f}},
        {"radial 12.5: up to the corner",
         Type::Radial,
         false,
         {0.5f, 0.5f},
         {1, 1},
         12.5f,
         kAll / 8,
         {0.6f, 0.95f},
         {0.95f, 0.6f}},
        {"radial 100", Type::Radial, false, {0.5f, 0.5f}, {1, 1}, 100, kAll, {0.02f, 0.02f}, {0.5f, 0.5f}},
        {"reversed radial 25: the upper left quarter",
         Type::Radial,
         true,
         {0.5f, 0.5f},
         {1, 1},
         25,
         kAll / 4,
         {0.25f, 0.75f},
         {0.75f, 0.75f}},
        {"bar from the left 25", Type::Bar, false, {0, 0}, {1, 0}, 25, kAll / 4, {0.2f, 0.9f}, {0.3f, 0.5f}},
        {"bar from the left 50", Type::Bar, false, {0, 0}, {1, 0}, 50, kAll / 2, {0.45f, 0.1f}, {0.55f, 0.1f}},
        {"bar from the left 100", Type::Bar, false, {0, 0}, {1, 0}, 100, kAll, {0.98f, 0.5f}, {0.5f, 0.5f}},
        {"bar from the right 25", Type::Bar, false, {1, 0}, {1, 0}, 25, kAll / 4, {0.8f, 0.5f}, {0.7f, 0.5f}},
        {"bar upwards 25", Type::Bar, false, {0, 0}, {0, 1}, 25, kAll / 4, {0.5f, 0.2f}, {0.5f, 0.3f}},
        {"bar from the middle both ways 25",
         Type::Bar,
         false,
         {0.5f, 0.5f},
         {1, 1},
         25,
         kAll / 16,
         {0.5f, 0.5f},
         {0.2f, 0.5f}},
        {"bar 0", Type::Bar, false, {0, 0}, {1, 0}, 0, 0, {0.5f, 0.5f}, {0.5f, 0.5f}},
    };
    // The timer is carried from row to row, so each row sets all five properties; one left out
    // would keep its value from the row before.
    ProgressTimer* bar = timer();
    for (const Case& c : cases) {
        bar->setType(c.type);
        bar->setReverseDirection(c.reverse);
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percent);
        const Coverage got = draw();
        EXPECT_NEAR(got.count, c.covered, kSide) << c.name;  // one row of pixels may go either way
        if (c.covered > 0) {
            EXPECT_TRUE(got.at(c.inside)) << c.name;
        }
        if (c.covered < kAll) {
            EXPECT_FALSE(got.at(c.outside)) << c.name;
        }
    }
}

TEST_F(ProgressTimerTest, KeepsItsPercentageWithinRangeAndTintsThroughItsSprite) {
    ProgressTimer* bar = timer();
    EXPECT_EQ(bar->getType(), ProgressTimer::Type::Radial);
    EXPECT_EQ(bar->getContentSize(), Size(kSide, kSide));
    bar->setPercentage(140);
    EXPECT_EQ(bar->getPercentage(), 100);
    bar->setPercentage(-5);
    EXPECT_EQ(bar->getPercentage(), 0);

    // The progress action drives it: half of a one-second fill to 80 stands at 40.
    bar->runAction(ProgressTo::create(1, 80));
    // The fill starts from the 0 that the clamp above has just left; 60 frames make up its second.
    step(30);
    EXPECT_NEAR(bar->getPercentage(), 40, 0.01);
    step(30);
    EXPECT_EQ(bar->getPercentage(), 80);

    bar->setPercentage(100);
    bar->setColor({0, 128, 0});
    const Coverage dim = draw();
    // The square spans 200 to 300, so (250, 250) is its middle. Full green under a tint of 128
    // gives 255 * 128 / 255 = 128.
    EXPECT_EQ(pixelAt(dim.frame, 250, dim.frame.height - 1 - 250)[1], 128);
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

}  // namespace
}  // namespace marevo

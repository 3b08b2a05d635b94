// A stage for canvas tests: a canvas in the running scene, a one-pixel brush, and the picture read back.
#pragma once

#include "framework/canvas/gx_canvas.h"
#include "framework/framework_stage.h"

#include <array>

namespace marevo::test {

using Rgba = std::array<uint8_t, 4>;
inline constexpr Rgba kClear{0, 0, 0, 0};
inline constexpr Rgba kOpaqueWhite{255, 255, 255, 255};

class CanvasStage : public FrameworkStage {
protected:
    // Where the canvas lies on the screen.
    static constexpr Vec2 kOrigin{100, 100};
    static constexpr int kSide = 64;

    void SetUp() override {
        FrameworkStage::SetUp();
        GXCanvas::setUseRenderQueueMode(true);
        picture("dot.png", 1, 1, {255, 255, 255, 255});
        picture("red.png", 1, 1, {255, 0, 0, 255});
        picture("square.png", 5, 5, {255, 255, 255, 255});
        canvas = GXCanvas::create(kSide, kSide);
        canvas->setPosition(kOrigin);
        scene()->addChild(canvas);
        step();
    }
    void TearDown() override {
        GXCanvas::setUseRenderQueueMode(true);
        FrameworkStage::TearDown();
    }

    GXPen* givePen(const char* file = "dot.png") {
        GXPen* pen = GXPen::create(file);
        canvas->setPen(pen);
        return pen;
    }
    // The screen point over a point of the canvas; half-pixel points hit one pixel of a one-pixel brush.
    static Vec2 screen(Vec2 inCanvas) { return kOrigin + inCanvas; }

    Image canvasPicture() {
        std::optional<Image> image = canvas->getCanvasImageNew();
        EXPECT_TRUE(image);
        return image ? *image : Image{};
    }
    // x from the left and y from the bottom, as the canvas counts.
    static Rgba at(const Image& image, int x, int y) { return pixelAt(image, x, image.height - 1 - y); }
    static int painted(const Image& image) {
        int count = 0;
        for (size_t i = 3; i < image.pixels.size(); i += 4) count += image.pixels[i] != 0;
        return count;
    }
    // The columns of row y that hold paint.
    static std::vector<int> paintedColumns(const Image& image, int y) {
        std::vector<int> columns;
        for (int x = 0; x < image.width; ++x)
            if (at(image, x, y)[3] != 0) columns.push_back(x);
        return columns;
    }

    GXCanvas* canvas = nullptr;
};

}  // namespace marevo::test

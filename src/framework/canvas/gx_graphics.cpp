/*
 * Reads and writes single pixels of RGBA pictures in memory, converts colours to and from
 * alpha-multiplied form, and fills bounded areas. The fill keeps a stack of seeds: each one taken
 * paints its row both ways, then the rows above and below that stretch are searched for further
 * seeds. The picture itself records progress, since a painted pixel equals the fill colour and no
 * longer counts as open.
 */
#include "framework/canvas/gx_graphics.h"

#include <algorithm>
#include <cstdlib>

namespace marevo {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr float kFullAlpha = 255;

bool inside(const Image& image, int x, int y) { return x >= 0 && y >= 0 && x < image.width && y < image.height; }

// Needs a pixel that passed inside(). The casts come first so that the product is computed in
// size_t. In a picture 10 wide, (3, 2) gives (3 + 20) * 4 = 92.
size_t offset(const Image& image, int x, int y) {
    return (static_cast<size_t>(x) + static_cast<size_t>(y) * image.width) * kBytesPerPixel;
}

bool isBorder(const Image& image, int x, int y, const std::vector<Color4>& borders, int tolerance) {
    return GXGraphics::ccc4BEqual(GXGraphics::getImagePointColor(image, x, y), borders, tolerance);
}

}  // namespace

bool GXGraphics::getPointColor(const Image& image, int x, int y, Color4& out) {
    if (!inside(image, x, y)) {
        out = Color4{};
        return false;
    }
    const uint8_t* p = &image.pixels[offset(image, x, y)];
    out = Color4{p[0], p[1], p[2], p[3]};
    return true;
}

void GXGraphics::setPointColor(Image& image, int x, int y, Color4 colour) {
    if (!inside(image, x, y)) return;
    uint8_t* p = &image.pixels[offset(image, x, y)];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

Color4 GXGraphics::getImagePointColor(const Image& image, int x, int y) {
    Color4 colour;
    getPointColor(image, x, y, colour);
    return colour;
}

bool GXGraphics::ccc4BEqual(Color4 colour, const std::vector<Color4>& list, int tolerance) {
    return std::any_of(list.begin(), list.end(), [&](Color4 c) {
        // (10, 20, 30, 255) against (12, 20, 27, 255) gives 2 + 0 + 3 + 0 = 5, a match at
        // tolerance 5 but not at 4. An empty list matches nothing.
        const int distance =
            std::abs(c.r - colour.r) + std::abs(c.g - colour.g) + std::abs(c.b - colour.b) + std::abs(c.a - colour.a);
        return distance <= tolerance;
    });
}

void GXGraphics::blendAlpha(Image& image) {
    for (size_t i = 0; i + kBytesPerPixel <= image.pixels.size(); i += kBytesPerPixel) {
        const float factor = image.pixels[i + 3] / kFullAlpha;
        // The cast drops the fraction: 200 at alpha 128 becomes 100, and unblendAlpha brings back
        // 199.
        for (int c = 0; c < 3; ++c) image.pixels[i + c] = static_cast<uint8_t>(image.pixels[i + c] * factor);
    }
}

void GXGraphics::unblendAlpha(Image& image) {
    for (size_t i = 0; i + kBytesPerPixel <= image.pixels.size(); i += kBytesPerPixel) {
        const uint8_t alpha = image.pixels[i + 3];
        if (alpha == 0) continue;
        const float factor = alpha / kFullAlpha;
        for (int c = 0; c < 3; ++c) {
            const int value = static_cast<int>(image.pixels[i + c] / factor);
            // Limited before narrowing, because a colour above its alpha leaves the byte range:
            // 200 at alpha 100 gives about 510.
            image.pixels[i + c] = static_cast<uint8_t>(std::min(value, 255));
        }
    }
}

int GXGraphics::fillLine(Image& image, Vec2 seed, Color4 colour, const std::vector<Color4>& borders, bool leftward,
                         int tolerance) {
    const int x = static_cast<int>(seed.x), y = static_cast<int>(seed.y);
    if (y < 0 || y >= image.height) return 0;
    int painted = 0;
    if (leftward) {
        for (int i = x - 1; i > 0 && i < image.width; --i, ++painted) {
            if (isBorder(image, i, y, borders, tolerance)) break;
            setPointColor(image, i, y, colour);
        }
    } else {
        for (int i = std::max(x, 0); i < image.width - 1; ++i, ++painted) {
            if (isBorder(image, i, y, borders, tolerance)) break;
            setPointColor(image, i, y, colour);
        }
    }
    return painted;
}

void GXGraphics::searchNewSeed(const Image& image, std::vector<Vec2>& seeds, int left, int right, int row,
                               Color4 colour, const std::vector<Color4>& borders, int tolerance) {
    if (row < 1 || row > image.height - 2) return;
    bool inRun = false;
    for (int x = left; x <= right; ++x) {
        const Color4 pixel = getImagePointColor(image, x, row);
        const bool open = pixel != colour && !ccc4BEqual(pixel, borders, tolerance);
        // The seed is the closed column just after the run, which works because the leftward fill
        // starts one column before its seed. A run over columns 3 to 5 gives seed 6.
        if (!open && inRun) seeds.emplace_back(x, row);
        inRun = open;
    }
    if (inRun) seeds.emplace_back(right, row);
}

void GXGraphics::fillColor(Image& image, Vec2 seed, Color4 colour, const std::vector<Color4>& borders, int tolerance) {
    // std::clamp needs a low bound no higher than the high one, which an empty picture would
    // break.
    if (image.width <= 0 || image.height <= 0) return;
    std::vector<Vec2> seeds{Vec2(std::clamp(static_cast<int>(seed.x), 0, image.width - 1),
                                 std::clamp(static_cast<int>(seed.y), 0, image.height - 1))};
    while (!seeds.empty()) {
        // Copied before the pop, since searchNewSeed grows this same vector.
        const Vec2 top = seeds.back();
        seeds.pop_back();
        const int x = static_cast<int>(top.x), y = static_cast<int>(top.y);
        const int leftCount = fillLine(image, top, colour, borders, true, tolerance);
        const int rightCount = fillLine(image, top, colour, borders, false, tolerance);
        // Seed 5 with 2 pixels painted on the left and 3 on the right covers columns 3 to 7; the
        // right count includes the seed, hence the - 1.
        const int left = std::max(x - leftCount, 0);
        const int right = std::min(x + rightCount - 1, image.width - 1);
        searchNewSeed(image, seeds, left, right, y - 1, colour, borders, tolerance);
        searchNewSeed(image, seeds, left, right, y + 1, colour, borders, tolerance);
    }
}

}  // namespace marevo

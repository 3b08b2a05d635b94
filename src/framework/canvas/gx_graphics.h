// Pixel operations on pictures in memory: one pixel, alpha pre-multiplication and a bounded flood fill.
#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/io/image.h"

#include <vector>

namespace marevo {

/// Static operations on 32-bit RGBA pictures (4 bytes a pixel, rows one after another without padding; row 0 is the
/// picture's first row). A pixel outside the picture reads as (0, 0, 0, 0) and is never written.
class GXGraphics {
public:
    static bool getPointColor(const Image& image, int x, int y, Color4& out);
    static void setPointColor(Image& image, int x, int y, Color4 colour);
    static Color4 getImagePointColor(const Image& image, int x, int y);
    static bool getImagePointColor(const Image& image, int x, int y, Color4& out) {
        return getPointColor(image, x, y, out);
    }
    static void setImagePointColor(Image& image, int x, int y, Color4 colour) { setPointColor(image, x, y, colour); }

    /// True when some colour of the list lies within the tolerance: the sum of the four channels' differences.
    static bool ccc4BEqual(Color4 colour, const std::vector<Color4>& list, int tolerance);

    /// Multiplies red, green and blue by alpha / 255 in place.
    static void blendAlpha(Image& image);
    /// Divides them by alpha / 255 again. Transparent pixels are left alone and nothing exceeds 255.
    static void unblendAlpha(Image& image);

    /// Paints the seed's row leftward from the column before the seed (column 0 is never painted) or rightward from
    /// the seed (the last column is never painted) until a border colour; answers how many pixels it painted.
    static int fillLine(Image& image, Vec2 seed, Color4 colour, const std::vector<Color4>& borders, bool leftward,
                        int tolerance);
    /// Pushes the seeds of the open runs of one row between two columns, for the row's own fill later.
    static void searchNewSeed(const Image& image, std::vector<Vec2>& seeds, int left, int right, int row, Color4 colour,
                              const std::vector<Color4>& borders, int tolerance);
    /// Scan-line flood fill from the seed (moved into the picture first), stopping at the border colours.
    static void fillColor(Image& image, Vec2 seed, Color4 colour, const std::vector<Color4>& borders, int tolerance);
    static void fillColor(Image& image, Vec2 seed, Color4 colour, Color4 border, int tolerance) {
        fillColor(image, seed, colour, std::vector<Color4>{border}, tolerance);
    }
};

}  // namespace marevo

/*
 * Shrinks pictures by averaging blocks of pixels and lays pictures out in a grid on one opaque
 * page. Both functions work on rows of four-byte pixels whose colours are not multiplied by their
 * alpha. shrinkForSheet brings its input into that form and contactSheet blends on that
 * assumption, so the results of the first can be handed straight to the second.
 */
#include "contact_sheet.h"

#include <algorithm>

namespace marevo::playtest {

namespace {

constexpr int kShrink = 4;
constexpr int kColumns = 4;
constexpr int kGap = 8;
constexpr uint8_t kPage[4] = {40, 40, 48, 255};

}  // namespace

Image shrinkForSheet(const Image& picture) {
    // The division drops what does not fill a whole block: a picture 1026 wide becomes 256 wide,
    // and its last two columns are not looked at.
    Image small{picture.width / kShrink, picture.height / kShrink, false, {}};
    small.pixels.resize(static_cast<size_t>(small.width) * small.height * 4);
    const Image straight = picture.premultiplied ? picture.unpremultiplied() : picture;
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < kShrink; ++dy)
                    for (int dx = 0; dx < kShrink; ++dx)
                        sum +=
                            straight.pixels
                                [((static_cast<size_t>(y) * kShrink + dy) * straight.width + x * kShrink + dx) * 4 + c];
                // Sixteen bytes add up to at most 4080, so the average fits a byte again.
                small.pixels[(static_cast<size_t>(y) * small.width + x) * 4 + c] =
                    static_cast<uint8_t>(sum / (kShrink * kShrink));
            }
    return small;
}

Image contactSheet(const std::vector<Image>& pictures) {
    // Starting at 1 keeps a cell even without pictures: an empty list gives a bare page of 17 by
    // 17.
    int cellW = 1, cellH = 1;
    for (const Image& p : pictures) cellW = std::max(cellW, p.width), cellH = std::max(cellH, p.height);
    const int count = static_cast<int>(pictures.size());
    // Five pictures take four columns and two rows; two pictures make a page just two columns
    // wide.
    const int columns = std::clamp(count, 1, kColumns), rows = std::max(1, (count + kColumns - 1) / kColumns);
    Image sheet{columns * (cellW + kGap) + kGap, rows * (cellH + kGap) + kGap, false, {}};
    sheet.pixels.resize(static_cast<size_t>(sheet.width) * sheet.height * 4);
    for (size_t i = 0; i < sheet.pixels.size(); ++i) sheet.pixels[i] = kPage[i % 4];
    for (int i = 0; i < count; ++i) {
        const Image& p = pictures[i];
        // Cells are as large as the largest picture, and a smaller one sits in its cell's top left
        // corner. Picture 5, counted from 0, goes to column 1 of row 1.
        const int left = kGap + (i % kColumns) * (cellW + kGap), top = kGap + (i / kColumns) * (cellH + kGap);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const uint8_t* from = &p.pixels[(static_cast<size_t>(y) * p.width + x) * 4];
                uint8_t* to = &sheet.pixels[(static_cast<size_t>(top + y) * sheet.width + left + x) * 4];
                // A see-through pixel shows the page under it.
                const int a = from[3];
                // Alpha 0 leaves the page as it is and 255 replaces it. The sheet's own alpha is
                // not written, so it stays at the page's 255.
                for (int c = 0; c < 3; ++c) to[c] = static_cast<uint8_t>((from[c] * a + to[c] * (255 - a)) / 255);
            }
    }
    return sheet;
}

}  // namespace marevo::playtest

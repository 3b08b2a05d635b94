/*
 * Fits a shape into a frame or a screen, comparing ratios by cross-multiplying instead of
 * dividing.
 */
#include "desktop/window_shape.h"

#include <cmath>

namespace marevo {

Rect fitShape(Size frame, Size shape) {
    // Without a real area there is nothing to divide by, so the whole frame is given back, with no
    // bars.
    if (frame.width <= 0 || frame.height <= 0 || shape.width <= 0 || shape.height <= 0) return Rect(Vec2(), frame);
    float width = frame.width, height = frame.height;
    // A 1000x500 frame with shape 16x9 compares 9000 with 8000, so the height stays, the width
    // becomes 889 and the left edge 55.
    if (frame.width * shape.height > frame.height * shape.width) {
        width = std::round(frame.height * shape.width / shape.height);
    } else {
        height = std::round(frame.width * shape.height / shape.width);
    }
    return Rect(std::floor((frame.width - width) / 2), std::floor((frame.height - height) / 2), width, height);
}

Size defaultWindowSize(Size usableScreen, Size shape) {
    const Rect fitted =
        fitShape(Size(usableScreen.width * kWindowShareOfScreen, usableScreen.height * kWindowShareOfScreen), shape);
    return Size(std::floor(fitted.size.width), std::floor(fitted.size.height));
}

Size fullscreenShape(Size screen, Size narrowest, Size widest) {
    if (screen.width <= 0 || screen.height <= 0) return widest;
    if (screen.width * narrowest.height < screen.height * narrowest.width) return narrowest;
    if (screen.width * widest.height > screen.height * widest.width) return widest;
    return screen;
}

}  // namespace marevo

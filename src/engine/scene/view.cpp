/*
 * Maps between window pixels, with y down, and design coordinates, with y up, and turns raw
 * touches and keys into events. Each change of frame, shown area, design size or policy reruns
 * `updateViewport`, whose scale and viewport the conversions rely on. Touches are kept by id from
 * begin to end or cancel, so one finger stays one `Touch` object throughout.
 */
#include "engine/scene/view.h"

#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/gl.h"
#include "engine/scene/director.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace marevo {

struct View::Touches {
    std::map<int, RefPtr<Touch>> down;
};

View::View(Size frameSize) : _frameSize(frameSize), _shown(Vec2(), frameSize), _touches(std::make_unique<Touches>()) {
    updateViewport();
}

// Defined here because deleting `_touches` needs the complete `Touches` type.
View::~View() = default;

void View::setFrameSize(Size frameSize) { setFrameSize(frameSize, Rect(Vec2(), frameSize)); }

// `shown` is the part of the frame to fill, with its y counted from the bottom, as `toDesign` and
// `toPixel` expect of the viewport.
void View::setFrameSize(Size frameSize, const Rect& shown) {
    _frameSize = frameSize;
    _shown = shown;
    updateViewport();
}

void View::setDesignResolutionSize(const Size& design, ResolutionPolicy policy) {
    _designSize = design;
    _policy = policy;
    updateViewport();
}

void View::updateViewport() {
    // Until a design size is set, scale and viewport stay as they are, which also avoids dividing
    // by zero.
    if (_designSize.width <= 0 || _designSize.height <= 0) return;
    const float sx = _shown.size.width / _designSize.width, sy = _shown.size.height / _designSize.height;
    // For a 400 x 300 design shown in 1200 x 600, sx = 3 and sy = 2. NoBorder takes 3 and
    // overflows to 1200 x 900; ShowAll takes 2 and fills 800 x 600; ExactFit stretches with both.
    switch (_policy) {
        case ResolutionPolicy::NoBorder: _scaleX = _scaleY = std::max(sx, sy); break;
        case ResolutionPolicy::ShowAll: _scaleX = _scaleY = std::min(sx, sy); break;
        case ResolutionPolicy::ExactFit:
            _scaleX = sx;
            _scaleY = sy;
            break;
    }
    const Size area(_designSize.width * _scaleX, _designSize.height * _scaleY);
    // Centres the area. In the example NoBorder starts at y = (600 - 900) / 2 = -150, ShowAll at x
    // = 200.
    _viewport = Rect(_shown.minX() + (_shown.size.width - area.width) / 2,
                     _shown.minY() + (_shown.size.height - area.height) / 2, area.width, area.height);
}

Size View::getVisibleSize() const {
    if (_policy != ResolutionPolicy::NoBorder) return _designSize;
    // In the NoBorder example 1200 / 3 by 600 / 3 gives 400 x 200, and so a visible origin of (0,
    // 50).
    return Size(std::min(_designSize.width, _shown.size.width / _scaleX),
                std::min(_designSize.height, _shown.size.height / _scaleY));
}

Vec2 View::getVisibleOrigin() const {
    const Size visible = getVisibleSize();
    return Vec2((_designSize.width - visible.width) / 2, (_designSize.height - visible.height) / 2);
}

Vec2 View::toDesign(Vec2 pixel) const {
    // Flips y before removing the viewport. In the NoBorder example pixel (600, 300) becomes (600
    // / 3, (600 - 300 + 150) / 3) = (200, 150), the middle of the design.
    return Vec2((pixel.x - _viewport.minX()) / _scaleX, (_frameSize.height - pixel.y - _viewport.minY()) / _scaleY);
}

Vec2 View::toPixel(Vec2 design) const {
    return Vec2(design.x * _scaleX + _viewport.minX(), _frameSize.height - (design.y * _scaleY + _viewport.minY()));
}

void View::dispatchTouches(TouchEvent::Phase phase, const std::vector<int>& ids, const std::vector<Vec2>& pixels) {
    // Keeps the touches alive during dispatch, since ended and cancelled ones leave the map before
    // it.
    std::vector<RefPtr<Touch>> held;
    std::vector<Touch*> touches;
    // Ids and pixels are paired by index; a surplus in the longer list is ignored.
    const size_t count = std::min(ids.size(), pixels.size());
    for (size_t i = 0; i < count; ++i) {
        auto found = _touches->down.find(ids[i]);
        if (phase == TouchEvent::Phase::Began) {
            if (found != _touches->down.end()) continue;  // already down
            Touch* touch = Touch::create(ids[i], toDesign(pixels[i]), pixels[i]);
            _touches->down[ids[i]] = touch;
            held.emplace_back(touch);
        } else {
            if (found == _touches->down.end()) continue;  // never went down
            held.push_back(found->second);
            found->second->moveTo(toDesign(pixels[i]), pixels[i]);
            // Erased before the event goes out, so `getAllTouches` no longer lists this touch when
            // listeners run.
            if (phase != TouchEvent::Phase::Moved) _touches->down.erase(found);
        }
        touches.push_back(held.back().get());
    }
    // If every id was skipped, no event is sent.
    if (touches.empty()) return;
    TouchEvent event(phase, touches);
    Director::instance().getEventDispatcher().dispatchEvent(&event);
}

void View::handleTouchesBegin(const std::vector<int>& ids, const std::vector<Vec2>& pixels) {
    dispatchTouches(TouchEvent::Phase::Began, ids, pixels);
}
void View::handleTouchesMove(const std::vector<int>& ids, const std::vector<Vec2>& pixels) {
    dispatchTouches(TouchEvent::Phase::Moved, ids, pixels);
}
void View::handleTouchesEnd(const std::vector<int>& ids, const std::vector<Vec2>& pixels) {
    dispatchTouches(TouchEvent::Phase::Ended, ids, pixels);
}
void View::handleTouchesCancel(const std::vector<int>& ids, const std::vector<Vec2>& pixels) {
    dispatchTouches(TouchEvent::Phase::Cancelled, ids, pixels);
}

void View::handleKey(KeyCode key, bool pressed) {
    // Lives on the stack, so listeners must not keep a pointer to it.
    KeyEvent event(key, pressed);
    Director::instance().getEventDispatcher().dispatchEvent(&event);
}

// In ascending order of id. The pointers carry no reference of their own.
std::vector<Touch*> View::getAllTouches() const {
    std::vector<Touch*> all;
    for (const auto& [id, touch] : _touches->down) all.push_back(touch.get());
    return all;
}

std::optional<Image> View::readFrame() const {
    const int w = static_cast<int>(_frameSize.width), h = static_cast<int>(_frameSize.height);
    // Widening `w` first makes the size calculation run in `size_t` instead of `int`.
    Image image{w, h, false, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // Restored before the error check, so a failed read also puts the caller's framebuffer back.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!checkGl("View::readFrame")) return std::nullopt;
    const size_t row = static_cast<size_t>(w) * 4;
    std::vector<uint8_t> line(row);
    // OpenGL delivers the bottom row first, so rows are swapped end for end. With h = 5, rows 0
    // and 1 trade with 4 and 3, and row 2 stays.
    for (int y = 0; y < h / 2; ++y) {
        std::memcpy(line.data(), &image.pixels[y * row], row);
        std::memcpy(&image.pixels[y * row], &image.pixels[(h - 1 - y) * row], row);
        std::memcpy(&image.pixels[(h - 1 - y) * row], line.data(), row);
    }
    return image;
}

}  // namespace marevo

/*
 * Builds full-window layers and paints rectangles of plain or blended colour without a texture.
 * ColorLayer's draw asks the virtual cornerColors for four colours, moves the corners into world
 * space on the CPU and hands the renderer one quad. GradientLayer overrides just that colour step,
 * so size, transform and blending follow the same path for both.
 */
#include "engine/scene/layer.h"

#include "engine/render/renderer.h"
#include "engine/scene/director.h"

#include <cmath>

namespace marevo {

Layer* Layer::create() { return makeInit<Layer>(); }

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(kAnchorMiddle);
    setContentSize(Director::instance().getWinSize());
    return true;
}

ColorLayer* ColorLayer::create(Color4 color) {
    const Size size = Director::instance().getWinSize();
    return create(color, size.width, size.height);
}

ColorLayer* ColorLayer::create(Color4 color, float width, float height) {
    ColorLayer* layer = make<ColorLayer>();
    return layer->initWithColor(color, width, height) ? layer : nullptr;
}

bool ColorLayer::initWithColor(Color4 color, float width, float height) {
    // Layer::init comes first because it sets the window size, which the next line replaces with
    // the size asked for.
    Layer::init();
    setContentSize(Size(width, height));
    setColor(color.rgb());
    setOpacity(color.a);
    return true;
}

void ColorLayer::cornerColors(Color4 corners[4]) const {
    const Color4 color = Color4::of(getDisplayedColor(), getDisplayedOpacity());
    for (int i = 0; i < 4; ++i) corners[i] = color;
}

void ColorLayer::draw(Renderer& renderer, const Affine& transform, uint32_t) {
    const Size& size = getContentSize();
    Color4 colors[4];
    cornerColors(colors);
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    Vertex quad[4];
    // The quad has no texture, so the four corners share one constant texture coordinate.
    for (int i = 0; i < 4; ++i) quad[i] = Vertex{transform.apply(corners[i]), colors[i], Vec2(0.5f, 0.5f)};
    renderer.addQuads(getGlobalZOrder(), nullptr, getProgramState(), _blend, quad, 1);
}

GradientLayer* GradientLayer::create(Color4 start, Color4 end, Vec2 vector) {
    GradientLayer* layer = make<GradientLayer>();
    return layer->initWithColors(start, end, vector) ? layer : nullptr;
}

bool GradientLayer::initWithColors(Color4 start, Color4 end, Vec2 vector) {
    const Size size = Director::instance().getWinSize();
    // White at full opacity leaves the gradient unchanged; a later setColor or setOpacity then
    // tints or fades it through the displayed values.
    ColorLayer::initWithColor(Color4::of(kWhite, 255), size.width, size.height);
    _start = start;
    _end = end;
    _vector = vector;
    return true;
}

void GradientLayer::cornerColors(Color4 corners[4]) const {
    const Vec2 u = _vector.normalized();
    // How far each corner lies towards the start colour, in [-1, 1]; compressed, the corners reach the ends.
    const float reach = _compressed ? std::fabs(u.x) + std::fabs(u.y) : 1;
    const Vec2 positions[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    const Color3 tint = getDisplayedColor();
    const float opacity = getDisplayedOpacity() / 255.f;
    for (int i = 0; i < 4; ++i) {
        // With the default vector (0, -1), the bottom corners give s = 1 and t = 1, the pure start
        // colour, and the top corners give s = -1 and t = 0, the end colour. A zero direction
        // makes reach 0 when compressed; the test avoids dividing by it and every corner gets an
        // even mix.
        const float s = reach > 0 ? std::clamp(positions[i].dot(u) / reach, -1.f, 1.f) : 0;
        const float t = (1 + s) / 2;  // weight of the start colour
        auto mix = [t](uint8_t a, uint8_t b) { return static_cast<float>(b) + (static_cast<float>(a) - b) * t; };
        corners[i] = {static_cast<uint8_t>(mix(_start.r, _end.r) * tint.r / 255),
                      static_cast<uint8_t>(mix(_start.g, _end.g) * tint.g / 255),
                      static_cast<uint8_t>(mix(_start.b, _end.b) * tint.b / 255),
                      static_cast<uint8_t>(mix(_start.a, _end.a) * opacity)};
    }
}

}  // namespace marevo

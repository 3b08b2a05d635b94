/*
 * Draws a picture cut into a three by three grid, so that its corners keep their size while the
 * rest stretches to the node's content size. The source Sprite is held as a supplier of texture,
 * rect and blend function and is not added as a child. Setters just store the cap insets, mode and
 * size; draw calls rebuild, which turns them into quads in node space, then transforms a copy and
 * submits it.
 */
#include "engine/scene/nine_slice.h"

#include "engine/render/program.h"

#include <algorithm>

namespace marevo {

NineSliceSprite* NineSliceSprite::create() { return makeInit<NineSliceSprite>(); }

NineSliceSprite* NineSliceSprite::create(const std::string& file) {
    NineSliceSprite* sprite = make<NineSliceSprite>();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

NineSliceSprite* NineSliceSprite::create(const std::string& file, const Rect& capInsets) {
    NineSliceSprite* sprite = create(file);
    // The insets go in after the picture has loaded; until then they are an empty rect, which
    // rebuild reads as thirds.
    if (sprite) sprite->setCapInsets(capInsets);
    return sprite;
}

NineSliceSprite* NineSliceSprite::createWithSprite(Sprite* picture, const Rect& capInsets) {
    NineSliceSprite* sprite = make<NineSliceSprite>();
    return sprite->initWithSprite(picture, capInsets) ? sprite : nullptr;
}

bool NineSliceSprite::init() {
    setAnchorPoint(kAnchorMiddle);
    setCascadeOpacityEnabled(true);
    // Both cascades are on, so children added to the node fade and tint with it.
    setCascadeColorEnabled(true);
    return true;
}

bool NineSliceSprite::initWithFile(const std::string& file) {
    Sprite* picture = Sprite::create(file);
    return picture && initWithSprite(picture, Rect());
}

bool NineSliceSprite::initWithSprite(Sprite* picture, const Rect& capInsets) {
    // A null picture fails here, which makes createWithSprite return null.
    if (!picture) return false;
    init();
    _sprite = picture;
    _insets = capInsets;
    // The node starts at the picture's own size, so it looks unstretched until setContentSize is
    // called.
    Node::setContentSize(picture->getContentSize());
    _dirty = true;
    return true;
}

// Reads the texture rect, so resizing the node does not change the answer.
Size NineSliceSprite::getOriginalSize() const { return _sprite ? _sprite->getTextureRect().size : Size(); }

void NineSliceSprite::setCapInsets(const Rect& insets) {
    _insets = insets;
    _dirty = true;
}

void NineSliceSprite::setScale9Enabled(bool enabled) {
    _nineSlice = enabled;
    _dirty = true;
}

void NineSliceSprite::setState(State state) {
    _state = state;
    // Going back to Normal passes null, which drops the grey program from the node.
    setProgramState(state == State::Grey ? ProgramCache::instance().sharedState(kProgramGrey) : nullptr);
}

void NineSliceSprite::setBlendFunc(BlendFunc blend) {
    // The blend function lives in the sprite, so without a sprite the call has no effect.
    if (_sprite) _sprite->setBlendFunc(blend);
}

BlendFunc NineSliceSprite::getBlendFunc() const { return _sprite ? _sprite->getBlendFunc() : kBlendPremultiplied; }

void NineSliceSprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
    _dirty = true;
}

bool NineSliceSprite::isOpacityModifyRGB() const { return _sprite ? _sprite->isOpacityModifyRGB() : true; }

void NineSliceSprite::rebuild() const {
    _vertices.clear();
    if (!_sprite || !_sprite->getTexture()) return;
    const Rect& rect = _sprite->getTextureRect();
    const Size size = getContentSize();
    const float tw = static_cast<float>(_sprite->getTexture()->pixelsWide());
    const float th = static_cast<float>(_sprite->getTexture()->pixelsHigh());
    // Column and row edges: in the picture (pixels, y down from the top) and on the node (points, y up).
    float px[4], py[4], nx[4], ny[4];
    // Insets of no size cut the picture in thirds.
    Rect insets = _insets;
    // One missing dimension is enough to drop the whole inset rect, its origin included.
    if (insets.size.width <= 0 || insets.size.height <= 0) {
        insets = Rect(rect.size.width / 3, rect.size.height / 3, rect.size.width / 3, rect.size.height / 3);
    }
    // Insets give the middle cell, and the borders are what remains around it. In a picture 90
    // wide, insets from x = 20 with width 50 give left = 20 and right = 90 - 70 = 20.
    const float left = insets.minX(), right = rect.size.width - insets.maxX();
    const float top = insets.minY(), bottom = rect.size.height - insets.maxY();
    if (_nineSlice) {
        px[0] = 0, px[1] = left, px[2] = rect.size.width - right, px[3] = rect.size.width;
        py[0] = 0, py[1] = top, py[2] = rect.size.height - bottom, py[3] = rect.size.height;
    } else {
        // Doubling the outer edges gives the first and last columns and rows no size, so just the
        // middle cell survives and shows the whole picture.
        px[0] = px[1] = 0, px[2] = px[3] = rect.size.width;
        py[0] = py[1] = 0, py[2] = py[3] = rect.size.height;
    }
    // Corners keep their size unless the node is too small for them, then they shrink together.
    const float sx = std::min(1.f, size.width / std::max(left + right, 1e-6f));
    // The small floor avoids a division by zero when the insets leave no border at the top or
    // bottom.
    const float sy = std::min(1.f, size.height / std::max(top + bottom, 1e-6f));
    if (_nineSlice) {
        // With left and right both 30, a node 200 wide gets edges 0, 30, 170, 200. One 30 wide
        // gets a scale of 0.5 and edges 0, 15, 15, 30, so its middle column vanishes.
        nx[0] = 0, nx[1] = left * sx, nx[2] = size.width - right * sx, nx[3] = size.width;
        ny[0] = size.height, ny[1] = size.height - top * sy, ny[2] = bottom * sy, ny[3] = 0;
    } else {
        nx[0] = 0, nx[1] = 0, nx[2] = size.width, nx[3] = size.width;
        ny[0] = size.height, ny[1] = size.height, ny[2] = 0, ny[3] = 0;
    }
    const Color3 c = getDisplayedColor();
    const uint8_t a = getDisplayedOpacity();
    Color4 color{c.r, c.g, c.b, a};
    // The colour is multiplied by opacity here when the sprite expects it: a red of 200 at opacity
    // 128 becomes 100.
    if (isOpacityModifyRGB()) {
        color = {static_cast<uint8_t>(c.r * a / 255), static_cast<uint8_t>(c.g * a / 255),
                 static_cast<uint8_t>(c.b * a / 255), a};
    }
    // Adding the rect's origin keeps the lookup inside the sprite's own part of a shared texture.
    auto uv = [&](float x, float y) { return Vec2((rect.origin.x + x) / tw, (rect.origin.y + y) / th); };
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Rows run from the top down, so ny falls as row grows, and the height is the upper
            // edge minus the lower. Cells without area are skipped.
            if (nx[col + 1] - nx[col] <= 0 || ny[row] - ny[row + 1] <= 0) continue;
            // Lower left, lower right, upper left, upper right.
            _vertices.push_back({{nx[col], ny[row + 1]}, color, uv(px[col], py[row + 1])});
            _vertices.push_back({{nx[col + 1], ny[row + 1]}, color, uv(px[col + 1], py[row + 1])});
            _vertices.push_back({{nx[col], ny[row]}, color, uv(px[col], py[row])});
            _vertices.push_back({{nx[col + 1], ny[row]}, color, uv(px[col + 1], py[row])});
        }
    }
    _dirty = false;
}

void NineSliceSprite::draw(Renderer& renderer, const Affine& transform, uint32_t) {
    // Colour and opacity may have changed through cascading, which does not tell this node: rebuild each time.
    rebuild();
    // A missing sprite or texture leaves the list empty, so this return also guards the uses of
    // _sprite below.
    if (_vertices.empty()) return;
    // The copy takes the world positions; _vertices itself stays in node space.
    std::vector<Vertex> world = _vertices;
    for (Vertex& v : world) v.position = transform.apply(v.position);
    renderer.addQuads(getGlobalZOrder(), _sprite->getTexture(), getProgramState(), _sprite->getBlendFunc(),
                      world.data(), world.size() / 4);
}

}  // namespace marevo

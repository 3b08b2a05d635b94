/*
 * Keeps four vertices cached and rebuilds them on demand from a texture, a rect in it and a trim.
 * Setters that change an input of the vertices store it and raise `_quadDirty`; the next
 * `localQuad` call then runs `updateQuad`, and `draw` moves a copy into place. Setting a rect or a
 * frame goes through `setTextureRect`, which sets rect, untrimmed size and offset together. A new
 * input to `updateQuad` must raise the flag as well.
 */
#include "engine/scene/sprite.h"

#include "engine/base/log.h"
#include "engine/render/texture_cache.h"

namespace marevo {

Sprite* Sprite::create() { return makeInit<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = make<Sprite>();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Sprite* sprite = make<Sprite>();
    return sprite->initWithFile(file, rect) ? sprite : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    Sprite* sprite = make<Sprite>();
    return sprite->initWithTexture(texture) ? sprite : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    Sprite* sprite = make<Sprite>();
    return sprite->initWithTexture(texture, rect, rotated) ? sprite : nullptr;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = make<Sprite>();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    Sprite* sprite = make<Sprite>();
    return sprite->initWithSpriteFrameName(name) ? sprite : nullptr;
}

bool Sprite::init() {
    setAnchorPoint(kAnchorMiddle);
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture* texture = TextureCache::instance().addImage(file);
    return texture && initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture* texture) {
    // The whole-texture rect needs the texture's size, so null fails here; the overload with a
    // rect accepts null.
    if (!texture) return false;
    return initWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    init();
    _texture = texture;
    _blend = !texture || texture->hasPremultipliedAlpha() ? kBlendPremultiplied : kBlendStraight;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    // Sets anchor, texture and blend function; `setSpriteFrame` then replaces the untrimmed size,
    // here just the rect's, with the frame's original size.
    initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated());
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
    if (!frame) {
        logError("Sprite: no sprite frame named \"{}\"", name);
        return false;
    }
    return initWithSpriteFrame(frame);
}

void Sprite::setTexture(Texture* texture) {
    // Null counts as resized but skips both branches below, so rect and blend function stay as
    // they were.
    const bool resized = !_texture || !texture || _texture->getContentSize() != texture->getContentSize();
    _texture = texture;
    if (texture) _blend = texture->hasPremultipliedAlpha() ? kBlendPremultiplied : kBlendStraight;
    if (resized && texture) setTextureRect(Rect(Vec2(), texture->getContentSize()));
    // Needed even when the rect stays: the vertex colours depend on whether the new texture is
    // premultiplied.
    _quadDirty = true;
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _rect = rect;
    _rectRotated = rotated;
    // A size with neither side positive means an untrimmed picture.
    _untrimmedSize = untrimmedSize.width > 0 || untrimmedSize.height > 0 ? untrimmedSize : rect.size;
    // Centres the rect: 40 x 20 in a 60 x 50 picture starts at (10, 15).
    _frameOffset = Vec2((_untrimmedSize.width - rect.size.width) / 2, (_untrimmedSize.height - rect.size.height) / 2);
    Node::setContentSize(_untrimmedSize);
    _quadDirty = true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    if (frame->getTexture() != _texture.get()) {
        _texture = frame->getTexture();
        if (_texture) _blend = _texture->hasPremultipliedAlpha() ? kBlendPremultiplied : kBlendStraight;
    }
    // Resets `_frameOffset` to the centred position, so the frame's offset must be added
    // afterwards: (10, 15) with an offset of (3, -2) gives (13, 13).
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    // The offset moves the trimmed picture from the middle of the untrimmed one.
    _frameOffset += frame->getOffset();
}

// Takes the centring out again to recover the frame's own offset: (13, 13) - (10, 15) = (3, -2).
// The result is a new frame on each call, not the one that was set.
SpriteFrame* Sprite::getSpriteFrame() const {
    const Vec2 centred((_untrimmedSize.width - _rect.size.width) / 2, (_untrimmedSize.height - _rect.size.height) / 2);
    return SpriteFrame::create(_texture.get(), _rect, _rectRotated, _frameOffset - centred, _untrimmedSize);
}

// Rotation, offset and original size do not take part in the comparison.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getTexture() == _texture.get() && frame->getRect() == _rect;
}

void Sprite::setFlippedX(bool flipped) {
    _flipX = flipped;
    _quadDirty = true;
}

void Sprite::setFlippedY(bool flipped) {
    _flipY = flipped;
    _quadDirty = true;
}

void Sprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
    _quadDirty = true;
}

void Sprite::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    _quadDirty = true;
}

void Sprite::setColor(Color3 color) {
    Node::setColor(color);
    _quadDirty = true;
}

// The vertices carry the displayed opacity, so a change coming down from a parent makes them stale
// too.
void Sprite::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    _quadDirty = true;
}

void Sprite::updateDisplayedColor(Color3 parentColor) {
    Node::updateDisplayedColor(parentColor);
    _quadDirty = true;
}

bool Sprite::isOpacityModifyRGB() const { return !_texture || _texture->hasPremultipliedAlpha(); }

void Sprite::updateQuad() const {
    const float w = _rect.size.width, h = _rect.size.height;
    const Vec2 lo = _frameOffset, hi = _frameOffset + Vec2(w, h);
    // Lower left, lower right, upper left, upper right.
    _quad[0].position = {lo.x, lo.y};
    _quad[1].position = {hi.x, lo.y};
    _quad[2].position = {lo.x, hi.y};
    _quad[3].position = {hi.x, hi.y};

    const float tw = _texture ? static_cast<float>(_texture->pixelsWide()) : 1;
    const float th = _texture ? static_cast<float>(_texture->pixelsHigh()) : 1;
    // Corners of the picture in its own pixels, y down: (0, h) lower left ... (w, 0) upper right.
    const Vec2 corners[4] = {{0, h}, {w, h}, {0, 0}, {w, 0}};
    for (int i = 0; i < 4; ++i) {
        Vec2 p = corners[i];
        // Flips come before the turn, so they act on the upright picture even when it is stored
        // rotated.
        if (_flipX) p.x = w - p.x;
        if (_flipY) p.y = h - p.y;
        // A rotated picture lies turned a quarter clockwise in the texture.
        const Vec2 inTexture = _rectRotated ? Vec2(h - p.y, p.x) : p;
        // `_rect.size` is the upright size: a rotated 40 x 20 picture covers 20 x 40 texture
        // pixels. With the origin at (100, 50), its lower left corner (0, 20) maps to (100, 50)
        // and its lower right (40, 20) to (100, 90).
        _quad[i].texCoord = {(_rect.origin.x + inTexture.x) / tw, (_rect.origin.y + inTexture.y) / th};
    }

    const Color3 c = getDisplayedColor();
    const uint8_t a = getDisplayedOpacity();
    Color4 color{c.r, c.g, c.b, a};
    if (isOpacityModifyRGB()) {
        // Integer division rounds down: 200 at opacity 128 becomes 25600 / 255 = 100.
        color = {static_cast<uint8_t>(c.r * a / 255), static_cast<uint8_t>(c.g * a / 255),
                 static_cast<uint8_t>(c.b * a / 255), a};
    }
    for (Vertex& v : _quad) v.color = color;
    _quadDirty = false;
}

const std::array<Vertex, 4>& Sprite::localQuad() const {
    if (_quadDirty) updateQuad();
    return _quad;
}

void Sprite::draw(Renderer& renderer, const Affine& transform, uint32_t) {
    if (!_texture) return;
    // A copy, since the cached quad must stay in local space for the next frame.
    std::array<Vertex, 4> world = localQuad();
    for (Vertex& v : world) v.position = transform.apply(v.position);
    renderer.addQuads(getGlobalZOrder(), _texture.get(), getProgramState(), _blend, world.data(), 1);
}

}  // namespace marevo

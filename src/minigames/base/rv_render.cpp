/*
 * Draws nodes into a render texture by moving them for the moment, then counts the pixels that
 * came out non-zero. The `visitNode` that takes a position puts the saved values back itself,
 * while the one that takes a rectangle leaves that to its caller, as `render` does after drawNow.
 * A count of zero can also mean that the texture or its image could not be made.
 */
#include "minigames/base/rv_render.h"

#include "engine/scene/director.h"

#include <cmath>

namespace marevo {
namespace {

constexpr int kBytesPerPixel = 4;

// The framework's nodes keep their visibility and position as saved properties.
GXBase* savingNode(Node* node) {
    auto* base = dynamic_cast<GXBase*>(node);
    if (!base) return nullptr;
    const int kind = base->getGXInstanceType();
    if (kind == GXBase::kLayer || kind == GXBase::kSprite) return base;
    return nullptr;
}

void save(Node* node) {
    if (GXBase* base = savingNode(node)) {
        base->saveCurrentVisible();
        base->saveCurrentPosition();
    }
}

void drawNow() { Director::instance().getRenderer().render(); }

}  // namespace

void RVRender::visitNode(Node* node, Vec2 position) {
    save(node);
    node->setVisible(true);
    node->setPosition(position);
    node->visitAlone(Director::instance().getRenderer());
    if (GXBase* base = savingNode(node)) {
        base->restoreSavedVisible();
        base->restoreSavedPosition(0);
    }
}

void RVRender::visitNode(Node* node, const Rect& rect) {
    save(node);
    node->setVisible(true);
    // Moves the rectangle's corner to the target's origin: a sprite at (200, 150) whose box starts
    // at (120, 80) is drawn at (80, 70).
    node->setPosition(node->getPosition() - rect.origin);
    node->visitAlone(Director::instance().getRenderer());
}

void RVRender::render(RenderTexture* target, GXSprite* sprite, const Rect& rect) {
    target->begin();
    visitNode(sprite, rect);
    target->end();
    drawNow();
    sprite->restoreSavedVisible();
    sprite->restoreSavedPosition(0);
}

void RVRender::render(RenderTexture* target, GXCanvas* canvas, GXSprite* sprite) {
    target->begin();
    const Size size = sprite->getBoundingBox().size;
    const Vec2 centre(size.width / 2, size.height / 2);
    visitNode(sprite, centre);
    visitNode(canvas, centre);
    target->end();
    drawNow();
}

int RVRender::getNotAlphaPixelCount(RenderTexture* target) {
    const std::optional<Image> image = target->newImage(true);
    return image ? traverseNotAlphaPixel(*image) : 0;
}

int RVRender::getNotAlphaPixelCount(GXSprite* sprite) {
    const Rect box = sprite->getBoundingBox();
    // Rounded up so that a fractional edge keeps its pixels: a width of 100.2 gives 101.
    RenderTexture* target = RenderTexture::create(static_cast<int>(std::ceil(box.size.width)),
                                                  static_cast<int>(std::ceil(box.size.height)));
    if (!target) return 0;
    render(target, sprite, box);
    return getNotAlphaPixelCount(target);
}

int RVRender::traverseNotAlphaPixel(const Image& image) {
    int count = 0;
    const size_t pixels = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    // The second test ends the loop when the buffer is shorter than width times height asks for:
    // 10 bytes hold 2 whole pixels, whatever the stated size.
    for (size_t i = 0; i < pixels && (i + 1) * kBytesPerPixel <= image.pixels.size(); ++i) {
        const uint8_t* p = &image.pixels[i * kBytesPerPixel];
        if (p[0] || p[1] || p[2] || p[3]) ++count;
    }
    return count;
}

}  // namespace marevo

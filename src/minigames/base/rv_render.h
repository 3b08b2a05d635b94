// RVRender: counting by pixels how much of a picture is left or covered. A piece of food, alone or under the
// drawing canvas, is drawn into a render texture and the pixels that are not fully empty are counted.
#pragma once

#include "engine/io/image.h"
#include "engine/render/render_texture.h"
#include "framework/canvas/gx_canvas.h"
#include "framework/nodes/gx_sprite.h"

namespace marevo {

class RVRender {
public:
    /// Draws the node, shown, at `position` into the open target, then puts back its visibility and position.
    static void visitNode(Node* node, Vec2 position);
    /// Draws the node, shown, at its position less the rectangle's origin; the node keeps those values.
    static void visitNode(Node* node, const Rect& rect);
    /// The sprite drawn into the target without clearing it, with its rectangle at the target's origin.
    static void render(RenderTexture* target, GXSprite* sprite, const Rect& rect);
    /// The sprite and the canvas over it, both centred in the target, without clearing it.
    static void render(RenderTexture* target, GXCanvas* canvas, GXSprite* sprite);
    static int getNotAlphaPixelCount(RenderTexture* target);
    /// The sprite alone, drawn into a texture of its bounding box.
    static int getNotAlphaPixelCount(GXSprite* sprite);
    /// The pixels of which any of the four bytes is not zero.
    static int traverseNotAlphaPixel(const Image& image);
};

}  // namespace marevo

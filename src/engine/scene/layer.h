// Layers: full-screen containers, and the coloured and gradient rectangles.
#pragma once

#include "engine/render/blend.h"
#include "engine/scene/node.h"

namespace marevo {

/// A container that fills the design size and places its origin at its position (it ignores its anchor for
/// positioning), anchored in its middle for scaling and rotation.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

/// A layer painted in one colour at its opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color4 color);
    static ColorLayer* create(Color4 color, float width, float height);
    bool initWithColor(Color4 color, float width, float height);

    void setBlendFunc(BlendFunc blend) { _blend = blend; }
    BlendFunc getBlendFunc() const { return _blend; }
    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;

protected:
    /// The colours of the four corners: lower left, lower right, upper left, upper right.
    virtual void cornerColors(Color4 corners[4]) const;

    BlendFunc _blend = kBlendStraight;
};

/// A layer shaded from a start colour to an end colour along a direction.
class GradientLayer : public ColorLayer {
public:
    /// From bottom (start) to top (end) unless `vector` says otherwise.
    static GradientLayer* create(Color4 start, Color4 end, Vec2 vector = Vec2(0, -1));
    bool initWithColors(Color4 start, Color4 end, Vec2 vector);

    void setStartColor(Color3 color) { _start = Color4::of(color, _start.a); }
    void setEndColor(Color3 color) { _end = Color4::of(color, _end.a); }
    void setStartOpacity(uint8_t opacity) { _start.a = opacity; }
    void setEndOpacity(uint8_t opacity) { _end.a = opacity; }
    Color3 getStartColor() const { return _start.rgb(); }
    Color3 getEndColor() const { return _end.rgb(); }
    uint8_t getStartOpacity() const { return _start.a; }
    uint8_t getEndOpacity() const { return _end.a; }
    /// The direction from the end colour to the start colour, as a vector (0, -1) means end at the top.
    void setVector(Vec2 vector) { _vector = vector; }
    Vec2 getVector() const { return _vector; }
    /// When on, a diagonal vector reaches the full colours at the corners.
    void setCompressedInterpolation(bool on) { _compressed = on; }

protected:
    void cornerColors(Color4 corners[4]) const override;

private:
    Color4 _start, _end;
    Vec2 _vector{0, -1};
    bool _compressed = true;
};

}  // namespace marevo

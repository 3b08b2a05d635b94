// The progress timer: a sprite shown in part, as a bar or as a slice of a circle, by a percentage.
#pragma once

#include "engine/actions/progress_actions.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

#include <vector>

namespace marevo {

/// Shows the part of a sprite that a percentage from 0 to 100 gives. A radial timer sweeps a slice around the
/// midpoint, clockwise from 12 o'clock, or anticlockwise when reversed. A bar timer grows a rectangle out of the
/// midpoint: the change rate says how much of each side follows the percentage ((1, 0) grows along x only, so a
/// midpoint of (0, y) fills from the left and (1, y) from the right); the other sides stay whole. The sprite's
/// texture, colour and opacity are what is drawn; the timer's own colour and opacity are passed on to it. The
/// progress actions drive its percentage.
class ProgressTimer : public Node, public HasPercentage {
public:
    enum class Type { Radial, Bar };

    /// Null without a sprite.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    Sprite* getSprite() const { return _sprite.get(); }
    void setSprite(Sprite* sprite);
    Type getType() const { return _type; }
    void setType(Type type);
    /// Anticlockwise, for a radial timer.
    bool isReverseDirection() const { return _reverse; }
    void setReverseDirection(bool reverse);
    /// In fractions of the sprite, (0, 0) its lower left corner; kept within 0 and 1.
    Vec2 getMidpoint() const { return _midpoint; }
    void setMidpoint(Vec2 midpoint);
    Vec2 getBarChangeRate() const { return _barChangeRate; }
    void setBarChangeRate(Vec2 rate);

    float getPercentage() const override { return _percentage; }
    /// Kept within 0 and 100.
    void setPercentage(float percentage) override;

    void setColor(Color3 color) override;
    void setOpacity(uint8_t opacity) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void updateDisplayedColor(Color3 parentColor) override;
    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;

    /// The shown part as a fan of triangles around its first corner, in fractions of the sprite: what is drawn.
    std::vector<Vec2> shownOutline() const;

private:
    Vertex corner(Vec2 fraction) const;

    RefPtr<Sprite> _sprite;
    Type _type = Type::Radial;
    bool _reverse = false;
    float _percentage = 0;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1, 1};
};

}  // namespace marevo

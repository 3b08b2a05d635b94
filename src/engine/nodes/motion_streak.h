// The motion streak: a ribbon that fades behind a moving point, as a finger's trail or a knife's swish.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

#include <string>
#include <vector>

namespace marevo {

/// Each step, the point where the streak was last placed (with `setPosition`) joins the ribbon when it lies at
/// least the minimum segment from the last point; every point fades from opaque to gone over the fade time and is
/// dropped then. The ribbon is `stroke` wide, in the node's colour, its texture stretched along its length. Points
/// stay where they were laid in the parent's space, so the node itself never moves what is drawn.
class MotionStreak : public Node {
public:
    /// Null when `fadeSeconds` is not above 0; a texture file that cannot be loaded logs an error and leaves the
    /// ribbon plain.
    static MotionStreak* create(float fadeSeconds, float minSegment, float stroke, Color3 color,
                                const std::string& textureFile);
    static MotionStreak* create(float fadeSeconds, float minSegment, float stroke, Color3 color, Texture* texture);
    bool init(float fadeSeconds, float minSegment, float stroke, Color3 color, Texture* texture);

    /// Where the head is now: the next point of the ribbon.
    void setPosition(Vec2 position) override;
    using Node::setPosition;
    /// Forgets every point and that the head was ever placed.
    void reset();
    /// Whether the head has been placed since the streak began or was reset.
    bool isStartingPositionInitialized() const { return _started; }

    float getFadeTime() const { return _fade; }
    float getMinSegment() const { return _minSegment; }
    float getStroke() const { return _stroke; }
    void setStroke(float stroke) { _stroke = stroke; }
    Texture* getTexture() const { return _texture.get(); }
    void setTexture(Texture* texture) { _texture = texture; }
    BlendFunc getBlendFunc() const { return _blend; }
    void setBlendFunc(BlendFunc blend) { _blend = blend; }

    /// The points, oldest first, with how much of each is left: 1 when laid, 0 when gone.
    struct Point {
        Vec2 position;
        float state;
    };
    const std::vector<Point>& getPoints() const { return _points; }
    /// As many points as can be alive at once.
    size_t getMaxPoints() const { return _maxPoints; }

    void onEnter() override;
    void update(float seconds) override;
    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;

private:
    float _fade = 0, _minSegment = 0, _stroke = 0;
    RefPtr<Texture> _texture;
    BlendFunc _blend = kBlendPremultiplied;
    size_t _maxPoints = 0;
    bool _started = false;
    Vec2 _head;
    std::vector<Point> _points;
};

}  // namespace marevo

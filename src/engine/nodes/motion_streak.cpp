/*
 * Lays a trail of points behind a moving head and draws it as a ribbon of triangles. `setPosition`
 * only records the head; each `update` fades the points, drops the spent ones from the front and
 * may lay a new one at the back, which keeps `_points` oldest first. `draw` then gives each point
 * two vertices, one on either side of the path.
 */
#include "engine/nodes/motion_streak.h"

#include "engine/render/texture_cache.h"

#include <algorithm>

namespace marevo {

namespace {

// Points a second that a streak can lay, at most: one a step.
constexpr float kStepsPerSecond = 60;

}  // namespace

MotionStreak* MotionStreak::create(float fadeSeconds, float minSegment, float stroke, Color3 color,
                                   const std::string& textureFile) {
    Texture* texture = textureFile.empty() ? nullptr : TextureCache::instance().addImage(textureFile);
    return create(fadeSeconds, minSegment, stroke, color, texture);
}

MotionStreak* MotionStreak::create(float fadeSeconds, float minSegment, float stroke, Color3 color, Texture* texture) {
    auto* streak = make<MotionStreak>();
    return streak->init(fadeSeconds, minSegment, stroke, color, texture) ? streak : nullptr;
}

bool MotionStreak::init(float fadeSeconds, float minSegment, float stroke, Color3 color, Texture* texture) {
    // Written as a negation so that a NaN is refused along with zero and negative times.
    if (!(fadeSeconds > 0)) return false;
    setAnchorPoint(Vec2());
    setIgnoreAnchorPointForPosition(true);
    _fade = fadeSeconds;
    _minSegment = std::max(minSegment, 0.f);
    _stroke = stroke;
    _texture = texture;
    // Without a texture `draw` multiplies the colours by alpha itself, so the blend has to be the
    // premultiplied one.
    _blend = !texture || texture->hasPremultipliedAlpha() ? kBlendPremultiplied : kBlendStraight;
    // A fade of 0.5 seconds gives 0.5 x 60 + 2 = 32 points.
    _maxPoints = static_cast<size_t>(fadeSeconds * kStepsPerSecond) + 2;
    _points.reserve(_maxPoints);
    setColor(color);
    return true;
}

void MotionStreak::setPosition(Vec2 position) {
    _started = true;
    _head = position;
}

void MotionStreak::reset() {
    _started = false;
    _points.clear();
}

void MotionStreak::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void MotionStreak::update(float seconds) {
    if (!_started) return;
    // The share of a whole life that this step takes: 0.1 seconds of a 0.5 second fade takes 0.2
    // from each point.
    const float faded = seconds / _fade;
    for (Point& p : _points) p.state -= faded;
    // All points fade alike, so the ones that are gone are the oldest.
    const auto alive = std::find_if(_points.begin(), _points.end(), [](const Point& p) { return p.state > 0; });
    _points.erase(_points.begin(), alive);
    // At the cap no point is laid until old ones have faded, which bounds the list when steps come
    // faster than 60 a second. An empty list takes the head at once, as there is no last point to
    // measure from.
    if (_points.size() < _maxPoints && (_points.empty() || _points.back().position.distance(_head) >= _minSegment)) {
        _points.push_back({_head, 1});
    }
}

void MotionStreak::draw(Renderer& renderer, const Affine& transform, uint32_t) {
    const size_t n = _points.size();
    // A single point has no direction to set a width across.
    if (n < 2) return;
    // The points lie in the parent's space.
    const Affine parentToWorld = transform * getParentToNodeTransform();
    const Color3 tint = getDisplayedColor();
    const float opacity = getDisplayedOpacity() / 255.f;
    const bool premultiplied = !_texture || _texture->hasPremultipliedAlpha();
    std::vector<Vertex> vertices;
    vertices.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        // The direction runs between the neighbours on both sides, which smooths the bends; an end
        // point stands in for its own missing neighbour.
        const Vec2 back = _points[i > 0 ? i - 1 : 0].position, ahead = _points[i + 1 < n ? i + 1 : n - 1].position;
        const Vec2 along = (ahead - back).normalized();
        const Vec2 across = Vec2(-along.y, along.x) * (_stroke / 2);
        const float a = std::clamp(_points[i].state, 0.f, 1.f) * opacity;
        const float k = premultiplied ? a : 1;
        const Color4 color = ColorF{tint.r / 255.f * k, tint.g / 255.f * k, tint.b / 255.f * k, a}.bytes();
        // From 0 at the oldest point to 1 at the newest; the check for two points above keeps the
        // divisor from being 0.
        const float v = static_cast<float>(i) / static_cast<float>(n - 1);
        vertices.push_back({parentToWorld.apply(_points[i].position + across), color, {0, v}});
        vertices.push_back({parentToWorld.apply(_points[i].position - across), color, {1, v}});
    }
    std::vector<uint16_t> indices;
    indices.reserve((n - 1) * 6);
    for (size_t i = 0; i + 1 < n; ++i) {
        // Points i and i + 1 own vertices 2i to 2i + 3. For i = 1 the triangles are 2, 3, 4 and 3,
        // 5, 4.
        const auto k = static_cast<uint16_t>(2 * i);
        indices.insert(indices.end(),
                       {k, uint16_t(k + 1), uint16_t(k + 2), uint16_t(k + 1), uint16_t(k + 3), uint16_t(k + 2)});
    }
    renderer.addTriangles(getGlobalZOrder(), _texture.get(), getProgramState(), _blend, vertices.data(),
                          vertices.size(), indices.data(), indices.size());
}

}  // namespace marevo

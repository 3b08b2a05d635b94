/*
 * Turns a percentage into the part of a sprite to draw. Setters clamp the percentage, midpoint and
 * change rate; draw() then asks shownOutline() for a polygon in fractions of the sprite, maps each
 * point onto the sprite's quad with corner(), and submits a triangle fan. The sprite is held
 * beside the node tree rather than added as a child here, so colour and opacity are forwarded to
 * it by hand.
 */
#include "engine/nodes/progress_timer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace marevo {

namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kFull = 100;

Vec2 clampUnit(Vec2 v) { return {std::clamp(v.x, 0.f, 1.f), std::clamp(v.y, 0.f, 1.f)}; }

Vec2 lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = make<ProgressTimer>();
    return timer->initWithSprite(sprite) ? timer : nullptr;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite) return false;
    setAnchorPoint(kAnchorMiddle);
    setSprite(sprite);
    return true;
}

// A null sprite leaves the previous content size in place, and draw() then shows nothing.
void ProgressTimer::setSprite(Sprite* sprite) {
    _sprite = sprite;
    if (sprite) setContentSize(sprite->getContentSize());
}

void ProgressTimer::setType(Type type) { _type = type; }
void ProgressTimer::setReverseDirection(bool reverse) { _reverse = reverse; }
void ProgressTimer::setMidpoint(Vec2 midpoint) { _midpoint = clampUnit(midpoint); }
void ProgressTimer::setBarChangeRate(Vec2 rate) { _barChangeRate = clampUnit(rate); }
// shownOutline() counts on this range: above 100 a bar's half sizes could pass one half, and the
// rectangle would no longer fit the sprite.
void ProgressTimer::setPercentage(float percentage) { _percentage = std::clamp(percentage, 0.f, kFull); }

void ProgressTimer::setColor(Color3 color) {
    Node::setColor(color);
    if (_sprite) _sprite->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (_sprite) _sprite->setOpacity(opacity);
}

void ProgressTimer::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    // Gets the parent's value, not the timer's displayed one: setOpacity() already gave the sprite
    // the timer's own opacity, which would otherwise count twice.
    if (_sprite) _sprite->updateDisplayedOpacity(parentOpacity);
}

void ProgressTimer::updateDisplayedColor(Color3 parentColor) {
    Node::updateDisplayedColor(parentColor);
    if (_sprite) _sprite->updateDisplayedColor(parentColor);
}

// The first point must see all the others in straight lines, because draw() fans its triangles
// from it. A slice past half a turn is not convex, so a radial outline starts at the midpoint.
std::vector<Vec2> ProgressTimer::shownOutline() const {
    const float alpha = _percentage / kFull;
    if (alpha <= 0) return {};
    if (_type == Type::Bar) {
        // Each side covers the part of its length that the change rate lets the percentage decide.
        const Vec2 half(((1 - _barChangeRate.x) + alpha * _barChangeRate.x) / 2,
                        ((1 - _barChangeRate.y) + alpha * _barChangeRate.y) / 2);
        // With midpoint (0, 0.5), rate (1, 0) and 30 percent, half is (0.15, 0.5), so x runs from
        // -0.15 to 0.15; the slide below makes it 0 to 0.3, a bar filling from the left.
        Vec2 lo = _midpoint - half, hi = _midpoint + half;
        // A shown part that would stick out past an edge slides back inside.
        if (lo.x < 0) hi.x -= lo.x, lo.x = 0;
        if (hi.x > 1) lo.x -= hi.x - 1, hi.x = 1;
        if (lo.y < 0) hi.y -= lo.y, lo.y = 0;
        if (hi.y > 1) lo.y -= hi.y - 1, hi.y = 1;
        return {lo, Vec2(hi.x, lo.y), hi, Vec2(lo.x, hi.y)};
    }
    // At a full turn the closing edge would fall back on the opening one, so the whole rectangle
    // is returned directly.
    if (alpha >= 1) return {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};

    const Vec2 m = _midpoint;
    const float side = _reverse ? -1 : 1;
    // The sweep angle of a point seen from the midpoint: 0 straight up, growing in the direction of the sweep.
    auto sweep = [&](Vec2 q) {
        const float angle = std::atan2(side * (q.x - m.x), q.y - m.y);
        return angle < 0 ? angle + kFullTurn : angle;
    };
    const float turn = alpha * kFullTurn;
    std::vector<Vec2> outline{m, Vec2(m.x, 1)};
    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 c : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
        const float angle = sweep(c);
        // A corner at angle 0 lies on the opening edge (or is the midpoint itself) and would add
        // only an empty triangle.
        if (angle > 0 && angle < turn) corners.push_back({angle, c});
    }
    // The corners are listed clockwise from the upper right, but a reversed sweep or an off-centre
    // midpoint meets them in another order.
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [angle, c] : corners) outline.push_back(c);

    // Where the sweep's edge leaves the sprite.
    const Vec2 d(side * std::sin(turn), std::cos(turn));
    // The nearest side the direction faces ends the ray. A zero component is skipped, which avoids
    // dividing by zero. At 25 percent from the centre, d is about (1, 0) and t 0.5, so the outline
    // is (0.5, 0.5), (0.5, 1), (1, 1), (1, 0.5).
    float t = std::numeric_limits<float>::max();
    if (d.x > 0) t = std::min(t, (1 - m.x) / d.x);
    if (d.x < 0) t = std::min(t, -m.x / d.x);
    if (d.y > 0) t = std::min(t, (1 - m.y) / d.y);
    if (d.y < 0) t = std::min(t, -m.y / d.y);
    outline.push_back(clampUnit(m + Vec2(d.x * t, d.y * t)));
    return outline;
}

// Blends the quad's corners, 0 and 1 along the bottom and 2 and 3 along the top, first across and
// then up. Position and texture coordinate use the same fraction, so the image is cut, not
// squeezed. The remaining vertex data comes from corner 0.
Vertex ProgressTimer::corner(Vec2 fraction) const {
    const auto& quad = _sprite->localQuad();
    Vertex v = quad[0];
    v.position = lerp(lerp(quad[0].position, quad[1].position, fraction.x),
                      lerp(quad[2].position, quad[3].position, fraction.x), fraction.y);
    v.texCoord = lerp(lerp(quad[0].texCoord, quad[1].texCoord, fraction.x),
                      lerp(quad[2].texCoord, quad[3].texCoord, fraction.x), fraction.y);
    return v;
}

void ProgressTimer::draw(Renderer& renderer, const Affine& transform, uint32_t) {
    if (!_sprite || !_sprite->getTexture()) return;
    const std::vector<Vec2> outline = shownOutline();
    if (outline.size() < 3) return;
    std::vector<Vertex> vertices;
    vertices.reserve(outline.size());
    for (Vec2 f : outline) {
        Vertex v = corner(f);
        v.position = transform.apply(v.position);
        vertices.push_back(v);
    }
    std::vector<uint16_t> indices;
    // Five points give triangles (0, 1, 2), (0, 2, 3) and (0, 3, 4). An outline has at most seven
    // points, so 16-bit indices are ample.
    for (size_t i = 1; i + 1 < vertices.size(); ++i) {
        indices.insert(indices.end(), {0, static_cast<uint16_t>(i), static_cast<uint16_t>(i + 1)});
    }
    renderer.addTriangles(getGlobalZOrder(), _sprite->getTexture(), getProgramState(), _sprite->getBlendFunc(),
                          vertices.data(), vertices.size(), indices.data(), indices.size());
}

}  // namespace marevo

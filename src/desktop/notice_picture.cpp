/*
 * Paints a notice card in memory from geometry alone, without picture files. A shape is a function
 * that gives the distance to its edge; coverage turns that distance into an opacity, and Card
 * blends a colour into its pixels with it. paintNotice sizes the card, lays down the shadow and
 * the cream ground, and then hands over to the painter of the wanted icon. Later paint covers
 * earlier paint, so the order of the calls decides what lies on top.
 */
#include "desktop/notice_picture.h"

#include "engine/base/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace marevo {
namespace {

struct Rgb {
    float r, g, b;  // 0 to 1
};

// Red is in the top byte: 0xff9a3c gives about 1, 0.60 and 0.24.
constexpr Rgb hex(unsigned value) {
    return {((value >> 16) & 0xff) / 255.f, ((value >> 8) & 0xff) / 255.f, (value & 0xff) / 255.f};
}

constexpr Rgb kCream = hex(0xfff6e0), kWhite = hex(0xfffdf8), kTomato = hex(0xf2594b), kCarrot = hex(0xff9a3c);
constexpr Rgb kYolk = hex(0xffd23f), kLeaf = hex(0x58b957), kSea = hex(0x35bfd6), kSky = hex(0xa9e8f7);
constexpr Rgb kSteel = hex(0xcfdbe6), kBerry = hex(0x9a6fd6), kShadow = hex(0x3a2440);

// The brush's measures, in pixels of the card.
constexpr float kDepth = 8;
constexpr float kEdge = 4;
constexpr float kGleamWidth = 7;
constexpr float kGleamOpacity = 0.65f;
constexpr float kShadowOpacity = 0.18f;
constexpr float kShade = 0.12f;
constexpr float kOutline = 0.48f;

// A darker tone that turns towards red or blue, never towards grey.
Rgb darker(Rgb c, float amount) {
    // Works in hue, saturation and value, with the hue running from 0 to 1. A grey has no spread
    // between its channels and keeps hue 0, which also avoids a division by zero.
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b}), d = mx - mn;
    float h = 0;
    if (d > 0) {
        if (mx == c.r)
            h = std::fmod((c.g - c.b) / d + 6, 6.f) / 6;
        else if (mx == c.g)
            h = ((c.b - c.r) / d + 2) / 6;
        else
            h = ((c.r - c.g) / d + 4) / 6;
    }
    float s = mx > 0 ? d / mx : 0, v = mx;
    // Warm hues move down towards red, greens and blues up, the rest slightly down. The yolk's hue
    // of about 0.128 at amount 0.48 becomes 0.128 - 0.043 = 0.085, an orange.
    h += amount * (h > 0.02f && h < 0.22f ? -0.09f : h >= 0.22f && h < 0.7f ? 0.06f : -0.02f);
    // Brings a hue that fell below 0 back round the circle: -0.01 becomes 0.99.
    h = h - std::floor(h);
    s = std::min(1.f, s + amount * 0.45f);
    v *= 1 - amount * 0.85f;
    const float f = h * 6 - std::floor(h * 6), p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
    switch (static_cast<int>(h * 6) % 6) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

// A shape as its signed distance: negative inside. The card's y axis points down.
using Shape = std::function<float(Vec2)>;

Shape circle(Vec2 c, float r) {
    return [=](Vec2 p) { return p.distance(c) - r; };
}

// The half size includes the rounded corners. With half 10 by 10 and radius 2, a point 13 to the
// right of the centre has qx 5 and qy -8, so the distance is 5 + 0 - 2 = 3.
Shape box(Vec2 c, Size half, float radius) {
    return [=](Vec2 p) {
        const float qx = std::abs(p.x - c.x) - half.width + radius, qy = std::abs(p.y - c.y) - half.height + radius;
        return Vec2(std::max(qx, 0.f), std::max(qy, 0.f)).length() + std::min(std::max(qx, qy), 0.f) - radius;
    };
}

// A line with round ends: the clamp holds the nearest point between a and b. The two must differ,
// as their squared distance is a divisor.
Shape stroke(Vec2 a, Vec2 b, float width) {
    return [=](Vec2 p) {
        const Vec2 ab = b - a;
        const float t = std::clamp((p - a).dot(ab) / ab.dot(ab), 0.f, 1.f);
        return p.distance(a + ab * t) - width / 2;
    };
}

// Needs at least one corner, and neighbouring corners must differ, because the squared length of
// each side is a divisor. The last corner joins the first.
Shape polygon(std::vector<Vec2> v) {
    return [v = std::move(v)](Vec2 p) {
        float d = (p - v[0]).dot(p - v[0]);
        bool inside = false;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            const Vec2 e = v[j] - v[i], w = p - v[i];
            const Vec2 b = w - e * std::clamp(w.dot(e) / e.dot(e), 0.f, 1.f);
            d = std::min(d, b.dot(b));
            // Counts the sides that a ray to the right crosses; an odd count is inside. The first
            // test passes only if the ends lie on different sides of the ray's height, so e.y is
            // not zero in the division.
            if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < e.x * (p.y - v[i].y) / e.y + v[i].x) inside = !inside;
        }
        // The loop compares squared distances, so one root at the end is enough.
        return (inside ? -1 : 1) * std::sqrt(d);
    };
}

// The nearest shape wins, so an outline follows the joint edge and not the parts of an edge that
// lie deep inside another shape. At least one shape is needed.
Shape unite(std::vector<Shape> shapes) {
    return [shapes = std::move(shapes)](Vec2 p) {
        float d = shapes[0](p);
        for (size_t i = 1; i < shapes.size(); ++i) d = std::min(d, shapes[i](p));
        return d;
    };
}

// Moving a shape means asking it about the point moved the opposite way.
Shape moved(Shape shape, Vec2 by) {
    return [=](Vec2 p) { return shape(p - by); };
}

// A soft edge one pixel wide: distance -0.5 gives 1, the edge itself 0.5, and 0.5 outside gives 0.
float coverage(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }

class Card {
public:
    // The pixels start at zero, which is fully transparent. The width is widened first so that the
    // product is not computed as an int.
    Card(int width, int height) : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height) {}

    int width() const { return _width; }
    int height() const { return _height; }
    /// Where the shapes painted from now on have their origin.
    void setOrigin(Vec2 origin) { _origin = origin; }

    // Asks for the opacity at the middle of each pixel, relative to the origin. The opacity must
    // not exceed 1, or the blend would weigh what lies below negatively.
    void paint(const std::function<float(Vec2)>& alpha, Rgb colour) {
        for (int y = 0; y < _height; ++y) {
            for (int x = 0; x < _width; ++x) {
                const float a = alpha(Vec2(x + 0.5f, y + 0.5f) - _origin);
                if (a <= 0) continue;
                std::array<float, 4>& px = _pixels[static_cast<size_t>(y) * _width + x];
                // The stored channels are already multiplied by their opacity, so the old pixel
                // needs just the factor 1 - a. Half opacity over an opaque pixel gives 0.5 + 1 *
                // 0.5 = 1, still opaque.
                px = {colour.r * a + px[0] * (1 - a), colour.g * a + px[1] * (1 - a), colour.b * a + px[2] * (1 - a),
                      a + px[3] * (1 - a)};
            }
        }
    }

    // The house brush: a shade, the fill lifted to the upper left inside it, and a coloured outline.
    void solid(const Shape& shape, Rgb colour, float depth = kDepth) {
        // The shade fills the whole shape first; the fill then leaves it bare along the lower
        // right.
        paint([&](Vec2 p) { return coverage(shape(p)); }, darker(colour, kShade));
        const Shape lifted = moved(shape, Vec2(-depth * 0.6f, -depth));
        // The smaller coverage is the overlap of the shape and its shifted copy, so the fill
        // cannot spill past the upper left edge.
        paint([&](Vec2 p) { return std::min(coverage(shape(p)), coverage(lifted(p))); }, colour);
        outline(shape, darker(colour, kOutline), kEdge);
    }

    void outline(const Shape& shape, Rgb colour, float width) {
        // The absolute distance makes a band centred on the edge: a width of 4 reaches 2 to either
        // side.
        paint([&](Vec2 p) { return coverage(std::abs(shape(p)) - width / 2); }, colour);
    }

    void gleam(Vec2 a, Vec2 b) {
        const Shape line = stroke(a, b, kGleamWidth);
        paint([&](Vec2 p) { return coverage(line(p)) * kGleamOpacity; }, hex(0xffffff));
    }

    void shadow(const Shape& shape) {
        paint([&](Vec2 p) { return coverage(shape(p)) * kShadowOpacity; }, kShadow);
    }

    Image image() const {
        Image out{_width, _height, true, {}};
        out.pixels.reserve(_pixels.size() * 4);
        for (const auto& px : _pixels) {
            for (float channel : px) out.pixels.push_back(static_cast<uint8_t>(std::lround(channel * 255)));
        }
        return out;
    }

private:
    int _width, _height;
    Vec2 _origin;
    std::vector<std::array<float, 4>> _pixels;  // premultiplied
};

// The middle of the icon's area, raised by 4; the y axis points down.
const Vec2 kCentre(kNoticeWidth / 2.f, kNoticeHeight / 2.f - 4);

void paintMessage(Card& card) {
    // Joined before painting, so that no outline runs between the bubble and its tail.
    const Shape bubble = unite({box(kCentre, Size(62, 40), 24), polygon({{118, 126}, {146, 126}, {106, 156}})});
    card.solid(bubble, kSky);
    for (int i = -1; i <= 1; ++i) card.solid(circle(kCentre + Vec2(i * 26.f, 0), 9), kSea, 3);
    card.gleam(Vec2(104, 74), Vec2(126, 68));
}

void paintEMail(Card& card) {
    card.solid(box(kCentre, Size(66, 44), 8), kWhite);
    const Rgb flap = darker(kTomato, kOutline);
    card.outline(polygon({{88, 60}, {150, 104}, {212, 60}}), kTomato, 6);
    // A second border covers the flap's lines where they meet the edge.
    card.outline(box(kCentre, Size(66, 44), 8), flap, kEdge);
    card.solid(circle(Vec2(206, 126), 14), kTomato, 4);
}

void paintShare(Card& card) {
    const Vec2 left(106, 96), top(192, 62), bottom(192, 132);
    const Rgb link = darker(kLeaf, kOutline);
    // The links come first, so the discs cover their ends.
    card.paint([&](Vec2 p) { return coverage(stroke(left, top, 10)(p)); }, link);
    card.paint([&](Vec2 p) { return coverage(stroke(left, bottom, 10)(p)); }, link);
    for (Vec2 at : {left, top, bottom}) card.solid(circle(at, 22), kLeaf, 5);
    card.gleam(Vec2(96, 86), Vec2(104, 80));
}

void paintRating(Card& card) {
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners at steps of 36 degrees, starting straight up, alternate between radius 62
        // for the tips and 26 for the notches.
        const float angle = -kPi / 2 + i * kPi / 5, radius = i % 2 ? 26.f : 62.f;
        star.push_back(kCentre + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    card.solid(polygon(star), kYolk);
    card.gleam(Vec2(138, 84), Vec2(145, 66));
}

void paintMoreGames(Card& card) {
    const Rgb colours[] = {kTomato, kYolk, kLeaf, kSea};
    for (int i = 0; i < 4; ++i) {
        // The index gives column and row: 2 has remainder 0 and quotient 1, so it lies at -36, 34,
        // the lower left.
        const Vec2 at = kCentre + Vec2((i % 2 ? 1 : -1) * 36.f, (i / 2 ? 1 : -1) * 34.f);
        card.solid(box(at, Size(28, 26), 10), colours[i], 5);
        card.gleam(at + Vec2(-16, -12), at + Vec2(-6, -16));
    }
}

void paintParents(Card& card) {
    // A padlock: the grown-ups' corner.
    const Vec2 ring = kCentre + Vec2(0, -22);
    const Shape shackle = [=](Vec2 p) {
        // A ring of radius 30 and half width 8, so it reaches from 22 to 38 around its centre.
        const float d = std::abs(p.distance(ring) - 30) - 8;
        return p.y > ring.y + 10 ? std::max(d, p.y - ring.y - 40) : d;
    };
    card.solid(shackle, kSteel, 4);
    // Painted after the ring to hide its lower part: the body's top edge is 6 below the ring's
    // centre.
    card.solid(box(kCentre + Vec2(0, 24), Size(54, 40), 12), kBerry);
    card.solid(circle(kCentre + Vec2(0, 20), 9), kYolk, 3);
    card.gleam(Vec2(108, 10 + kCentre.y), Vec2(108, 30 + kCentre.y));
}

}  // namespace

Image paintNotice(NoticeKind kind, Size below) {
    // The icon's room at the top, and below it the room for a text.
    const int width = std::max(kNoticeWidth, static_cast<int>(std::ceil(below.width)) + 2 * kNoticeTextMargin);
    // Rounded up, so a fraction of a pixel does not cut the text's room short.
    const int height = kNoticeHeight + (below.height > 0 ? static_cast<int>(std::ceil(below.height)) : 0);
    Card card(width, height);
    const Vec2 middle(width / 2.f, height / 2.f);
    // The margin of 12 holds the shadow, which is shifted by 4 and 8 and so ends 4 above the
    // bottom edge.
    const Size half(width / 2.f - 12, height / 2.f - 12);
    card.shadow(box(middle + Vec2(4, 8), half, 34));
    card.solid(box(middle, half, 34), kCream, 6);
    // The icons use the coordinates of a card of the standard width. Half the extra width centres
    // them: a card 100 wider moves them 50 to the right. The ground is painted before this, in the
    // card's own coordinates.
    card.setOrigin(Vec2((width - kNoticeWidth) / 2.f, 0));
    switch (kind) {
        case NoticeKind::Message: paintMessage(card); break;
        case NoticeKind::EMail: paintEMail(card); break;
        case NoticeKind::Share: paintShare(card); break;
        case NoticeKind::Rating: paintRating(card); break;
        case NoticeKind::MoreGames: paintMoreGames(card); break;
        case NoticeKind::Parents: paintParents(card); break;
    }
    return card.image();
}

}  // namespace marevo

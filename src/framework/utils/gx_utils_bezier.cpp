// Paths drawn in a path editor: points with Bezier handles, and curves through some of them.
#include "framework/utils/gx_utils.h"

#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/base/log.h"
#include "engine/io/plist.h"

#include <algorithm>
#include <optional>

namespace marevo {
namespace {

// With one sample the measuring loop in getPointVector would not run, the length would stay 0 and
// no point would come out.
constexpr int kMinSamples = 2;
// The spacing divides a length, so it must stay above zero; a caller's 0.5 is raised to 1.
constexpr float kMinSpacing = 1;

// "{x,y}|{x,y}|{x,y}": the anchor, the handle into it and the handle out of it.
GXBezierPoint readPoint(const std::string& text) {
    std::vector<std::string> parts;
    GXUtils::split(text, "|", parts);
    // Makes the three indexes below valid whatever the text holds: absent parts become empty
    // strings and surplus ones are dropped.
    parts.resize(3);
    GXBezierPoint point;
    GXUtils::parsePositionString(parts[0], point.anchor.x, point.anchor.y);
    GXUtils::parsePositionString(parts[1], point.in.x, point.in.y);
    GXUtils::parsePositionString(parts[2], point.out.x, point.out.y);
    return point;
}

}  // namespace

std::optional<GXBezierPath> GXUtils::readBezierPath(const std::string& file) {
    const std::optional<PlistValue> root = PlistValue::load(file);
    if (!root) return std::nullopt;
    if (!root->isDict() || !(*root)["points"].isArray() || !(*root)["curves"].isArray()) {
        logError("{}: a path file needs the arrays \"points\" and \"curves\"", file);
        return std::nullopt;
    }
    GXBezierPath path;
    const PlistValue& points = (*root)["points"];
    for (size_t i = 0; i < points.size(); ++i) path.points.push_back(readPoint(points.at(i).asString()));
    const PlistValue& curves = (*root)["curves"];
    for (size_t i = 0; i < curves.size(); ++i) {
        std::vector<int> numbers;
        GXUtils::parseIntString(curves.at(i).asString(), numbers);
        // Later code indexes the points with these numbers unchecked and relies on this test. An
        // empty curve passes it and is kept as an empty list.
        const bool known = std::all_of(numbers.begin(), numbers.end(),
                                       [&](int n) { return n >= 0 && static_cast<size_t>(n) < path.points.size(); });
        if (!known) {
            logError("{}: curve {} names a point that the file does not have; it is left out", file, i);
            // Leaving a curve out shifts the ones after it: if curve 1 of 0, 1, 2 is bad, the
            // file's curve 2 becomes entry 1 of the result.
            continue;
        }
        path.curves.push_back(std::move(numbers));
    }
    return path;
}

namespace {

// The four weights sum to 1 for every t; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. At t = 0 the
// result is p0, at t = 1 it is p3.
Vec2 bezierAt(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

}  // namespace

std::vector<std::vector<GXBezierPoint>> GXUtils::preReadBezierPlist(const std::string& file) {
    std::vector<std::vector<GXBezierPoint>> result;
    const std::optional<GXBezierPath> path = readBezierPath(file);
    if (!path) return result;
    for (const std::vector<int>& curve : path->curves) {
        // Added before the points are copied, so an empty curve still has its entry and the result
        // keeps the order of the path's curves.
        std::vector<GXBezierPoint>& points = result.emplace_back();
        for (int n : curve) points.push_back(path->points[n]);
    }
    return result;
}

std::vector<std::vector<FiniteTimeAction*>> GXUtils::readBezierActionPlist(const std::string& file, float duration,
                                                                           bool closed) {
    const std::optional<GXBezierPath> path = readBezierPath(file);
    if (!path) return {};
    return bezierActions(*path, duration, closed);
}

// The duration is that of one move, not of the curve: four points give a placement and three
// moves, 3 * duration when run in sequence. The numbers in the curves must be valid indexes into
// the points, as readBezierPath ensures.
std::vector<std::vector<FiniteTimeAction*>> GXUtils::bezierActions(const GXBezierPath& path, float duration,
                                                                   bool closed) {
    std::vector<std::vector<FiniteTimeAction*>> result;
    const std::vector<GXBezierPoint>& points = path.points;
    for (const std::vector<int>& curve : path.curves) {
        std::vector<FiniteTimeAction*>& actions = result.emplace_back();
        for (size_t i = 0; i < curve.size(); ++i) {
            const int n = curve[i];
            if (i == 0) {
                actions.push_back(Place::create(points[n].anchor));
                continue;
            }
            // The handle out of the point before it in the file, not in the curve.
            const Vec2 control1 = n > 0 ? points[n - 1].out : points.back().out;
            actions.push_back(BezierTo::create(duration, {control1, points[n].in, points[n].anchor}));
        }
        // The closing move replaces the last action, so the count stays the same. It ends at point
        // 0 of the file, whichever point the curve starts with. A curve that has an action has a
        // valid point number, so back() and points[0] exist here.
        if (closed && !actions.empty()) {
            actions.back() = BezierTo::create(duration, {points.back().out, points[0].in, points[0].anchor});
        }
    }
    return result;
}

std::vector<std::vector<Vec2>> GXUtils::readBezierPonitsFromPlist(const std::string& file, float spacing, int samples) {
    std::vector<std::vector<Vec2>> result;
    for (const std::vector<GXBezierPoint>& curve : preReadBezierPlist(file)) {
        std::vector<Vec2>& points = result.emplace_back();
        // A curve of no or one point leaves an empty list in its place; the steps below need a
        // pair.
        if (curve.size() < 2) continue;
        for (size_t i = 0; i + 1 < curve.size(); ++i) {
            // Both handles come from neighbours in the curve: for the curve 0, 2 they are the
            // handle out of point 0 and the one into point 2.
            const GXBezierPoint &a = curve[i], &b = curve[i + 1];
            getPointVector(points, a.anchor, a.out, b.in, b.anchor, spacing, samples);
        }
        // Each piece stops short of its end anchor, which the next piece starts from, so only the
        // last anchor of the curve has to be added.
        points.push_back(curve.back().anchor);
    }
    return result;
}

// Works in two passes: it first measures the curve roughly, then turns that length into a number
// of points. More samples bring the measure closer to the true length.
void GXUtils::getPointVector(std::vector<Vec2>& out, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float spacing, int samples) {
    spacing = std::max(spacing, kMinSpacing);
    samples = std::max(samples, kMinSamples);
    // The length of the polyline through the samples; the piece after the last sample is not counted.
    float length = 0;
    Vec2 previous = p0;
    for (int i = 1; i < samples; ++i) {
        const Vec2 at = bezierAt(p0, p1, p2, p3, static_cast<float>(i) / samples);
        length += at.distance(previous);
        previous = at;
    }
    // Rounded down: a straight piece of 100 with evenly spread handles and 10 samples measures 90,
    // which at spacing 10 gives 9 points.
    const int n = static_cast<int>(length / spacing);
    // The steps are even in t, not in distance, so the gaps vary where the handles are uneven. t
    // starts at 0 and never reaches 1. When the piece is shorter than the spacing, n is 0 and
    // nothing is divided or added, not even p0.
    for (int i = 0; i < n; ++i) out.push_back(bezierAt(p0, p1, p2, p3, static_cast<float>(i) / n));
}

}  // namespace marevo

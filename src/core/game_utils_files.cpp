// Physics outlines and drawn paths read from property lists.
#include "core/game_utils.h"

#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/base/log.h"
#include "engine/io/plist.h"
#include "engine/scene/node.h"
#include "framework/utils/gx_utils.h"

#include <algorithm>

namespace marevo {
namespace {

Vec2 pointOf(const std::string& text) {
    Vec2 point;
    GXUtils::parsePositionString(text, point.x, point.y);
    return point;
}

// "{x,y}|{x,y}|{x,y}": the anchor, the handle into it and the handle out of it.
GXBezierPoint bezierPointOf(const std::string& text) {
    std::vector<std::string> parts;
    GXUtils::split(text, "|", parts);
    parts.resize(3);
    return {pointOf(parts[0]), pointOf(parts[1]), pointOf(parts[2])};
}

}  // namespace

void GameUtils::getPhysicalVec2WithFile(const std::string& file, std::vector<std::vector<Vec2>>& polygons) {
    const std::optional<PlistValue> root = PlistValue::load(file);
    if (!root) return;
    const PlistValue& bodies = (*root)["bodies"];
    if (!bodies.isDict()) {
        logError("{}: a physics outline needs the dictionary \"bodies\"", file);
        return;
    }
    for (size_t b = 0; b < bodies.size(); ++b) {
        const PlistValue& fixtures = bodies.at(b)["fixtures"];
        for (size_t f = 0; f < fixtures.size(); ++f) {
            const PlistValue& shapes = fixtures.at(f)["polygons"];
            for (size_t p = 0; p < shapes.size(); ++p) {
                std::vector<Vec2>& polygon = polygons.emplace_back();
                const PlistValue& corners = shapes.at(p);
                for (size_t c = 0; c < corners.size(); ++c) polygon.push_back(pointOf(corners.at(c).asString()));
            }
        }
    }
}

std::vector<std::vector<FiniteTimeAction*>> GameUtils::readBezierAction(Node* node, const char* file, float duration,
                                                                        bool closed) {
    std::vector<std::vector<FiniteTimeAction*>> result;
    if (!node || !file) return result;
    const std::optional<PlistValue> root = PlistValue::load(file);
    if (!root) return result;
    const PlistValue& pointList = (*root)["points"];
    const PlistValue& curveList = (*root)["curves"];
    if (!pointList.isArray() || !curveList.isArray() || pointList.size() == 0) {
        logError("{}: a path file needs the arrays \"points\" and \"curves\"", file);
        return result;
    }
    std::vector<GXBezierPoint> points;
    for (size_t i = 0; i < pointList.size(); ++i) points.push_back(bezierPointOf(pointList.at(i).asString()));
    std::vector<std::vector<int>> curves;
    for (size_t i = 0; i < curveList.size(); ++i) {
        std::vector<int> numbers;
        GXUtils::parseIntString(curveList.at(i).asString(), numbers);
        const bool known = std::all_of(numbers.begin(), numbers.end(),
                                       [&](int n) { return n >= 0 && static_cast<size_t>(n) < points.size(); });
        if (!known) {
            logError("{}: curve {} names a point that the file does not have; it is left out", file, i);
            continue;
        }
        curves.push_back(std::move(numbers));
    }
    if (curves.empty() || curves.front().empty()) return result;

    // One shift for every point: the first anchor lands on the node's place, seen from the parent's anchor.
    Vec2 parentAnchor;
    if (const Node* parent = node->getParent()) {
        const Size size = parent->getContentSize();
        parentAnchor = Vec2(size.width * parent->getAnchorPoint().x, size.height * parent->getAnchorPoint().y);
    }
    const Vec2 shift = points[curves.front().front()].anchor - parentAnchor - node->getPosition();
    for (GXBezierPoint& point : points) {
        point.anchor = point.anchor - shift;
        point.in = point.in - shift;
        point.out = point.out - shift;
    }
    for (const std::vector<int>& curve : curves) {
        std::vector<FiniteTimeAction*>& actions = result.emplace_back();
        for (size_t i = 0; i < curve.size(); ++i) {
            const int n = curve[i];
            if (i == 0) {
                actions.push_back(Place::create(points[n].anchor));
                continue;
            }
            // The handle out of the point before it in the file, not in the curve.
            const Vec2 control = n > 0 ? points[n - 1].out : points.back().out;
            actions.push_back(BezierTo::create(duration, {control, points[n].in, points[n].anchor}));
        }
        if (closed && !actions.empty()) {
            actions.push_back(BezierTo::create(duration, {points.back().out, points[0].in, points[0].anchor}));
        }
    }
    return result;
}

}  // namespace marevo

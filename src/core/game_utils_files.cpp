// Physics outlines and drawn paths read from property lists.
#include "core/game_utils.h"

#include "engine/base/log.h"
#include "engine/io/plist.h"
#include "engine/scene/node.h"
#include "framework/utils/gx_utils.h"

namespace marevo {
namespace {

// Turns two kinds of property list into geometry: physics outlines into lists of corners, and
// drawn paths into actions. The outline reader walks bodies, fixtures, polygons and corners in
// file order and parses each corner's text into a point. The path reader loads the curves, moves
// all their points by one vector and leaves the building of the actions to GXUtils. Neither keeps
// anything between calls.
Vec2 pointOf(const std::string& text) {
    Vec2 point;
    GXUtils::parsePositionString(text, point.x, point.y);
    return point;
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
                // Earlier entries of the list stay, so several files can be gathered into one. The
                // reference holds only until the next emplace_back, which may move the elements.
                std::vector<Vec2>& polygon = polygons.emplace_back();
                const PlistValue& corners = shapes.at(p);
                for (size_t c = 0; c < corners.size(); ++c) polygon.push_back(pointOf(corners.at(c).asString()));
            }
        }
    }
}

std::vector<std::vector<FiniteTimeAction*>> GameUtils::readBezierAction(Node* node, const char* file, float duration,
                                                                        bool closed) {
    if (!node || !file) return {};
    std::optional<GXBezierPath> path = GXUtils::readBezierPath(file);
    if (!path || path->curves.empty() || path->curves.front().empty()) return {};

    // One shift for every point: the first anchor lands on the node's place, seen from the parent's anchor.
    Vec2 parentAnchor;
    if (const Node* parent = node->getParent()) {
        const Size size = parent->getContentSize();
        parentAnchor = Vec2(size.width * parent->getAnchorPoint().x, size.height * parent->getAnchorPoint().y);
    }
    // With the parent's anchor offset at (100, 50), the node at (30, 20) and the first anchor at
    // (400, 300), the shift is (270, 230) and the first anchor becomes (130, 70).
    const Vec2 shift = path->points[path->curves.front().front()].anchor - parentAnchor - node->getPosition();
    for (GXBezierPoint& point : path->points) {
        // The handles move with their anchor; otherwise the curves would change shape.
        point.anchor = point.anchor - shift;
        point.in = point.in - shift;
        point.out = point.out - shift;
    }
    return GXUtils::bezierActions(*path, duration, closed);
}

}  // namespace marevo

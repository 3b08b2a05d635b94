/*
 * Reads property-list shape files into named sets of Box2D fixture definitions and puts them on
 * bodies. addShapesWithFile parses a whole file into a local list while its helpers report faults
 * into one Refusal, and merges the list into the stored shapes only if there was none. Lengths are
 * divided by the file's ratio on the way in, so stored shapes are in metres. The methods that add
 * fixtures look a shape up by name and let Box2D clone it, so one stored shape serves many bodies.
 */
#include "framework/physics/physics_loader.h"

#include "engine/base/log.h"
#include "engine/io/plist.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace marevo {

namespace {

using Kind = PlistValue::Kind;

// Box2D's polygons have 3 to 8 corners; two corners closer than this (in metres) melt into one.
constexpr int kMinCorners = 3;
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
// A polygon with less area than this (square metres) has no inside for Box2D to find.
constexpr float kMinArea = 1e-6f;

/// Why a file was refused; the first fault wins.
struct Refusal {
    std::string reason;
    explicit operator bool() const { return !reason.empty(); }
    // Since later assignments are ignored, checks can follow one another without testing in
    // between, and the message names the earliest fault.
    void operator=(std::string text) {
        if (reason.empty()) reason = std::move(text);
    }
};

bool isNumber(const PlistValue& value) { return value.kind() == Kind::Integer || value.kind() == Kind::Real; }

/// "{x,y}", with spaces allowed around the numbers.
std::optional<Vec2> parsePoint(const PlistValue& value) {
    if (value.kind() != Kind::String) return std::nullopt;
    // The copy must stay alive while the pointer below walks through it.
    const std::string text = value.asString();
    const char* at = text.c_str();
    while (*at == ' ') ++at;
    // The pointer moves on even when the character is wrong, but then the function returns at
    // once, so nothing past the end of the text is read.
    if (*at++ != '{') return std::nullopt;
    char* end = nullptr;
    // strtof skips leading white space itself, so spaces are skipped by hand only before the
    // punctuation. If end has not moved, there was no number.
    const float x = std::strtof(at, &end);
    if (end == at) return std::nullopt;
    at = end;
    while (*at == ' ') ++at;
    if (*at++ != ',') return std::nullopt;
    const float y = std::strtof(at, &end);
    if (end == at) return std::nullopt;
    at = end;
    while (*at == ' ') ++at;
    if (*at++ != '}') return std::nullopt;
    while (*at == ' ') ++at;
    // Nothing may follow the closing brace but spaces: "{1, 2} " passes and "{1,2}x" does not.
    // strtof also accepts "inf" and "nan" and overflows to infinity, hence the finite checks.
    if (*at != '\0' || !std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return Vec2{x, y};
}

/// A polygon that Box2D can take whole: 3 to 8 corners, none on another, with an inside.
std::unique_ptr<b2Shape> polygonOf(const PlistValue& corners, float ratio, Refusal& refusal) {
    if (!corners.isArray() || corners.size() < kMinCorners || corners.size() > b2_maxPolygonVertices) {
        refusal = "a polygon needs " + std::to_string(kMinCorners) + " to " + std::to_string(b2_maxPolygonVertices) +
                  " corners";
        return nullptr;
    }
    // The array has a fixed size, so the check of the corner count has to come first.
    b2Vec2 points[b2_maxPolygonVertices];
    const int count = static_cast<int>(corners.size());
    for (int i = 0; i < count; ++i) {
        const std::optional<Vec2> point = parsePoint(corners.at(i));
        if (!point) {
            refusal = "a polygon corner is not a point";
            return nullptr;
        }
        // The caller has already made sure that the ratio is above 0. A coordinate of 64 at ratio
        // 32 becomes 2 metres.
        points[i] = {point->x / ratio, point->y / ratio};
    }
    float doubleArea = 0;
    for (int i = 0; i < count; ++i) {
        const b2Vec2 a = points[i], b = points[(i + 1) % count];
        // The shoelace sum, with the last corner paired with the first. The unit square (0,0),
        // (1,0), (1,1), (0,1) adds up to 2, twice its area; in clockwise order it gives -2, which
        // is why the test below takes the absolute value.
        doubleArea += a.x * b.y - b.x * a.y;
        // Every pair is compared, not just neighbours, because Box2D welds any two close corners
        // and could be left with fewer than three.
        for (int j = i + 1; j < count; ++j)
            if (b2DistanceSquared(points[i], points[j]) < kWeldDistance * kWeldDistance) {
                refusal = "a polygon has two corners on one point";
                return nullptr;
            }
    }
    // Corners on one line pass the distance test but have no area, so they are caught here.
    if (std::abs(doubleArea) * 0.5f < kMinArea) {
        refusal = "a polygon has no area";
        return nullptr;
    }
    auto shape = std::make_unique<b2PolygonShape>();
    // Set builds the convex hull and asserts on degenerate input, so bad corners must be turned
    // away before this call. The hull also means that a dent in the outline is not kept.
    shape->Set(points, count);
    return shape;
}

/// The fixtures of one entry of a shape's "fixtures": one for each polygon, or one circle.
void readFixture(const PlistValue& entry, float ratio, std::vector<PhysicsLoader::Fixture>& out, Refusal& refusal) {
    for (const char* key :
         {"filter_categoryBits", "filter_maskBits", "filter_groupIndex", "friction", "density", "restitution"})
        if (!isNumber(entry[key])) refusal = std::string("a fixture's \"") + key + "\" is missing or not a number";
    if (entry["isSensor"].kind() != Kind::Bool) refusal = "a fixture's \"isSensor\" is missing or not a boolean";
    const PlistValue& callback = entry["userdataCbValue"];
    // An empty string is accepted in place of a number and counts as 0 below.
    const bool emptyCallback = callback.kind() == Kind::String && callback.asString().empty();
    if (callback.kind() != Kind::Integer && !emptyCallback)
        refusal = "a fixture's \"userdataCbValue\" is neither a whole number nor empty";
    if (entry["fixture_type"].kind() != Kind::String) refusal = "a fixture's \"fixture_type\" is missing";
    // The values are converted only after all the checks, so none of the reads below meets a
    // missing field or a wrong kind.
    if (refusal) return;

    b2FixtureDef definition;
    definition.friction = entry["friction"].asFloat();
    definition.density = entry["density"].asFloat();
    definition.restitution = entry["restitution"].asFloat();
    definition.isSensor = entry["isSensor"].asBool();
    // The cast keeps the low 16 bits, so -1 in the file becomes 65535, all categories.
    definition.filter.categoryBits = static_cast<uint16_t>(entry["filter_categoryBits"].asInt());
    definition.filter.maskBits = static_cast<uint16_t>(entry["filter_maskBits"].asInt());
    definition.filter.groupIndex = static_cast<int16_t>(entry["filter_groupIndex"].asInt());
    const int callbackValue = emptyCallback ? 0 : callback.asInt();

    auto add = [&](std::unique_ptr<b2Shape> shape) {
        PhysicsLoader::Fixture fixture{definition, std::move(shape), callbackValue};
        // The definition points at the shape that the fixture owns. Moving the fixture into the
        // vector moves the owning pointer but not the shape itself, so this address stays valid.
        fixture.definition.shape = fixture.shape.get();
        out.push_back(std::move(fixture));
    };
    const std::string type = entry["fixture_type"].asString();
    if (type == "POLYGON") {
        const PlistValue& polygons = entry["polygons"];
        if (!polygons.isArray()) {
            refusal = "a polygon fixture has no \"polygons\"";
            return;
        }
        // Each polygon becomes a fixture of its own with the same friction, density and filter;
        // the first refused one ends the loop.
        for (size_t i = 0; i < polygons.size() && !refusal; ++i)
            if (std::unique_ptr<b2Shape> shape = polygonOf(polygons.at(i), ratio, refusal)) add(std::move(shape));
    } else if (type == "CIRCLE") {
        const PlistValue& circle = entry["circle"];
        const std::optional<Vec2> centre = parsePoint(circle["position"]);
        // Written as a negated comparison so that a radius that is not a number is refused as
        // well.
        if (!isNumber(circle["radius"]) || !centre || !(circle["radius"].asFloat() > 0)) {
            refusal = "a circle fixture needs a positive \"radius\" and a \"position\"";
            return;
        }
        auto shape = std::make_unique<b2CircleShape>();
        shape->m_radius = circle["radius"].asFloat() / ratio;
        shape->m_p = {centre->x / ratio, centre->y / ratio};
        add(std::move(shape));
    }
    // Any other kind of fixture adds nothing.
}

}  // namespace

PhysicsLoader* PhysicsLoader::getInstance() {
    // Made on the first call and shared by all callers, so shapes loaded in one place are found
    // everywhere.
    static PhysicsLoader loader;
    return &loader;
}

void PhysicsLoader::addShapesWithFile(const std::string& file) {
    const std::optional<PlistValue> document = PlistValue::load(file);
    if (!document) return;  // the reader has named the file

    // Everything is read before anything is kept, so that a bad file changes nothing.
    Refusal refusal;
    const PlistValue& metadata = (*document)["metadata"];
    if (!isNumber(metadata["format"])) refusal = "\"metadata\".\"format\" is missing";
    // The ratio is read before it is checked, but nothing divides by it unless the checks pass,
    // because the loop below does not start after a refusal.
    const float ratio = metadata["ptm_ratio"].asFloat();
    if (!isNumber(metadata["ptm_ratio"]) || !(ratio > 0) || !std::isfinite(ratio))
        refusal = "\"metadata\".\"ptm_ratio\" must be a number above 0";
    const PlistValue& bodies = (*document)["bodies"];
    if (!bodies.isDict()) refusal = "\"bodies\" is missing";

    std::vector<std::pair<std::string, Shape>> read;
    for (size_t i = 0; !refusal && i < bodies.size(); ++i) {
        const PlistValue& body = bodies.at(i);
        Shape shape;
        const std::optional<Vec2> anchor = parsePoint(body["anchorpoint"]);
        if (!anchor) refusal = "a shape's \"anchorpoint\" is missing or not a point";
        const PlistValue& fixtures = body["fixtures"];
        if (!fixtures.isArray()) refusal = "a shape's \"fixtures\" are missing";
        // Leaves before the anchor is dereferenced, since it may be empty here.
        if (refusal) break;
        shape.anchorPoint = *anchor;
        for (size_t f = 0; f < fixtures.size() && !refusal; ++f)
            readFixture(fixtures.at(f), ratio, shape.fixtures, refusal);
        // Appends to the text directly, because an assignment would be ignored once a reason is
        // set. The shape is still added to the local list, which is then thrown away.
        if (refusal) refusal.reason += " in shape \"" + std::string(bodies.keyAt(i)) + "\"";
        read.emplace_back(bodies.keyAt(i), std::move(shape));
    }
    if (refusal) {
        logError("Shape list {} refused: {}", file, refusal.reason);
        return;
    }
    // The latest accepted file decides this ratio. Shapes from earlier files are already in metres
    // and keep their size.
    _ptmRatio = ratio;
    // A shape whose name is already known replaces the earlier one.
    for (auto& [name, shape] : read) _shapes.insert_or_assign(name, std::move(shape));
}

// The pointer leads to the stored entry itself, so loading another shape under the same name
// changes what it shows.
const PhysicsLoader::Shape* PhysicsLoader::getShape(const std::string& name) const {
    const auto found = _shapes.find(name);
    return found == _shapes.end() ? nullptr : &found->second;
}

void PhysicsLoader::addFixturesToBody(b2Body* body, const std::string& name, uint16_t categoryBits, uint16_t maskBits,
                                      int16_t groupIndex) {
    const auto found = _shapes.find(name);
    if (found == _shapes.end()) return;
    for (Fixture& fixture : found->second.fixtures) {
        // The filter is written into the stored shape, not into a copy, so later calls of
        // addFixturesToBodyWithFilter for this name use these values instead of the file's.
        fixture.definition.filter.categoryBits = categoryBits;
        fixture.definition.filter.maskBits = maskBits;
        fixture.definition.filter.groupIndex = groupIndex;
    }
    addFixturesToBodyWithFilter(body, name);
}

void PhysicsLoader::addFixturesToBodyWithFilter(b2Body* body, const std::string& name) {
    const Shape* shape = getShape(name);
    if (!shape || !body) return;
    // CreateFixture clones the shape, so the body does not depend on the stored one afterwards. An
    // unknown name or a null body adds nothing.
    for (const Fixture& fixture : shape->fixtures) body->CreateFixture(&fixture.definition);
}

Vec2 PhysicsLoader::getAnchorPointForShape(const std::string& name) const {
    const Shape* shape = getShape(name);
    // An unknown name gives (0, 0), which a real shape may have too; getShape tells the two apart.
    return shape ? shape->anchorPoint : Vec2{};
}

}  // namespace marevo

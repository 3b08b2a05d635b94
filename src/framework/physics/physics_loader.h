// The shapes that a physics-shape editor draws around pictures, read from its property lists and put on Box2D bodies.
#pragma once

#include "engine/base/geometry.h"

#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace marevo {

/// Keeps the fixture definitions of every shape of the files it was given, by shape name, with lengths turned from
/// points into metres by the file's points-per-metre ratio, and makes those fixtures on bodies on request. The
/// mini-games with a Box2D world of their own reset it and load their files as they start. Main thread only.
class PhysicsLoader {
public:
    static PhysicsLoader* getInstance();

    /// Adds every shape of the file; a name already known takes the new shape. A file that is missing or malformed
    /// (a key absent or of another kind, a polygon outside 3 to 8 corners or without area, a ratio of 0 or less)
    /// adds nothing and logs one error line that names it.
    void addShapesWithFile(const std::string& file);
    /// Writes the filter into every fixture definition of the shape, where it stays for later calls, then makes
    /// the fixtures on the body in the file's order. Nothing for an unknown name.
    void addFixturesToBody(b2Body* body, const std::string& name, uint16_t categoryBits, uint16_t maskBits,
                           int16_t groupIndex);
    /// Makes the shape's fixtures with the filter their definitions hold.
    void addFixturesToBodyWithFilter(b2Body* body, const std::string& name);
    /// The normalised anchor of the shape's picture; (0, 0) for an unknown name.
    Vec2 getAnchorPointForShape(const std::string& name) const;
    /// Of the last file loaded.
    float getPtmRatio() const { return _ptmRatio; }
    /// Forgets every shape.
    void reset() { _shapes.clear(); }

    /// One fixture of a shape; `callbackValue` is the mini-games' own number for it.
    struct Fixture {
        b2FixtureDef definition;
        std::unique_ptr<b2Shape> shape;  // the definition points at it
        int callbackValue = 0;
    };
    struct Shape {
        Vec2 anchorPoint;
        std::vector<Fixture> fixtures;
    };
    /// Null for an unknown name.
    const Shape* getShape(const std::string& name) const;

private:
    PhysicsLoader() = default;

    float _ptmRatio = 0;
    std::map<std::string, Shape> _shapes;
};

}  // namespace marevo

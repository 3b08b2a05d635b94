// MYOBB: the turned rectangle of a node on screen, and whether two of them overlap.
#pragma once

#include "engine/base/ref.h"

#include <array>

namespace marevo {

class Node;

struct VECTOR2 {
    float x = 0;
    float y = 0;
};

/// The least and the most of the corners along one axis.
struct Projection {
    float min = 0;
    float max = 0;
    /// Touching counts as overlapping.
    bool overlap(const Projection& other) const { return !(min > other.max || max < other.min); }
};

/// An oriented box: a node's four content corners (0, 0), (w, 0), (w, h), (0, h) in world space, tested against
/// another box on the eight edge normals of the two.
class MYOBB : public Ref {
public:
    /// Null for a null node.
    static MYOBB* getMYOBB(const Node* node);

    /// The unit normal of each edge, vertex i to vertex i + 1.
    void getAxies(VECTOR2 axes[4]) const;
    Projection getProjection(VECTOR2 axis) const;
    bool isCollidWithMYOBB(const MYOBB* other) const;

    const std::array<VECTOR2, 4>& vertices() const { return _vertices; }

private:
    std::array<VECTOR2, 4> _vertices;
};

}  // namespace marevo

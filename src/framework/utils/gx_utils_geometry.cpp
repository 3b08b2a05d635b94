// Angles between points, differences of angles, and rectangles and point lists.
#include "framework/utils/gx_utils.h"

#include <cmath>

namespace marevo {
namespace {

// Computes angles between points, scales rectangles about their centre and manages lists of
// heap-allocated points. The normalised angles build on twoPointRadian, which knows only the slope
// of the line.
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kHalfTurn = 180;
constexpr float kFullTurn = 360;

}  // namespace

float GXUtils::radianToDegree(float r) { return r * kDegreesPerRadian; }

float GXUtils::degreeToRadian(float d) { return d * kRadiansPerDegree; }

float GXUtils::twoPointRadian(Vec2 p, Vec2 q) {
    const float dx = p.x - q.x, dy = p.y - q.y;
    if (dx != 0 && dy != 0) return std::atan(dy / dx);
    if (dx == 0 && dy != 0) return kPi / 2;
    return 0;
}

// Gives the direction from q to p within 0 to 2 pi. For p (0, 0) and q (1, 1) the slope gives
// pi/4, and the left side adds pi: 5 pi/4. Equal points give pi.
float GXUtils::twoPointRadianNormal(Vec2 p, Vec2 q) {
    const float r = twoPointRadian(p, q);
    const float dy = p.y - q.y;
    if (p.x > q.x) return dy < 0 ? r + 2 * kPi : r;
    return dy > 0 && r >= 0 ? r : r + kPi;
}

float GXUtils::twoPointDegreeNormal(Vec2 p, Vec2 q) { return twoPointRadianNormal(p, q) * kDegreesPerRadian; }

// The shorter way round for angles within one turn: 350 and 10 differ by 340, which gives 20.
float GXUtils::subDegree(float a, float b) {
    const float c = a - b;
    if (c < -kHalfTurn) return c + kFullTurn;
    if (c < 0) return -c;
    if (c > kHalfTurn) return kFullTurn - c;
    return c;
}

void GXUtils::zoomRect(Rect& rect, float factor) {
    const Size grown = rect.size * factor;
    rect.origin -= Vec2(grown.width - rect.size.width, grown.height - rect.size.height) / 2;
    rect.size = grown;
}

// The caller owns the list and its points; releaseCcpArray frees both.
std::vector<Vec2*>* GXUtils::cloneCcpArray(const std::vector<Vec2*>& list) {
    auto* copy = new std::vector<Vec2*>;
    copy->reserve(list.size());
    for (const Vec2* point : list) copy->push_back(new Vec2(*point));
    return copy;
}

void GXUtils::clearCcpArray(std::vector<Vec2*>& list) {
    for (Vec2* point : list) delete point;
    list.clear();
}

void GXUtils::releaseCcpArray(std::vector<Vec2*>* list) {
    if (!list) return;
    clearCcpArray(*list);
    delete list;
}

}  // namespace marevo

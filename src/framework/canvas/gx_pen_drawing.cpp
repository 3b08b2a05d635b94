// The pen's strokes: stamps at a fixed spacing along lines, cubic and quadratic curves and smooth lines.
#include "framework/canvas/gx_canvas.h"
#include "framework/canvas/gx_pen.h"

#include "engine/base/time_source.h"
#include "engine/render/render_texture.h"
#include "engine/scene/director.h"
#include "framework/utils/gx_utils.h"

namespace marevo {
namespace {

// Where the last stamp went before a stroke has placed any.
constexpr Vec2 kNoPoint{-99999, -99999};
// The closing stamp of a stroke that never moved far enough is turned toward a point this near, by chance.
constexpr int kClosingTurnReach = 10;
// Curves are cut into pieces of about this length of their control polygon.
constexpr int kCurvePiece = 4;

// Corners sharper than this stay sharp; from the wide angle on, the curve takes its full smoothness.
constexpr double kSharpCorner = 15;
constexpr double kWideAngle = 135;
constexpr double kAngleSpan = 90;
constexpr double kFullSmoothness = 1.0 / 3;

Vec2 cubicPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

}  // namespace

void GXPen::beginDraw() {
    if (_continuousLine && _lineRender) {
        _lineRender->setQueueRenderMode(GXCanvas::isUseRenderQueueMode());
        _lineRender->begin();
    }
    beginDrawStep();
}

void GXPen::endDraw() {
    if (_continuousLine && _lineRender) {
        _lineRender->end();
        _lineRender->setQueueRenderMode(true);
    }
    endDrawStep();
}

void GXPen::beginDrawStep() {
    if (_drawDepth++ == 0) {
        _lastPoint = kNoPoint;
        _firstPoint = true;
    }
}

void GXPen::endDrawStep() {
    if (_drawDepth > 0) --_drawDepth;
}

void GXPen::beginDrawContinuousLine() {
    _continuousLine = true;
    _rotateFirstStamp = _autoRotate;
    _drawDepth = 0;
    beginDrawStep();
}

void GXPen::endDrawContinuousLine() {
    if (_rotateFirstStamp) {
        _rotateFirstStamp = false;
        const Vec2 toward =
            _lastPoint + Vec2(GXUtils::randomInt(kClosingTurnReach), GXUtils::randomInt(kClosingTurnReach));
        beginDraw();
        _visitSprite(_lastPoint, _lastPoint, toward);
        endDraw();
    }
    _continuousLine = false;
    endDrawStep();
}

void GXPen::drawLine(Vec2 from, Vec2 to) {
    beginDraw();
    _drawLine(from, to);
    endDraw();
}

void GXPen::drawBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    beginDraw();
    _drawBezier(p0, p1, p2, p3);
    endDraw();
}

void GXPen::drawQuadraticBezier(Vec2 p0, Vec2 control, Vec2 p2) {
    beginDraw();
    _drawQuadraticBezier(p0, control, p2);
    endDraw();
}

void GXPen::_visitSprite(Vec2 position, Vec2 from, Vec2 to) {
    GXPenSprite* stamp = _stamp;
    if (GXCanvas::isUseRenderQueueMode()) {
        // A queued stamp keeps its place until the flush, so each one drawn before it needs its own sprite.
        const size_t next = static_cast<size_t>(++_batchIndex);
        if (next >= _stamps.size()) {
            GXPenSprite* copy = GXPenSprite::createWithTexture(_stamp->getTexture());
            copy->setScale(_stamp->getScale());
            copy->setOpacity(_stamp->getOpacity());
            copy->setColor(_stamp->getColor());
            copy->setRotation(_stamp->getRotation());
            copy->setBlendFunc(_stamp->getBlendFunc());
            _stamps.emplace_back(copy);
        }
        stamp = _stamps[next].get();
    }
    stamp->setPosition(position);
    if (_randomColorEveryPoint) {
        stamp->setColor(getPenRandomColor());
    } else if (_smoothColorEveryPoint) {
        stamp->setColor(getNextSmoothPenColor());
    }
    if (_randomRotate) {
        const long range = _randomRotateRange;
        stamp->setRotation(static_cast<float>(range == 0 ? -randomLong() : range - randomLong() % (2 * range)));
    } else if (_autoRotate) {
        stamp->setRotation(-GXUtils::twoPointDegreeNormal(to, from));
    }
    if (_minSize != _maxSize) {
        stamp->setScale(_minSize + static_cast<float>(randomUnit()) * (_maxSize - _minSize));
    }
    stamp->visitAlone(Director::instance().getRenderer());
}

bool GXPen::_drawLine(Vec2 from, Vec2 to) {
    const bool newStroke = _firstPoint;
    if (newStroke) _lastPoint = from;
    const Vec2 start = _lastPoint;
    const float distance = start.distance(to);
    const auto step = static_cast<float>(_drawStep);
    if (distance < step) {
        if (!newStroke) return false;
        if (!_autoRotate) _visitSprite(to, start, to);
        _lastPoint = to;
    } else {
        for (float t = newStroke && !_autoRotate ? 0 : step; t <= distance; t += step) {
            const Vec2 p = start + (to - start) * (t / distance);
            if (_rotateFirstStamp) {
                _visitSprite(start, start, p);
                _rotateFirstStamp = false;
            }
            _visitSprite(p, _lastPoint, p);
            _lastPoint = p;
        }
    }
    _firstPoint = false;
    return true;
}

void GXPen::_drawBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    const int polygon = static_cast<int>(p0.distance(p1) + p1.distance(p2) + p2.distance(p3));
    const int pieces = polygon / kCurvePiece;
    Vec2 previous = p0;
    for (int i = 0; i < pieces; ++i) {
        const Vec2 q = cubicPoint(p0, p1, p2, p3, static_cast<float>(i) / pieces);
        if (_drawLine(previous, q)) previous = q;
    }
    _drawLine(previous, p3);
}

void GXPen::_drawQuadraticBezier(Vec2 p0, Vec2 control, Vec2 p2) {
    const double c1x = p0.x + (control.x - p0.x) * 2.0 / 3, c1y = p0.y + (control.y - p0.y) * 2.0 / 3;
    const double c2x = c1x + (p2.x - p0.x) / 3.0, c2y = c1y + (p2.y - p0.y) / 3.0;
    _drawBezier(p0, Vec2(c1x, c1y), Vec2(c2x, c2y), p2);
}

std::pair<Vec2, Vec2> GXPen::computeControlPoint(Vec2 a, Vec2 b, Vec2 c, float smoothness) {
    double k = smoothness;
    if (k == 0) {
        const double angle =
            GXUtils::subDegree(GXUtils::twoPointDegreeNormal(a, b), GXUtils::twoPointDegreeNormal(c, b));
        // Between the two limits the ramp is divided by 90, not 120: it overshoots above 105 degrees.
        if (angle <= kSharpCorner) {
            k = 0;
        } else if (angle >= kWideAngle) {
            k = kFullSmoothness;
        } else {
            k = (angle - kSharpCorner) / kAngleSpan * kFullSmoothness;
        }
    }
    const double e = std::hypot(double(b.x) - a.x, double(b.y) - a.y);
    const double f = std::hypot(double(c.x) - b.x, double(c.y) - b.y);
    // Three points in one place have no direction: the curve passes straight through.
    const double in = e + f > 0 ? k * e / (e + f) : 0;
    const double out = e + f > 0 ? k - in : 0;
    const double dx = double(a.x) - c.x, dy = double(a.y) - c.y;
    return {Vec2(b.x + in * dx, b.y + in * dy), Vec2(b.x - out * dx, b.y - out * dy)};
}

void GXPen::drawSmoothLine(const std::vector<Vec2>& points, float smoothness) {
    const size_t n = points.size();
    if (n == 0) return;
    if (n == 1) {
        drawLine(points[0], points[0]);
        return;
    }
    if (n == 2) {
        drawLine(points[0], points[1]);
        return;
    }
    if (points.front() != points.back()) {
        std::vector<std::pair<Vec2, Vec2>> controls(n);
        for (size_t i = 1; i + 1 < n; ++i) {
            controls[i] = computeControlPoint(points[i - 1], points[i], points[i + 1], smoothness);
        }
        drawQuadraticBezier(points[0], controls[1].first, points[1]);
        for (size_t i = 1; i + 2 < n; ++i) {
            drawBezier(points[i], controls[i].second, controls[i + 1].first, points[i + 1]);
        }
        drawQuadraticBezier(points[n - 2], controls[n - 2].second, points[n - 1]);
        return;
    }
    // A closed loop: every point has neighbours on both sides, the first one's before it being the point before
    // the last.
    const size_t loop = n - 1;
    std::vector<std::pair<Vec2, Vec2>> controls(loop);
    for (size_t i = 0; i < loop; ++i) {
        const Vec2 before = points[(i + loop - 1) % loop];
        const Vec2 after = points[(i + 1) % loop];
        controls[i] = computeControlPoint(before, points[i], after, smoothness);
    }
    for (size_t i = 0; i < loop; ++i) {
        const size_t next = (i + 1) % loop;
        drawBezier(points[i], controls[i].second, controls[next].first, points[next]);
    }
}

}  // namespace marevo

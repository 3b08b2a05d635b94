// Touch strokes on the canvas: where a touch lands, the stroke's steps, and its smooth redraw.
#include "framework/canvas/gx_canvas.h"

#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "framework/utils/gx_utils.h"

namespace marevo {
namespace {

// In smooth mode a finger that moved less than this since the last recorded point adds nothing.
constexpr float kSmoothMinMove = 5;
// A recorded stroke turns a corner where its direction changes by more than this, after at least this length.
constexpr float kCornerDegrees = 5;
constexpr float kCornerMinLength = 10;

}  // namespace

// When temporary and smooth are both on, temporary wins at the end of a touch: the stroke is
// hidden, neither redrawn nor merged.
void GXCanvas::setTouchDrawEnabled(bool enabled, bool temporary, bool smooth, bool noMoveDrawing) {
    _touchDrawEnabled = enabled;
    _temporaryMode = temporary;
    _smoothMode = smooth;
    _noMoveDrawing = noMoveDrawing;
}

void GXCanvas::setTouchDrawOffset(Vec2 offset, bool inCanvasSpace) {
    _touchOffset = offset;
    _offsetInCanvasSpace = inCanvasSpace;
}

void GXCanvas::setCustomizeTouchRect(const Rect& rect) {
    if (rect.size.width <= 0) return;
    _touchRect = rect;
    _customTouchRect = true;
}

void GXCanvas::onEnter() {
    GXLayer::onEnter();
    addTouchEventListener(true, false);
}

void GXCanvas::onExit() {
    removeTouchEventListener();
    GXLayer::onExit();
}

// An offset in canvas space is added after the conversion and scales with the canvas; the other
// kind is added to the touch's location before it. On a canvas scaled by 2, an offset of 10 moves
// the point by 10 units in the first case and by 5 in the second. The flip comes last: with a
// height of 400, y 100 becomes 300.
Vec2 GXCanvas::touchPoint(Touch* touch) const {
    Vec2 point = _offsetInCanvasSpace ? convertTouchToNodeSpace(touch) + _touchOffset
                                      : convertToNodeSpace(touch->getLocation() + _touchOffset);
    if (_flipY) point.y = _height - point.y;
    return point;
}

bool GXCanvas::touchBegan(Touch* touch, Event* event) {
    // One stroke at a time: a second finger is refused until doTouchEnded resets the flag.
    if (!_touchDrawEnabled || !isEnabled() || _touchDrawing) return false;
    if (!_drawOutside && !_touchRect.contains(touchPoint(touch))) return false;
    RefPtr<GXCanvas> hold(this);  // a callback may remove the canvas
    GXLayer::touchBegan(touch, event);
    doTouchBegan(touch);
    return true;
}

void GXCanvas::touchMoved(Touch* touch, Event* event) {
    RefPtr<GXCanvas> hold(this);
    GXLayer::touchMoved(touch, event);
    if (_touchDrawEnabled) doTouchMoved(touch);
}

void GXCanvas::touchEnded(Touch* touch, Event* event) {
    RefPtr<GXCanvas> hold(this);
    GXLayer::touchEnded(touch, event);
    // A stroke that began must end even when drawing was switched off meanwhile, or no touch would start again.
    if (_touchDrawEnabled || _touchDrawing) doTouchEnded(touch);
}

void GXCanvas::doTouchBegan(Touch* touch) {
    if (!_pen) return;
    RefPtr<GXCanvas> hold(this);
    _touchDrawing = true;
    // Taken before the callback, so the stroke starts where the finger landed even if the callback
    // moves the canvas.
    const Vec2 point = touchPoint(touch);
    if (_onBegan) _onBegan(this, touch);
    // The callback may have taken the pen away. The stroke then stays marked as running until
    // doTouchEnded, which resets the mark without a pen too.
    if (!_pen) return;
    // After the callback and before the first paint, so undo brings back the picture with the
    // callback's changes but without this stroke.
    if (_undo) pushUndo();
    _lastPoint = point;
    if (_smoothMode) {
        _touchPoints.clear();
        _smoothPoints.clear();
        _touchPoints.push_back(point);
        // endContinuousLine restores this colour, so that the smooth redraw starts from the same
        // one as the raw stroke.
        _pen->backupPenColor();
    }
    beginContinuousLine(true);
    beginDraw();
    // A line from the point to itself, so that a mere tap leaves a mark.
    drawPoint(point);
    endDraw();
    if (_onBeganAfter) _onBeganAfter(this, touch);
}

void GXCanvas::doTouchMoved(Touch* touch) {
    if (!_pen || _noMoveDrawing) return;
    RefPtr<GXCanvas> hold(this);
    const Vec2 point = touchPoint(touch);
    if (_smoothMode) {
        // The last point stays put here, so small moves add up: from x 0, a move to 3 is skipped,
        // and one to 6 draws a line from 0 to 6.
        if (point.distance(_lastPoint) < kSmoothMinMove) return;
        _touchPoints.push_back(point);
    }
    beginDraw();
    drawLine(_lastPoint, point);
    endDraw();
    _lastPoint = point;
    if (_onDrawing) _onDrawing(this, touch);
}

void GXCanvas::doTouchEnded(Touch* touch) {
    if (!_pen) {
        _touchDrawing = false;
        return;
    }
    RefPtr<GXCanvas> hold(this);
    endContinuousLine(true);
    if (_onEnd) _onEnd(this, touch);
    // Reset last, so the end callback still sees the stroke as running.
    _touchDrawing = false;
}

// Needs a pen. The renders are prepared before the pen's line begins, because beginDraw chooses
// its target by whether a continuous line is running.
void GXCanvas::beginContinuousLine(bool fromTouch) {
    auto* twin = dynamic_cast<GXPenDouble*>(_pen);
    if (twin) {
        createPenRender();
        for (RenderTexture* render : {_penRender1, _penRender2}) {
            if (!render) continue;
            render->setQueueRenderMode(s_useRenderQueueMode);
            render->clear(0, 0, 0, 0);
            render->setQueueRenderMode(true);
        }
        twin->setPenRender(_penRender1, _penRender2);
    }
    if (twin || !fromTouch || _temporaryMode || _smoothMode) {
        createTempRender();
        if (_tempRender) {
            _tempRender->setQueueRenderMode(s_useRenderQueueMode);
            _tempRender->clear(0, 0, 0, 0);
            _tempRender->setQueueRenderMode(true);
            _tempRender->setVisible(true);
        }
    }
    _pen->beginDrawContinuousLine();
}

void GXCanvas::endContinuousLine(bool fromTouch) {
    auto* twin = dynamic_cast<GXPenDouble*>(_pen);
    // A visible stroke render is the sign that beginContinuousLine prepared it for this stroke; a
    // plain touch stroke with a single pen has gone straight into the picture.
    if (_tempRender && _tempRender->isVisible()) {
        bool merge = true;
        if (fromTouch && _smoothMode && !_temporaryMode) {
            _pen->restorePenColor();
            computeBezierCurveKeyPoint(_touchPoints, _smoothPoints);
            beginDraw();
            // The raw line is ended and a new one begun, so the smooth curve does not continue
            // from the raw stroke's last point. The clears that follow wipe the raw stroke before
            // the curve is drawn.
            _pen->endDrawContinuousLine();
            endDraw();
            _pen->beginDrawContinuousLine();
            for (RenderTexture* render : {_penRender1, _penRender2}) {
                if (twin && render) render->clear(0, 0, 0, 0);
            }
            _tempRender->clear(0, 0, 0, 0);
            beginDraw();
            drawSmoothLine(_smoothPoints, 0);
            endDraw();
        } else if (fromTouch && _temporaryMode) {
            _tempRender->setVisible(false);
            merge = false;  // the stroke was only for the time of the touch
        }
        if (merge && _mainRender) {
            _mainRender->begin();
            // The finished stroke is laid over the picture in one piece, and drawn before the
            // stroke render is hidden.
            _tempRender->visitAlone(Director::instance().getRenderer());
            _mainRender->end();
            Director::instance().getRenderer().render();
            _tempRender->setVisible(false);
        }
    }
    if (_pen->isPenAutoRotate()) {
        beginDraw();
        _pen->endDrawContinuousLine();
        endDraw();
    } else {
        _pen->endDrawContinuousLine();
    }
    if (twin) twin->setPenRender(nullptr, nullptr);
}

// Walks the stroke and keeps a corner whenever the direction seen from a reference point drifts
// too far. For (0,0), (10,0), (20,0), (20,10), (20,20), the first run points along x; at (20,10)
// the direction is about 27 degrees off after a length of 30, so (20,0) is kept, and the output is
// (0,0), (20,0), (20,20).
void GXCanvas::computeBezierCurveKeyPoint(const std::vector<Vec2>& points, std::vector<Vec2>& output) {
    output.clear();
    const size_t n = points.size();
    if (n < 3) {
        output = points;
        return;
    }
    output.push_back(points[0]);
    Vec2 reference = points[0];
    float length = 0;
    bool hasDirection = false;
    float direction = 0;
    size_t runStart = 1;
    // The sharpness of the turn at a point: the angle its two neighbours make there.
    auto angleAt = [&](size_t j) {
        return GXUtils::subDegree(GXUtils::twoPointDegreeNormal(points[j - 1], points[j]),
                                  GXUtils::twoPointDegreeNormal(points[j + 1], points[j]));
    };
    for (size_t i = 1; i + 1 < n; ++i) {
        length += points[i - 1].distance(points[i]);
        // Measured from the reference and not from the previous point, so a wobble between
        // neighbours counts less as the run grows longer.
        const float seen = GXUtils::twoPointDegreeNormal(points[i], reference);
        if (!hasDirection) {
            hasDirection = true;
            direction = seen;
            runStart = i;
            continue;
        }
        if (GXUtils::subDegree(seen, direction) <= kCornerDegrees || length <= kCornerMinLength) continue;
        size_t corner = i;
        float sharpest = 0;
        // The turn is noticed only after it happened, so the run is searched backwards in time for
        // the point with the smallest angle. With no point between the run's start and i, the
        // corner stays i.
        for (size_t j = runStart + 1; j <= i - 1; ++j) {
            const float angle = angleAt(j);
            if (corner == i || angle < sharpest) {
                corner = j;
                sharpest = angle;
            }
        }
        output.push_back(points[corner]);
        // The next run starts where the turn was noticed, not at the corner, and takes its
        // direction from the following point.
        reference = points[i];
        length = 0;
        hasDirection = false;
    }
    output.push_back(points[n - 1]);
}

}  // namespace marevo

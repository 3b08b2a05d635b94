// The drawing canvas: a picture that the player paints with a pen, stroke by stroke, with undo.
#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/io/image.h"
#include "engine/render/render_texture.h"
#include "framework/canvas/gx_pen.h"
#include "framework/nodes/gx_layer.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace marevo {

class Touch;
class GXCanvas;

/// What changed on the undo stack.
enum CanvasUndoType { kUndoCleared = 0, kUndoPushed = 1, kUndoRestored = 2, kUndoPushedAndDropped = 3 };

using GXCanvasTouchCallback = std::function<void(GXCanvas* canvas, Touch* touch)>;
using GXCanvasUndoCallback = std::function<void(GXCanvas* canvas, CanvasUndoType type)>;

/// A framework layer that keeps a picture in a render texture of its own size and paints touch strokes into it
/// with its pen. A stroke can be kept as painted, redrawn as a smooth curve through its touch points when the
/// finger lifts, or shown only while the finger is down. Mini-games also feed it the touches of their own tools
/// and read the picture back as a paint or scrape mask.
class GXCanvas : public GXLayer {
public:
    static GXCanvas* create();
    static GXCanvas* create(int width, int height);
    bool init() override;
    ~GXCanvas() override;

    /// Whether canvases, pens and stamps queue their drawing on the renderer (on) or draw on the GPU at once.
    static void setUseRenderQueueMode(bool on) { s_useRenderQueueMode = on; }
    static bool isUseRenderQueueMode() { return s_useRenderQueueMode; }

    // ---- Size and renders ----
    /// Rebuilds the renders and keeps the picture, centred; the touch rectangle becomes the whole canvas and the
    /// undo stack is emptied, since its pictures have the old size.
    void setCanvasSize(int width, int height);
    Size getCanvasSize() const { return Size(_width, _height); }
    void recreateRender(bool flipped);
    void createTempRender();
    void recreateTempRender();
    void createPenRender();
    void recreatePenRender();
    RenderTexture* getRender() const { return _mainRender; }
    Sprite* getCanvasSprite() const { return _mainRender ? _mainRender->getSprite() : nullptr; }

    // ---- Pen and picture ----
    void setPen(GXPen* pen);
    GXPen* getPen() const { return _pen; }
    /// Components from 0 to 1.
    void clear(float r, float g, float b, float a);
    void clearWithRandomColor();
    void setRandomCanvasColorArray(const std::vector<Color3>& colours) { _randomColors = colours; }
    /// Draws the sprite into the picture at the position, at once.
    void drawSprite(Sprite* sprite, Vec2 position);
    /// The picture, top row first; empty when it cannot be read.
    std::optional<Image> getCanvasImageNew();
    /// Into a picture of the canvas's size, rows bottom up as the GPU keeps them.
    bool readCanvasImage(Image& image);
    /// Between these two a caller may visit nodes into the picture.
    void beginRenderVisit();
    void endRenderVisit();
    /// Copies the picture and the pen into another canvas.
    void cloneTo(GXCanvas* other);
    GXBase* clone(bool withCallbacks, bool deep) override;

    // ---- Drawing with the pen ----
    void beginDraw();
    void endDraw();
    void beginDrawWithClear(float r, float g, float b, float a);
    void drawLine(Vec2 a, Vec2 b);
    void drawPoint(Vec2 p) { drawLine(p, p); }
    void drawBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);
    void drawSmoothLine(const std::vector<Vec2>& points, float smoothness);

    // ---- Touch drawing ----
    void setTouchDrawEnabled(bool enabled, bool temporary, bool smooth, bool noMoveDrawing);
    bool isTouchDrawEnabled() const { return _touchDrawEnabled; }
    bool isTouchDrawing() const { return _touchDrawing; }
    void setTouchDrawOffset(Vec2 offset, bool inCanvasSpace);
    Vec2 getTouchDrawOffset() const { return _touchOffset; }
    void setTouchDrawOutside(bool on) { _drawOutside = on; }
    void setTouchDrawFlipY(bool on) { _flipY = on; }
    bool isTouchDrawFlipY() const { return _flipY; }
    /// Where in canvas space a touch may start; a rectangle without width changes nothing.
    void setCustomizeTouchRect(const Rect& rect);
    const Rect& getTouchRect() const { return _touchRect; }
    void setOnTouchDrawBegan(GXCanvasTouchCallback callback) { _onBegan = std::move(callback); }
    void setOnTouchDrawBeganAfter(GXCanvasTouchCallback callback) { _onBeganAfter = std::move(callback); }
    void setOnTouchDrawEnd(GXCanvasTouchCallback callback) { _onEnd = std::move(callback); }
    void setOnTouchDrawing(GXCanvasTouchCallback callback) { _onDrawing = std::move(callback); }
    void setOnUndoChanged(GXCanvasUndoCallback callback) { _onUndoChanged = std::move(callback); }
    const std::vector<Vec2>& getTouchDrawPoints() const { return _touchPoints; }
    const std::vector<Vec2>& getTouchDrawSmoothPoints() const { return _smoothPoints; }
    /// The steps of a stroke; callable with the touches of other nodes.
    void doTouchBegan(Touch* touch);
    void doTouchMoved(Touch* touch);
    void doTouchEnded(Touch* touch);
    /// The key points of a recorded stroke: its ends and its corners.
    static void computeBezierCurveKeyPoint(const std::vector<Vec2>& points, std::vector<Vec2>& output);

    // ---- Undo ----
    /// Off forgets every picture. On adopts `images` as the stack (oldest first) when given, else starts empty.
    void setEnableUndo(bool on, int limit, std::optional<std::vector<Image>> images = std::nullopt);
    bool isEnableUndo() const { return _undo.has_value(); }
    bool isUndoAble() const { return _undo && !_undo->empty(); }
    int getUndoSize() const { return _undo ? static_cast<int>(_undo->size()) : 0; }
    int getUndoLimit() const { return _undoLimit; }
    /// Keeps the picture as it is now.
    void pushUndo();
    /// Brings back the newest kept picture; false when there is none.
    bool undo();
    void clearUndo(bool notify);
    /// Forgets every picture; undo is off afterwards.
    void releaseUndoTextures();

    virtual void doEventUndoChanged(CanvasUndoType type);
    bool touchBegan(Touch* touch, Event* event) override;
    void touchMoved(Touch* touch, Event* event) override;
    void touchEnded(Touch* touch, Event* event) override;
    void onEnter() override;
    void onExit() override;

private:
    RenderTexture* _createRender(int z);
    Vec2 touchPoint(Touch* touch) const;
    void beginContinuousLine(bool fromTouch);
    void endContinuousLine(bool fromTouch);
    bool drawsDoubleLine() const;
    RenderTexture* drawTarget() const;
    void flushQueued();

    static bool s_useRenderQueueMode;

    Vec2 _lastPoint;
    int _width = 0, _height = 0;
    RenderTexture* _mainRender = nullptr;  // children
    RenderTexture* _tempRender = nullptr;
    RenderTexture* _penRender1 = nullptr;
    RenderTexture* _penRender2 = nullptr;
    RenderTexture* _drawTarget = nullptr;  // what `beginDraw` began
    GXPen* _pen = nullptr;                 // a child
    bool _touchDrawing = false;
    bool _touchDrawEnabled = false;
    bool _smoothMode = false;
    bool _temporaryMode = false;
    bool _noMoveDrawing = false;
    bool _drawOutside = false;
    Rect _touchRect;
    Vec2 _touchOffset;
    bool _offsetInCanvasSpace = true;
    bool _flipY = false;
    std::vector<Color3> _randomColors;
    GXCanvasTouchCallback _onBegan, _onBeganAfter, _onEnd, _onDrawing;
    std::optional<std::vector<Image>> _undo;
    int _undoLimit = 0;
    GXCanvasUndoCallback _onUndoChanged;
    std::vector<Vec2> _touchPoints;
    std::vector<Vec2> _smoothPoints;
    bool _customTouchRect = false;
};

}  // namespace marevo

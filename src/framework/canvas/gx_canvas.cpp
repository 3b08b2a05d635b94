// The canvas's renders, its picture, drawing with the pen, and undo.
#include "framework/canvas/gx_canvas.h"

#include "engine/base/time_source.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "framework/utils/gx_utils.h"

namespace marevo {
namespace {

// The children stack upwards from the picture: the stroke renders lie over it and the pen over
// them, so a stroke in progress shows above what is already painted.
constexpr int kMainRenderZ = 0;
constexpr int kTempRenderZ = 10;
constexpr int kPenRender1Z = 98;
constexpr int kPenRender2Z = 99;
constexpr int kPenZ = 100;
// A float, so that a colour byte divides without truncation: 51 / 255 gives 0.2, not 0.
constexpr float kByteScale = 255;
constexpr double kRandomLongRange = 2147483648.0;  // 2^31

Renderer& renderer() { return Director::instance().getRenderer(); }

// Integer halves, so that a render lands on whole pixels.
Vec2 centreOf(int width, int height) { return Vec2(width / 2, height / 2); }

}  // namespace

bool GXCanvas::s_useRenderQueueMode = true;

GXCanvas* GXCanvas::create() { return makeInit<GXCanvas>(); }

GXCanvas* GXCanvas::create(int width, int height) {
    GXCanvas* canvas = create();
    if (canvas) canvas->setCanvasSize(width, height);
    return canvas;
}

bool GXCanvas::init() {
    if (!GXLayer::init()) return false;
    GXUtils::randomize();
    setTouchSwallowsTouches(true);
    return true;
}

GXCanvas::~GXCanvas() = default;

// ---- Size and renders ----

void GXCanvas::setCanvasSize(int width, int height) {
    // The same size returns early and leaves the touch rectangle and the undo stack alone.
    // Otherwise the new size is stored before the rebuild, because _createRender reads it.
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    _touchRect = Rect(0, 0, width, height);
    setContentSize(Size(width, height));
    recreateRender(true);
    // The kept pictures have the old size: they cannot come back into the new render.
    if (_undo) clearUndo(true);
}

// Adds a transparent render of the canvas's size as a child; being a child keeps it alive, and
// callers hold a bare pointer. Without a size it gives null, so a canvas from the plain create()
// has no renders until setCanvasSize, and the drawing methods check for that.
RenderTexture* GXCanvas::_createRender(int z) {
    if (_width <= 0 || _height <= 0) return nullptr;
    RenderTexture* render = RenderTexture::create(_width, _height, PixelFormat::RGBA8888);
    if (!render) return nullptr;
    render->getTexture()->setAntiAliasTexParameters();
    // Only the clear follows the mode shared by the canvases; the render itself rests in queue
    // mode, as clear and endDraw also leave it.
    render->setQueueRenderMode(s_useRenderQueueMode);
    render->clear(0, 0, 0, 0);
    render->setQueueRenderMode(true);
    render->setIgnoreAnchorPointForPosition(false);
    render->setAnchorPoint(kAnchorMiddle);
    render->setPosition(centreOf(_width, _height));
    addChild(render, z);
    return render;
}

void GXCanvas::recreateRender(bool flipped) {
    // This reference keeps the old texture alive after its render is removed, until it has been
    // drawn into the new one.
    RefPtr<Texture> old = _mainRender ? _mainRender->getTexture() : nullptr;
    if (_mainRender) removeChild(_mainRender, true);
    _mainRender = _createRender(kMainRenderZ);
    if (_mainRender && old) {
        RefPtr<Sprite> picture = Sprite::createWithTexture(old.get());
        picture->setPosition(centreOf(_width, _height));
        // The rows of a render's texture run bottom up, so its sprite would stand upside down; the
        // negative scale turns it upright.
        if (flipped) picture->setScaleY(-1);
        _mainRender->begin();
        picture->visitAlone(renderer());
        _mainRender->end();
        // Drawn now, because the sprite and the old texture are let go on the way out.
        renderer().render();
    }
    recreateTempRender();
}

void GXCanvas::createTempRender() {
    if (_tempRender) return;
    _tempRender = _createRender(kTempRenderZ);
    if (_tempRender) _tempRender->setVisible(false);
}

void GXCanvas::recreateTempRender() {
    if (_tempRender) removeChild(_tempRender, true);
    _tempRender = nullptr;
    createTempRender();
    if (_penRender1 || _penRender2) recreatePenRender();
}

void GXCanvas::createPenRender() {
    if (_penRender1 && _penRender2) return;
    _penRender1 = _createRender(kPenRender1Z);
    _penRender2 = _createRender(kPenRender2Z);
    if (_penRender1) _penRender1->setVisible(false);
    if (_penRender2) _penRender2->setVisible(false);
}

void GXCanvas::recreatePenRender() {
    if (_penRender1) removeChild(_penRender1, true);
    if (_penRender2) removeChild(_penRender2, true);
    _penRender1 = _penRender2 = nullptr;
    createPenRender();
}

// ---- Pen and picture ----

void GXCanvas::setPen(GXPen* pen) {
    // Setting the same pen again must do nothing: the steps below would remove it, and perhaps
    // free it, before adding it back.
    if (pen == _pen) return;
    if (_pen) removeChild(_pen, true);
    _pen = pen;
    if (_pen) addChild(_pen, kPenZ);
}

void GXCanvas::clear(float r, float g, float b, float a) {
    if (!_mainRender) return;
    // A clear that draws at once would overtake work still queued, which would then land on the
    // cleared picture. So the queue is drawn first.
    if (!s_useRenderQueueMode) renderer().render();
    _mainRender->setQueueRenderMode(s_useRenderQueueMode);
    _mainRender->clear(r, g, b, a);
    _mainRender->setQueueRenderMode(true);
}

void GXCanvas::clearWithRandomColor() {
    if (!_randomColors.empty()) {
        const Color3 c =
            _randomColors[static_cast<size_t>(GXUtils::randomInt(static_cast<long>(_randomColors.size())))];
        clear(c.r / kByteScale, c.g / kByteScale, c.b / kByteScale, 1);
        return;
    }
    auto component = [] { return static_cast<float>(randomLong() / kRandomLongRange); };
    // Separate declarators fix the order of the random draws as red, green, blue; as arguments of
    // one call their order would be unspecified.
    const float r = component(), g = component(), b = component();
    clear(r, g, b, 1);
}

void GXCanvas::drawSprite(Sprite* sprite, Vec2 position) {
    if (!_mainRender || !sprite) return;
    // The sprite keeps this position after the call.
    sprite->setPosition(position);
    _mainRender->begin();
    sprite->visitAlone(renderer());
    _mainRender->end();
    renderer().render();
}

std::optional<Image> GXCanvas::getCanvasImageNew() {
    if (!_mainRender) return std::nullopt;
    return _mainRender->newImage(true);
}

bool GXCanvas::readCanvasImage(Image& image) { return _mainRender && _mainRender->readImage(image); }

void GXCanvas::beginRenderVisit() {
    if (_mainRender) _mainRender->begin();
}

void GXCanvas::endRenderVisit() {
    if (_mainRender) _mainRender->end();
}

// Replaces the other canvas's picture and pen. The picture is centred, not scaled: one 100 wide
// lands at 50 to 150 in a canvas 200 wide, and a larger one is cut at the edges. Without a pen
// here, the other canvas loses its own.
void GXCanvas::cloneTo(GXCanvas* other) {
    if (!other || !other->_mainRender || !_mainRender) return;
    RefPtr<Sprite> picture = Sprite::createWithTexture(_mainRender->getTexture());
    picture->setPosition(centreOf(other->_width, other->_height));
    picture->setScaleY(-1);
    other->_mainRender->beginWithClear(0, 0, 0, 0);
    picture->visitAlone(renderer());
    other->_mainRender->end();
    renderer().render();
    other->setPen(_pen ? _pen->clone() : nullptr);
}

GXBase* GXCanvas::clone(bool withCallbacks, bool deep) {
    GXCanvas* copy = GXCanvas::create(_width, _height);
    if (!copy) return nullptr;
    copy->setIgnoreAnchorPointForPosition(isIgnoreAnchorPointForPosition());
    copyProperties(this, copy, withCallbacks);
    cloneTo(copy);
    copy->setTouchDrawEnabled(_touchDrawEnabled, _temporaryMode, _smoothMode, _noMoveDrawing);
    copy->setTouchDrawOffset(_touchOffset, true);
    copy->_flipY = _flipY;
    copy->_drawOutside = _drawOutside;
    // The copy starts with an empty undo stack; only the limit and whether undo is on carry over.
    copy->setEnableUndo(_undo.has_value(), _undoLimit);
    copy->_touchRect = _touchRect;
    copy->_customTouchRect = _customTouchRect;
    if (withCallbacks) {
        copy->_onBegan = _onBegan;
        copy->_onBeganAfter = _onBeganAfter;
        copy->_onEnd = _onEnd;
        copy->_onDrawing = _onDrawing;
        copy->_onUndoChanged = _onUndoChanged;
    }
    cloneSubNodes(this, this, copy, withCallbacks, deep);
    return copy;
}

// ---- Drawing with the pen ----

bool GXCanvas::drawsDoubleLine() const { return _pen && _pen->isDoublePen() && _pen->isDrawContinuousLine(); }

// The pen must be set. During a continuous line, temporary and smooth strokes go to the stroke
// render, so that they can be dropped or redrawn without touching the picture; otherwise the
// picture itself is painted.
RenderTexture* GXCanvas::drawTarget() const {
    if ((_temporaryMode || _smoothMode) && _pen->isDrawContinuousLine() && _tempRender) return _tempRender;
    return _mainRender;
}

void GXCanvas::beginDraw() {
    if (!_pen) return;
    // During a stroke a double pen has two renders of its own, handed over by beginContinuousLine,
    // so no target is begun here.
    if (drawsDoubleLine()) {
        if (_penRender1) _penRender1->setVisible(true);
        if (_penRender2) _penRender2->setVisible(true);
        return;
    }
    // Kept for endDraw, which must end the same render: endContinuousLine ends the pen's line
    // between the two calls, after which drawTarget could choose another one.
    _drawTarget = drawTarget();
    if (!_drawTarget) return;
    _drawTarget->setQueueRenderMode(s_useRenderQueueMode);
    _drawTarget->begin();
}

void GXCanvas::endDraw() {
    if (!_pen) return;
    if (drawsDoubleLine()) {
        if (_tempRender) {
            _tempRender->setQueueRenderMode(s_useRenderQueueMode);
            // The stroke render is cleared and rebuilt from both pen renders each time, so earlier
            // pieces of the stroke are not laid over themselves. The second pen render lies over
            // the first.
            _tempRender->beginWithClear(0, 0, 0, 0);
            if (_penRender1) _penRender1->visitAlone(renderer());
            if (_penRender2) _penRender2->visitAlone(renderer());
            _tempRender->end();
        }
        if (_penRender1) _penRender1->setVisible(false);
        if (_penRender2) _penRender2->setVisible(false);
    } else if (_drawTarget) {
        _drawTarget->end();
        _drawTarget = nullptr;
    }
    for (RenderTexture* render : {_mainRender, _tempRender, _penRender1, _penRender2}) {
        if (render) render->setQueueRenderMode(true);
    }
    if (s_useRenderQueueMode) flushQueued();
}

// Needs a pen, which endDraw has checked. The batch indices go back only after render() has drawn
// what was queued, and a double pen's inner pen has an index of its own to reset.
void GXCanvas::flushQueued() {
    renderer().render();
    _pen->resetBatchIndex();
    if (auto* twin = dynamic_cast<GXPenDouble*>(_pen)) twin->getInnerPen()->resetBatchIndex();
}

void GXCanvas::beginDrawWithClear(float r, float g, float b, float a) {
    clear(r, g, b, a);
    beginDraw();
}

void GXCanvas::drawLine(Vec2 a, Vec2 b) {
    if (_pen) _pen->drawLine(a, b);
}

void GXCanvas::drawBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    if (_pen) _pen->drawBezier(p0, p1, p2, p3);
}

void GXCanvas::drawSmoothLine(const std::vector<Vec2>& points, float smoothness) {
    if (_pen) _pen->drawSmoothLine(points, smoothness);
}

// ---- Undo ----

void GXCanvas::setEnableUndo(bool on, int limit, std::optional<std::vector<Image>> images) {
    _undoLimit = limit;
    if (!on) {
        _undo.reset();
        return;
    }
    if (images) {
        // Adopted pictures are not cut to the limit here; the next pushUndo does that. Of five
        // pictures with a limit of 3, it drops the three oldest and adds the new one, which makes
        // three.
        _undo = std::move(images);
    } else if (_undo) {
        _undo->clear();
    } else {
        _undo.emplace();
    }
}

void GXCanvas::pushUndo() {
    if (!_undo || !_mainRender) return;
    // A limit of 0 keeps no picture at all.
    if (_undoLimit <= 0) return;
    // Read first: a failed read must not cost the oldest picture.
    std::optional<Image> picture = _mainRender->newImage(false);
    if (!picture) {
        GXUtils::log("pushUndo", "get render image failed.");
        return;
    }
    bool dropped = false;
    while (static_cast<int>(_undo->size()) >= _undoLimit) {
        _undo->erase(_undo->begin());
        GXUtils::log("pushUndo", "pop first:", static_cast<int>(_undo->size()));
        dropped = true;
    }
    _undo->push_back(std::move(*picture));
    // Told after the push, so a callback that asks for the undo size already counts the new
    // picture.
    doEventUndoChanged(dropped ? kUndoPushedAndDropped : kUndoPushed);
    GXUtils::log("pushUndo", "push undo:", static_cast<int>(_undo->size()));
}

bool GXCanvas::undo() {
    if (!isUndoAble() || !_mainRender) return false;
    GXUtils::log("undo", "undo:", static_cast<int>(_undo->size()));
    renderer().render();  // what is still queued for the picture must not land on the restored one
    Texture* texture = _mainRender->getTexture();
    // The picture was kept without turning its rows, so it can go back into the texture as it is.
    if (texture->gx_replaceTextureFromImage(_undo->back())) {
        texture->setAntiAliasTexParameters();
        _mainRender->gx_renderTextureChanged();
    }
    _undo->pop_back();
    doEventUndoChanged(kUndoRestored);
    return true;
}

void GXCanvas::clearUndo(bool notify) {
    if (_undo) _undo->clear();
    if (notify) doEventUndoChanged(kUndoCleared);
}

void GXCanvas::releaseUndoTextures() {
    clearUndo(false);
    _undo.reset();
}

void GXCanvas::doEventUndoChanged(CanvasUndoType type) {
    if (_onUndoChanged) _onUndoChanged(this, type);
}

}  // namespace marevo

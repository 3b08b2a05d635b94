/*
 * Clips, draws and measures a framework layer, and builds a tiled layer on top of it. A visit
 * turns the clip rectangle into world space and queues an opening and a closing command around the
 * layer's drawing; the opening one saves the scissor state that the closing one brings back. Scene
 * events, opacity, colour and camera mask go to the engine layer first and then to the background
 * node, which has to be told separately because it is not a child. Measuring and picture loading
 * go down through the framework children and pass over plain nodes.
 */
#include "framework/nodes/gx_layer.h"

#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"

#include <algorithm>
#include <cmath>

namespace marevo {

namespace {

// Edges of an empty scan: a content rect starts from these and is widened by every framework child.
constexpr float kNoEdgeMin = 99999;
constexpr float kNoEdgeMax = -99999;
constexpr size_t kTileCapacity = 29;
constexpr float kPixelSlack = 1e-3f;

// A world rectangle in pixels of the target being drawn, through its projection and viewport.
Rect toTargetPixels(const Rect& world) {
    const Renderer::Target& target = Director::instance().getRenderer().currentTarget();
    const Matrix4& m = target.projection;
    auto pixel = [&](Vec2 p) {
        // The projection maps the viewport to -1..1 on each axis. With a viewport that starts at 0
        // and is 800 wide, ndcX = 0.5 gives (0.5 + 1) / 2 * 800 = pixel 600. There is no division
        // by w and z is taken as 0, so this holds for projections that leave w at 1.
        const float ndcX = m[0] * p.x + m[4] * p.y + m[12];
        const float ndcY = m[1] * p.x + m[5] * p.y + m[13];
        return Vec2(target.viewport.minX() + (ndcX + 1) / 2 * target.viewport.size.width,
                    target.viewport.minY() + (ndcY + 1) / 2 * target.viewport.size.height);
    };
    const Vec2 a = pixel(world.origin), b = pixel(Vec2(world.maxX(), world.maxY()));
    // A projection that flips an axis swaps the two corners. Taking the smaller coordinate and the
    // absolute difference keeps the size from going negative, which glScissor would reject.
    return {Vec2(std::min(a.x, b.x), std::min(a.y, b.y)), Size(std::abs(b.x - a.x), std::abs(b.y - a.y))};
}

// The integer parts of the box. A box that came through a projection is a hair short of whole pixels where it
// should be whole: that hair is not allowed to cost a row of pixels.
void setScissor(const Rect& box) {
    // With the slack, 99.9995 becomes 100 instead of 99, while 99.5 is still cut to 99.
    auto whole = [](float v) { return static_cast<GLint>(v + kPixelSlack); };
    glScissor(whole(box.minX()), whole(box.minY()), whole(box.size.width), whole(box.size.height));
}

}  // namespace

GXLayer* GXLayer::create() { return makeInit<GXLayer>(); }

GXLayer::GXLayer() : GXBase(this) {
    Layer::setCascadeOpacityEnabled(true);
    Layer::setCascadeColorEnabled(true);
}

// Setting an area also switches clipping on. Switching it off later through setClipEnabled keeps
// the rectangle, so it can be switched on again without a new one.
void GXLayer::setClipArea(const Rect& rect, bool inParentSpace) {
    _clipEnabled = true;
    _clipRect = rect;
    _clipInParent = inParentSpace;
}

Node* GXLayer::getProtectedNode() { return _protected.getFor(*this); }

// ---- Life in the scene ----

void GXLayer::onEnter() {
    // The interaction part is told before the engine layer, and the background node last; onExit
    // keeps the same order.
    doOnEnter();
    Layer::onEnter();
    _protected.onEnter();
}

void GXLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    _protected.onEnterTransitionDidFinish();
}

void GXLayer::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    _protected.onExitTransitionDidStart();
}

void GXLayer::onExit() {
    doOnExit();
    Layer::onExit();
    _protected.onExit();
}

void GXLayer::cleanup() {
    Layer::cleanup();
    _protected.cleanup();
}

// The background is drawn as part of the layer itself: it shows the layer's own opacity and colour whether or
// not the children take them.
void GXLayer::updateDisplayedOpacity(uint8_t parentOpacity) {
    Layer::updateDisplayedOpacity(parentOpacity);
    // Read after the engine layer's update, so that the background gets the new displayed opacity
    // and not the one from before.
    _protected.updateDisplayedOpacity(getDisplayedOpacity());
}

void GXLayer::updateDisplayedColor(Color3 parentColor) {
    Layer::updateDisplayedColor(parentColor);
    _protected.updateDisplayedColor(getDisplayedColor());
}

void GXLayer::setCascadeOpacityEnabled(bool cascade) {
    Layer::setCascadeOpacityEnabled(cascade);
    if (!cascade) _protected.updateDisplayedOpacity(255);
}

void GXLayer::setCascadeColorEnabled(bool cascade) {
    Layer::setCascadeColorEnabled(cascade);
    if (!cascade) _protected.updateDisplayedColor(kWhite);
}

void GXLayer::setCameraMask(unsigned mask, bool applyChildren) {
    Layer::setCameraMask(mask, applyChildren);
    _protected.setCameraMask(mask, applyChildren);
}

// ---- Drawing ----

void GXLayer::visit(Renderer& renderer, const Affine& parentTransform, uint32_t flags) {
    // With nothing to clip and no background, the engine's own visit does the whole job.
    if (!_clipEnabled && !_protected.exists()) {
        Layer::visit(renderer, parentTransform, flags);
        return;
    }
    if (!prepareVisit(parentTransform, flags)) return;
    if (_clipEnabled) {
        // The world transform is the parent's world transform times the node-to-parent one.
        // Multiplying by the inverse of the latter leaves the parent's, so a rectangle in parent
        // space stays put when the layer itself moves.
        const Affine space = _clipInParent ? worldTransform() * getNodeToParentTransform().inverse() : worldTransform();
        const Rect world = space.apply(_clipRect);
        // The command runs when the renderer gets to it, which can be after this visit has
        // returned. The reference keeps the layer alive until then, and the world rectangle is
        // captured by value.
        RefPtr<GXLayer> hold(this);
        renderer.addCustom(
            getGlobalZOrder(), [hold, world] { hold->beginClip(world); }, CustomScope::Opens);
    }
    // The callback draws the layer itself and then its background, after the negative-z children
    // and before the others.
    visitChildren(renderer, flags, [&] {
        draw(renderer, worldTransform(), flags);
        _protected.visit(renderer, worldTransform(), flags);
    });
    if (_clipEnabled) {
        RefPtr<GXLayer> hold(this);
        renderer.addCustom(
            getGlobalZOrder(), [hold] { hold->endClip(); }, CustomScope::Closes);
    }
}

void GXLayer::beginClip(const Rect& world) {
    // The state is read while the command runs, so the box of an enclosing clip that is already
    // open is found here and saved for endClip().
    _scissorWasOn = glIsEnabled(GL_SCISSOR_TEST);
    if (_scissorWasOn) {
        GLint box[4] = {};
        glGetIntegerv(GL_SCISSOR_BOX, box);
        _previousScissor = Rect(box[0], box[1], box[2], box[3]);
    }
    glEnable(GL_SCISSOR_TEST);
    // Pixels of the target being drawn: a screen capture or a render texture clips to the same picture area.
    _scissorRect = toTargetPixels(world);
    if (_scissorWasOn) {
        // Boxes that do not meet leave an empty scissor, so nothing inside is drawn. Otherwise the
        // overlap is taken: 0..100 inside an outer 50..200 becomes 50..100 on that axis.
        if (!_scissorRect.intersects(_previousScissor)) {
            _scissorRect = Rect();
        } else {
            const float minX = std::max(_scissorRect.minX(), _previousScissor.minX());
            const float minY = std::max(_scissorRect.minY(), _previousScissor.minY());
            const float maxX = std::min(_scissorRect.maxX(), _previousScissor.maxX());
            const float maxY = std::min(_scissorRect.maxY(), _previousScissor.maxY());
            _scissorRect = Rect(minX, minY, maxX - minX, maxY - minY);
        }
    }
    setScissor(_scissorRect);
}

// Depends on what the matching beginClip() stored in this layer, so the two must run as a pair,
// with no second beginClip() of the same layer in between.
void GXLayer::endClip() {
    Director::instance().getRenderer().restoreViewport();
    if (_scissorWasOn)
        setScissor(_previousScissor);
    else
        glDisable(GL_SCISSOR_TEST);
}

// ---- Content ----

void GXLayer::initContentRectInWorldEdge(float*, float*, float*, float*) {}

Rect GXLayer::getSelfRectInNode() { return Rect(Vec2(), getContentSize()); }

Rect GXLayer::getSelfRectInWorld() { return getNodeToWorldTransform().apply(getSelfRectInNode()); }

Rect GXLayer::getContentRectInWorld() {
    // A layer without children is measured by its own content size.
    if (getChildren().empty()) return getSelfRectInWorld();
    float minX = kNoEdgeMin, minY = kNoEdgeMin, maxX = kNoEdgeMax, maxY = kNoEdgeMax;
    // A subclass can put real edges here before the scan; GXLayerTile does so because its tiles
    // sit in a plain batch node that the loop skips.
    initContentRectInWorldEdge(&minX, &minY, &maxX, &maxY);
    for (Node* child : getChildren()) {
        GXBase* base = convertToGXBase(child);
        if (!base) continue;
        const Rect rect = base->getContentRectInWorld();
        minX = std::min(minX, rect.minX());
        minY = std::min(minY, rect.minY());
        maxX = std::max(maxX, rect.maxX());
        maxY = std::max(maxY, rect.maxY());
    }
    // The start value is still there when no framework child and no subclass has supplied an edge,
    // so the layer's own rectangle is the answer. The exact comparison works because an untouched
    // minX holds the very same constant.
    if (minX == kNoEdgeMin) return getSelfRectInWorld();
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Rect GXLayer::getContentRectInNode() { return getWorldToNodeTransform().apply(getContentRectInWorld()); }

Size GXLayer::getContentScaleSize() { return getContentRectInWorld().size; }

void GXLayer::loadSpriteTexture(bool async) {
    // Loading also shows the layer, and unloading hides it. The two suffix methods below leave the
    // visibility alone.
    setVisible(true);
    for (Node* child : getChildren())
        if (GXBase* base = convertToGXBase(child)) base->loadSpriteTexture(async);
}

void GXLayer::unloadSpriteTexture() {
    setVisible(false);
    for (Node* child : getChildren())
        if (GXBase* base = convertToGXBase(child)) base->unloadSpriteTexture();
}

void GXLayer::loadSpriteTextureAddSuffix(const char* suffix, const char* extra, bool async) {
    for (Node* child : getChildren())
        if (GXBase* base = convertToGXBase(child)) base->loadSpriteTextureAddSuffix(suffix, extra, async);
}

void GXLayer::loadSpriteTextureRemoveSuffix(const char* suffix, bool async) {
    for (Node* child : getChildren())
        if (GXBase* base = convertToGXBase(child)) base->loadSpriteTextureRemoveSuffix(suffix, async);
}

GXBase* GXLayer::clone(bool withTouch, bool clonePlainChildren) {
    GXLayer* copy = GXLayer::create();
    if (!copy) return nullptr;
    copy->setContentSize(getContentSize());
    copy->setIgnoreAnchorPointForPosition(isIgnoreAnchorPointForPosition());
    copyProperties(this, copy, withTouch);
    // peek() and the exists() test keep cloning from making a background in the source; the copy
    // gets one only when the source has one.
    if (_protected.exists())
        cloneSubNodes(this, _protected.peek(), copy->getProtectedNode(), withTouch, clonePlainChildren);
    cloneSubNodes(this, this, copy, withTouch, clonePlainChildren);
    return copy;
}

// ---- Tiles ----

GXLayerTile* GXLayerTile::create(const std::string& file, float scale, int columns, int rows) {
    auto* layer = make<GXLayerTile>();
    return layer->init(file, scale, columns, rows) ? layer : nullptr;
}

bool GXLayerTile::init(const std::string& file, float scale, int columns, int rows) {
    if (!GXLayer::init()) return false;
    // The capacity is what the batch starts with, not a limit that this code checks against
    // columns times rows.
    _batch = SpriteBatchNode::create(file, kTileCapacity);
    if (!_batch) return false;
    addChild(_batch);
    _file = file;
    _scale = scale;
    _columns = columns;
    _rows = rows;
    auto addTile = [&](int column, int row) {
        Sprite* tile = Sprite::createWithTexture(_batch->getTexture());
        tile->setAnchorPoint(Vec2());
        tile->setScale(scale);
        // For the first tile both sizes are still 0, and so is its position. Once they are
        // measured, say as 50 by 25, the tile at column 2, row 1 goes to (100, 25).
        tile->setPosition(Vec2(column * _tileWidth, row * _tileHeight));
        _batch->addChild(tile);
        return tile;
    };
    // The first tile measures the others.
    const Size box = addTile(0, 0)->getBoundingBox().size;
    _tileWidth = box.width;
    _tileHeight = box.height;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            if (row != 0 || column != 0) addTile(column, row);
    return true;
}

void GXLayerTile::initContentRectInWorldEdge(float* minX, float* minY, float* maxX, float* maxY) {
    // The whole grid in world space: 4 columns of 50 and 3 rows of 25 give a local box of 200 by
    // 75. The batch is a child, so getContentRectInWorld() gets past its test for an empty child
    // list and calls this.
    const Rect world = getNodeToWorldTransform().apply(Rect(0, 0, _columns * _tileWidth, _rows * _tileHeight));
    *minX = world.minX();
    *minY = world.minY();
    *maxX = world.maxX();
    *maxY = world.maxY();
}

}  // namespace marevo

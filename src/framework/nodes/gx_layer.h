// The framework layer: the engine layer with the interaction part, clipping, a background node and content rects.
#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/sprite_batch.h"
#include "framework/nodes/gx_protected_node.h"
#include "framework/touch/gx_base.h"

#include <string>

namespace marevo {

/// The base of every page scene, mini-game, popup, dialog and most widgets. It clips what it draws to a rectangle
/// through the scissor test (nested clipping layers intersect), draws a protected background node between its
/// negative-z children and the others, and measures its content from its framework children for the hit test.
class GXLayer : public Layer, public GXBase {
public:
    static GXLayer* create();
    GXLayer();

    int getGXInstanceType() const override { return kLayer; }

    /// Clips to `rect`, in the layer's own space or in its parent's.
    void setClipArea(const Rect& rect, bool inParentSpace);
    void setClipEnabled(bool enabled) { _clipEnabled = enabled; }
    bool isClipAreaEnabled() const { return _clipEnabled; }

    bool hasProtectedNode() const { return _protected.exists(); }
    /// Made on the first call.
    Node* getProtectedNode();

    /// Starts the content rect's edges before the framework children widen them; the plain layer starts nothing.
    virtual void initContentRectInWorldEdge(float* minX, float* minY, float* maxX, float* maxY);
    virtual Rect getSelfRectInWorld();
    virtual Rect getSelfRectInNode();

    void loadSpriteTexture(bool async) override;
    void unloadSpriteTexture() override;
    Size getContentScaleSize() override;
    Rect getContentRectInWorld() override;
    Rect getContentRectInNode() override;
    /// A plain framework layer whatever the class of this one, holding clones of the children.
    GXBase* clone(bool withTouch, bool clonePlainChildren) override;
    void loadSpriteTextureAddSuffix(const char* suffix, const char* extra, bool async) override;
    void loadSpriteTextureRemoveSuffix(const char* suffix, bool async) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const Affine& parentTransform, uint32_t flags) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void updateDisplayedColor(Color3 parentColor) override;
    void setCascadeOpacityEnabled(bool cascade) override;
    void setCascadeColorEnabled(bool cascade) override;
    void setCameraMask(unsigned mask, bool applyChildren = true) override;

private:
    void beginClip(const Rect& world);
    void endClip();

    bool _clipEnabled = false;
    Rect _clipRect;
    bool _clipInParent = false;
    Rect _scissorRect;  // pixels of the last draw, after intersecting
    bool _scissorWasOn = false;
    Rect _previousScissor;
    GXProtectedNode _protected;
};

/// A layer that tiles one picture in columns and rows.
class GXLayerTile : public GXLayer {
public:
    static GXLayerTile* create(const std::string& file, float scale, int columns, int rows);
    bool init(const std::string& file, float scale, int columns, int rows);

    void initContentRectInWorldEdge(float* minX, float* minY, float* maxX, float* maxY) override;
    float getOneTileWidth() const { return _tileWidth; }
    float getOneTileHeight() const { return _tileHeight; }
    float getTileWidth() const { return _columns * _tileWidth; }
    float getTileHeight() const { return _rows * _tileHeight; }
    const std::string& getTileSpriteFileName() const { return _file; }

private:
    SpriteBatchNode* _batch = nullptr;  // a child
    std::string _file;
    float _scale = 1;
    int _columns = 0, _rows = 0;
    float _tileWidth = 0, _tileHeight = 0;
};

}  // namespace marevo

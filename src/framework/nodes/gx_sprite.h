// The framework sprite: the engine sprite with the interaction part, a remembered file and lazy loading.
#pragma once

#include "engine/scene/sprite.h"
#include "framework/nodes/gx_protected_node.h"
#include "framework/touch/gx_base.h"

#include <cstdint>
#include <string>

namespace marevo {

/// A sprite that remembers the picture it shows, so it can start as a placeholder and load its picture later (at
/// once or on the texture cache's worker), switch to a pressed or disabled variant of its file by a name suffix,
/// and unload again. Like the framework layer it can carry a protected background node.
class GXSprite : public Sprite, public GXBase {
public:
    /// What a lazy sprite shows until its picture is loaded.
    static constexpr const char* kPlaceholder = "base/none.png";

    static GXSprite* create();
    static GXSprite* create(const char* file, bool premultipliedAlpha = true);
    static GXSprite* spriteWithFile(const char* file) { return create(file, true); }
    /// `name`, when given, becomes the sprite file name.
    static GXSprite* createWithTexture(Texture* texture, const char* name = nullptr);
    static GXSprite* createWithSpriteFrame(SpriteFrame* frame);
    /// An empty sprite that will show a frame of the frame cache.
    static GXSprite* createWithSpriteFrame();
    static GXSprite* createWithSpriteFrameName(const char* name);
    /// Shows the placeholder and keeps `file` for a later `loadSpriteTexture`. Never null.
    static GXSprite* spriteWithoutLoad(const char* file);

    GXSprite();
    int getGXInstanceType() const override { return kSprite; }

    using Sprite::initWithFile;
    virtual bool initWithFile(const char* file, bool premultipliedAlpha);
    virtual bool initWithFile(const char* file, const Rect& rect, bool premultipliedAlpha);
    virtual bool initWithSpriteFrameName(const char* name);
    bool initWithSpriteFrame(SpriteFrame* frame) override;
    virtual void loadLazySpriteTexture();
    /// Shows `texture` whole, keeping anchor, opacity, colour and flips.
    virtual void asyncLoadCallback(Texture* texture, bool releaseAfter);
    virtual void asyncLoadFailCallback();

    void loadSpriteTexture(bool async) override;
    /// Shows another file; the sprite file name follows it.
    virtual void loadSpriteTexture(const char* file, bool async, bool premultipliedAlpha);
    void unloadSpriteTexture() override;
    void loadSpriteTextureAddSuffix(const char* suffix, const char* extra, bool async) override;
    void loadSpriteTextureRemoveSuffix(const char* suffix, bool async) override;
    bool isSpriteLoaded() const { return _spriteLoaded; }
    const std::string& getSpriteFileName() const { return _spriteFileName; }
    void setSpriteFileName(const char* file) { _spriteFileName = file ? file : ""; }
    bool isFromSpriteFrame() const { return _fromSpriteFrame; }

    /// Content size times the x scale, on both axes.
    Size getContentScaleSize() override;
    Rect getContentRectInWorld() override;
    Rect getContentRectInNode() override;
    /// Also shows the disabled variant while disabled, when one is set.
    void setEnabled(bool enabled, bool recursive) override;
    GXBase* clone(bool withTouch, bool clonePlainChildren) override;

    bool hasProtectedNode() const { return _protected.exists(); }
    Node* getProtectedNode();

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

protected:
    /// Copies the sprite's own fields, the properties and the children into a fresh sprite.
    void cloneInto(GXSprite* copy, bool withTouch, bool clonePlainChildren);
    void setSpriteLoaded(bool loaded) { _spriteLoaded = loaded; }

    std::string _spriteFileName;
    bool _spriteLoaded = true;
    bool _fromSpriteFrame = false;
    // Counts the loads begun, so that an asynchronous picture that arrives after a newer load is dropped.
    uint64_t _loadGeneration = 0;
    GXProtectedNode _protected;
};

}  // namespace marevo

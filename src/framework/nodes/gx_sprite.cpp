/*
 * Loads, swaps and unloads a sprite's picture while keeping its file name, so that the picture can
 * be dropped and brought back. A load goes through a sprite frame, the texture cache at once, or
 * the texture cache in the background, and each start raises a generation number that lets a late
 * answer be recognised and ignored. Suffix calls work out another file name and feed it to the
 * same loading path, which is also how a disabled look is shown. The background node gets the
 * sprite's scene events and display state, and is drawn right after the sprite itself.
 */
#include "framework/nodes/gx_sprite.h"

#include "engine/render/texture_cache.h"
#include "engine/scene/sprite_frame.h"
#include "framework/utils/gx_utils.h"

namespace marevo {

namespace {

// The sprite's look that survives a new picture.
struct Look {
    Vec2 anchor;
    uint8_t opacity;
    Color3 color;
    bool flipX, flipY;

    // Take this before the sprite is initialised again and apply it afterwards, as the loading
    // methods do; these are the values they carry over to the new picture.
    static Look of(const Sprite& sprite) {
        return {sprite.getAnchorPoint(), sprite.getOpacity(), sprite.getColor(), sprite.isFlippedX(),
                sprite.isFlippedY()};
    }
    void applyTo(Sprite& sprite) const {
        sprite.setAnchorPoint(anchor);
        sprite.setOpacity(opacity);
        sprite.setColor(color);
        sprite.setFlippedX(flipX);
        sprite.setFlippedY(flipY);
    }
};

using StraightAlpha = TextureCache::StraightAlpha;

// A leading '|' means that the picture is switched by whole file names and not by editing the
// current name. A null suffix is not one of these.
bool isNamedFile(const char* suffix) { return suffix && suffix[0] == '|'; }

}  // namespace


// ---- Creation ----

GXSprite::GXSprite() : GXBase(this) {
    Sprite::setCascadeOpacityEnabled(true);
    Sprite::setCascadeColorEnabled(true);
}

GXSprite* GXSprite::create() { return makeInit<GXSprite>(); }

GXSprite* GXSprite::create(const char* file, bool premultipliedAlpha) {
    auto* sprite = make<GXSprite>();
    return sprite->initWithFile(file, premultipliedAlpha) ? sprite : nullptr;
}

GXSprite* GXSprite::createWithTexture(Texture* texture, const char* name) {
    auto* sprite = make<GXSprite>();
    if (!sprite->initWithTexture(texture)) return nullptr;
    // The name is what later suffix calls work on. Without one it stays empty, and an ordinary
    // suffix then changes nothing.
    if (name) sprite->_spriteFileName = name;
    return sprite;
}

GXSprite* GXSprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = make<GXSprite>();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

GXSprite* GXSprite::createWithSpriteFrame() {
    GXSprite* sprite = create();
    // Marks the file name as a frame name, so that a later loadSpriteTexture() looks it up as a
    // sprite frame and not as a picture file.
    if (sprite) sprite->_fromSpriteFrame = true;
    return sprite;
}

GXSprite* GXSprite::createWithSpriteFrameName(const char* name) {
    auto* sprite = make<GXSprite>();
    return sprite->initWithSpriteFrameName(name) ? sprite : nullptr;
}

GXSprite* GXSprite::spriteWithoutLoad(const char* file) {
    auto* sprite = make<GXSprite>();
    sprite->init();
    sprite->loadLazySpriteTexture();
    // Only the name is kept; the placeholder is shown until loadSpriteTexture() is called.
    sprite->_spriteFileName = file ? file : "";
    return sprite;
}

// ---- Initialisation ----

bool GXSprite::initWithFile(const char* file, bool premultipliedAlpha) {
    _spriteLoaded = true;
    _spriteFileName = file ? file : "";
    // Makes the answer of an earlier background load out of date, so that it cannot replace this
    // picture.
    ++_loadGeneration;
    // Stays in scope until the return, so it covers the decoding done by the engine call below.
    StraightAlpha straight(!premultipliedAlpha);
    return Sprite::initWithFile(_spriteFileName);
}

bool GXSprite::initWithFile(const char* file, const Rect& rect, bool premultipliedAlpha) {
    _spriteLoaded = true;
    _spriteFileName = file ? file : "";
    ++_loadGeneration;
    StraightAlpha straight(!premultipliedAlpha);
    return Sprite::initWithFile(_spriteFileName, rect);
}

bool GXSprite::initWithSpriteFrameName(const char* name) {
    _spriteFileName = name ? name : "";
    return Sprite::initWithSpriteFrameName(_spriteFileName);
}

bool GXSprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!Sprite::initWithSpriteFrame(frame)) return false;
    _spriteLoaded = true;
    _fromSpriteFrame = true;
    return true;
}

void GXSprite::loadLazySpriteTexture() {
    // The engine's method is called by its qualified name because the override in this class would
    // overwrite the file name and mark the picture as loaded. The kept name is what a later load
    // starts from.
    Sprite::initWithFile(kPlaceholder);
    _spriteLoaded = false;
}

// ---- Loading ----

void GXSprite::loadSpriteTexture(bool async) {
    if (_spriteLoaded) return;
    // Set at once, so that a second call while the picture is on its way starts no second load.
    _spriteLoaded = true;
    // If one load takes generation 5 and a newer one takes 6, the answer to the first compares 5
    // with 6 and is dropped, whichever of them arrives last.
    const uint64_t generation = ++_loadGeneration;
    if (_fromSpriteFrame) {
        const Look look = Look::of(*this);
        initWithSpriteFrameName(_spriteFileName.c_str());
        look.applyTo(*this);
    } else if (async) {
        RefPtr<GXSprite> self(this);  // the sprite lives until one of the answers has come
        TextureCache::instance().addImageAsync(
            _spriteFileName,
            [self, generation](Texture* texture) {
                // A newer load or an unload has come since: its picture stays.
                if (generation == self->_loadGeneration) self->asyncLoadCallback(texture, true);
            },
            [self] { self->asyncLoadFailCallback(); });
    } else {
        // The synchronous path shares the callback, so a null texture leaves the present picture
        // in place here too.
        asyncLoadCallback(TextureCache::instance().addImage(_spriteFileName), false);
    }
}

void GXSprite::asyncLoadCallback(Texture* texture, bool) {
    if (!texture) return;
    // The look is read now and not when the load began, so a colour or flip changed during a
    // background load is kept.
    const Look look = Look::of(*this);
    initWithTexture(texture);
    look.applyTo(*this);
}

void GXSprite::asyncLoadFailCallback() {}

void GXSprite::loadSpriteTexture(const char* file, bool async, bool premultipliedAlpha) {
    _spriteFileName = file ? file : "";
    // Without this the load below would return at once on a sprite that already has a picture.
    _spriteLoaded = false;
    // An asynchronous load always decodes premultiplied.
    StraightAlpha straight(!async && !premultipliedAlpha);
    loadSpriteTexture(async);
}

void GXSprite::unloadSpriteTexture() {
    if (!_spriteLoaded) return;
    // A background load still on its way now holds an old generation, so its picture cannot appear
    // after the unload.
    ++_loadGeneration;
    // The anchor is saved because setting up the placeholder initialises the sprite again. The
    // file name is left alone, so loadSpriteTexture() can bring the picture back.
    const Vec2 anchor = getAnchorPoint();
    loadLazySpriteTexture();
    setAnchorPoint(anchor);
}

void GXSprite::loadSpriteTextureAddSuffix(const char* suffix, const char* extra, bool async) {
    if (!suffix) return;
    const std::string more = extra ? extra : "";
    // In this form `extra` is the complete name of the file to show, and an empty one leaves the
    // picture as it is.
    if (isNamedFile(suffix)) {
        if (!more.empty()) loadSpriteTexture(more.c_str(), async, true);
        return;
    }
    if (_spriteFileName.empty()) return;
    const std::string name = GXUtils::addFileSuffix(_spriteFileName, suffix, more);
    // An unchanged name starts no load, which also spares the present picture a needless reload.
    if (name != _spriteFileName) loadSpriteTexture(name.c_str(), async, true);
}

void GXSprite::loadSpriteTextureRemoveSuffix(const char* suffix, bool async) {
    if (!suffix) return;
    if (isNamedFile(suffix)) {
        // Without a normal file there is nothing to go back to.
        if (!getNormalFileName().empty()) loadSpriteTexture(getNormalFileName().c_str(), async, true);
        return;
    }
    if (_spriteFileName.empty()) return;
    const std::string name = GXUtils::removeFileSuffix(_spriteFileName, suffix);
    if (name != _spriteFileName) loadSpriteTexture(name.c_str(), async, true);
}

// ---- Geometry, enabled, clone ----

Size GXSprite::getContentScaleSize() {
    // Both axes take the x scale: callers measure uniformly scaled sprites by it.
    return Size(getContentSize().width * getScaleX(), getContentSize().height * getScaleX());
}

Rect GXSprite::getContentRectInNode() { return Rect(Vec2(), getContentSize()); }

Rect GXSprite::getContentRectInWorld() { return getNodeToWorldTransform().apply(getContentRectInNode()); }

void GXSprite::setEnabled(bool enabled, bool recursive) {
    GXBase::setEnabled(enabled, recursive);
    // Without a disabled suffix, only the state kept by the base changes and the picture stays.
    if (!disabledSuffix()) return;
    if (enabled)
        loadSpriteTextureRemoveSuffix(disabledSuffix()->c_str(), false);
    else
        loadSpriteTextureAddSuffix(disabledSuffix()->c_str(), disabledFileName().c_str(), false);
}

// Expects a copy that already has its texture: the name and loading flags are copied as plain
// values and no load is started. Children are cloned after the sprite's own properties, those of
// the background node first.
void GXSprite::cloneInto(GXSprite* copy, bool withTouch, bool clonePlainChildren) {
    copy->_spriteFileName = _spriteFileName;
    copy->_fromSpriteFrame = _fromSpriteFrame;
    copy->_spriteLoaded = _spriteLoaded;
    copyProperties(this, copy, withTouch);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    copy->Sprite::setBlendFunc(getBlendFunc());
    copy->setFlippedX(isFlippedX());
    copy->setFlippedY(isFlippedY());
    if (_protected.exists())
        cloneSubNodes(this, _protected.peek(), copy->getProtectedNode(), withTouch, clonePlainChildren);
    cloneSubNodes(this, this, copy, withTouch, clonePlainChildren);
}

GXBase* GXSprite::clone(bool withTouch, bool clonePlainChildren) {
    GXSprite* copy = create();
    // The source's own part of its texture: a picture from a sheet is cloned as that picture, not as the whole sheet.
    if (getTexture()) copy->initWithTexture(getTexture(), getTextureRect(), isTextureRectRotated());
    cloneInto(copy, withTouch, clonePlainChildren);
    return copy;
}

// ---- The protected node and life in the scene ----

Node* GXSprite::getProtectedNode() { return _protected.getFor(*this); }

// The interaction part comes first and the background node last, both here and in onExit().
void GXSprite::onEnter() {
    doOnEnter();
    Sprite::onEnter();
    _protected.onEnter();
}

void GXSprite::onEnterTransitionDidFinish() {
    Sprite::onEnterTransitionDidFinish();
    _protected.onEnterTransitionDidFinish();
}

void GXSprite::onExitTransitionDidStart() {
    Sprite::onExitTransitionDidStart();
    _protected.onExitTransitionDidStart();
}

void GXSprite::onExit() {
    doOnExit();
    Sprite::onExit();
    _protected.onExit();
}

void GXSprite::cleanup() {
    Sprite::cleanup();
    _protected.cleanup();
}

void GXSprite::visit(Renderer& renderer, const Affine& parentTransform, uint32_t flags) {
    // Without a background the engine's own visit is enough. With one, the steps are done here so
    // that the background can be placed over the sprite's picture and the negative-z children, but
    // under the other children.
    if (!_protected.exists()) {
        Sprite::visit(renderer, parentTransform, flags);
        return;
    }
    if (!prepareVisit(parentTransform, flags)) return;
    visitChildren(renderer, flags, [&] {
        draw(renderer, worldTransform(), flags);
        _protected.visit(renderer, worldTransform(), flags);
    });
}

// The background is drawn as part of the sprite itself: it shows the sprite's own opacity and colour whether or
// not the children take them.
void GXSprite::updateDisplayedOpacity(uint8_t parentOpacity) {
    Sprite::updateDisplayedOpacity(parentOpacity);
    // The engine call above has to come first, because the value read here is the one it has just
    // worked out.
    _protected.updateDisplayedOpacity(getDisplayedOpacity());
}

void GXSprite::updateDisplayedColor(Color3 parentColor) {
    Sprite::updateDisplayedColor(parentColor);
    _protected.updateDisplayedColor(getDisplayedColor());
}

void GXSprite::setCascadeOpacityEnabled(bool cascade) {
    Sprite::setCascadeOpacityEnabled(cascade);
    if (!cascade) _protected.updateDisplayedOpacity(255);
}

void GXSprite::setCascadeColorEnabled(bool cascade) {
    Sprite::setCascadeColorEnabled(cascade);
    if (!cascade) _protected.updateDisplayedColor(kWhite);
}

void GXSprite::setCameraMask(unsigned mask, bool applyChildren) {
    Sprite::setCameraMask(mask, applyChildren);
    _protected.setCameraMask(mask, applyChildren);
}

}  // namespace marevo

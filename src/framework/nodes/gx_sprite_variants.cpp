/*
 * Builds four sprite kinds: one that shows its picture through a nine-slice child, one that plays
 * numbered files as frames, one whose texture wraps, and one that brackets its drawing with
 * changes of the blend equation. In the image view a load runs through showPicture, which replaces
 * the child, and then loadTextureAfter, which records the file name and settles the size. Changes
 * of size or stretching end in refresh, which fits the child to the view. The animation is set up
 * by initAni before playAni has frames to show, and a tag on the running action lets stopAni find
 * it.
 */
#include "framework/nodes/gx_sprite_variants.h"

#include "engine/actions/composite_actions.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite_frame.h"

#include <fmt/core.h>

#include <vector>

namespace marevo {

using StraightAlpha = TextureCache::StraightAlpha;

// ---- Image view ----

GXSpriteImageView* GXSpriteImageView::create() { return makeInit<GXSpriteImageView>(); }

// Null when the picture cannot be shown, so the caller must check the result.
GXSpriteImageView* GXSpriteImageView::create(const char* file, bool premultipliedAlpha) {
    auto* view = make<GXSpriteImageView>();
    return view->initWithFile(file, premultipliedAlpha) ? view : nullptr;
}

bool GXSpriteImageView::init() {
    if (!GXSprite::init()) return false;
    // A picture that is already in place stays, so a second init adds no second child.
    if (!_nineSlice) {
        _nineSlice = NineSliceSprite::create();
        _nineSlice->setAnchorPoint(Vec2());
        getProtectedNode()->addChild(_nineSlice);
    }
    return true;
}

bool GXSpriteImageView::showPicture(const std::string& file, const Rect* rect, bool premultipliedAlpha) {
    NineSliceSprite* picture = nullptr;
    {
        // This object lives to the end of the block, so its effect spans the creation of this
        // picture and nothing after it.
        StraightAlpha straight(!premultipliedAlpha);
        if (rect) {
            if (Sprite* sprite = Sprite::create(file, *rect))
                picture = NineSliceSprite::createWithSprite(sprite, _capInsets);
        } else {
            picture = NineSliceSprite::create(file);
        }
    }
    // The old picture goes only once the new one exists, so a failed load leaves the view as it
    // was.
    if (!picture) return false;
    if (_nineSlice) _nineSlice->removeFromParent();
    _nineSlice = picture;
    _nineSlice->setAnchorPoint(Vec2());
    // The fresh sprite knows nothing of the view's settings, so the cap insets and the stretching
    // mode are handed over again.
    _nineSlice->setCapInsets(_capInsets);
    _nineSlice->setScale9Enabled(_scale9);
    getProtectedNode()->addChild(_nineSlice);
    return true;
}

bool GXSpriteImageView::initWithFile(const char* file, bool premultipliedAlpha) {
    // The base init is named outright, so this class's init does not run and no empty nine-slice
    // sprite is made just to be replaced.
    if (!GXSprite::init()) return false;
    if (!showPicture(file ? file : "", nullptr, premultipliedAlpha)) return false;
    loadTextureAfter(file);
    return true;
}

bool GXSpriteImageView::initWithFile(const char* file, const Rect& rect, bool premultipliedAlpha) {
    if (!GXSprite::init()) return false;
    if (!showPicture(file ? file : "", &rect, premultipliedAlpha)) return false;
    loadTextureAfter(file);
    return true;
}

// Uses _nineSlice without a check, so it may run only after showPicture has succeeded. It marks
// the sprite as loaded, which turns later loadSpriteTexture calls into no-ops.
void GXSpriteImageView::loadTextureAfter(const char* file) {
    setSpriteLoaded(true);
    _spriteFileName = file ? file : "";
    if (_keepContentSize && _keptSize.width != 0 && _keptSize.height != 0)
        setContentSize(_keptSize);
    else
        setContentSize(_nineSlice->getOriginalSize());
    _nineSlice->setColor(kWhite);
    _nineSlice->setOpacity(255);
}

void GXSpriteImageView::loadLazySpriteTexture() {
    // Lazy even without the placeholder's picture, so that a later load still brings the real one.
    if (showPicture(kPlaceholder, nullptr, true)) setContentSize(_nineSlice->getOriginalSize());
    // With the flag off, the next loadSpriteTexture gets past its early return. _spriteFileName is
    // left alone here, so that load still knows the real file.
    setSpriteLoaded(false);
}

void GXSpriteImageView::loadSpriteTexture(bool) {
    if (isSpriteLoaded()) return;
    ++_loadGeneration;
    const std::string file = _spriteFileName;
    // On failure the sprite stays marked as not loaded, so a later call tries the file again.
    if (!showPicture(file, nullptr, true)) return;
    loadTextureAfter(file.c_str());
}

// The size is recorded even while keeping is off, so switching it on freezes the size last set.
// With 100x50 recorded and keeping on, a call with 300x300 changes nothing and merely refits the
// picture.
void GXSpriteImageView::setContentSize(const Size& size) {
    if (!_keepContentSize || _keptSize.width == 0 || _keptSize.height == 0) {
        _keptSize = size;
        GXSprite::setContentSize(size);
    }
    refresh();
}

void GXSpriteImageView::refresh() {
    if (!_nineSlice) return;
    const Size size = getContentSize();
    if (_scale9) {
        // The nine-slice sprite stretches by its content size. A scale left over from the other
        // mode would multiply that size, so it goes back to 1.
        _nineSlice->setScale(1);
        _nineSlice->setContentSize(size);
        return;
    }
    const Size picture = _nineSlice->getOriginalSize();
    _nineSlice->setContentSize(picture);
    // A whole picture is stretched by scale: 100x100 in a view of 200x50 gets 2 and 0.5. An empty
    // picture is skipped, as it would divide by zero.
    if (picture.width != 0 && picture.height != 0)
        _nineSlice->setScale(size.width / picture.width, size.height / picture.height);
}

void GXSpriteImageView::setScale9Enabled(bool enabled) {
    _scale9 = enabled;
    if (_nineSlice) _nineSlice->setScale9Enabled(enabled);
    refresh();
}

// The insets are stored as well as applied, because showPicture gives them to each later picture.
void GXSpriteImageView::setCapInsets(const Rect& insets) {
    _capInsets = insets;
    if (_nineSlice) _nineSlice->setCapInsets(insets);
}

void GXSpriteImageView::setBlendFunc(BlendFunc blend) {
    if (_nineSlice) _nineSlice->setBlendFunc(blend);
}

void GXSpriteImageView::setGrayEnabled(bool grey, bool recursive) {
    if (_nineSlice) _nineSlice->setState(grey ? NineSliceSprite::State::Grey : NineSliceSprite::State::Normal);
    GXBase::setGrayEnabled(grey, recursive);
}

GXBase* GXSpriteImageView::clone(bool withTouch, bool clonePlainChildren) {
    GXSpriteImageView* copy = create();
    copy->_keptSize = _keptSize;
    if (!_spriteFileName.empty() && isSpriteLoaded()) {
        if (copy->showPicture(_spriteFileName, nullptr, true)) copy->loadTextureAfter(_spriteFileName.c_str());
        // The base setter changes the size without refitting the picture; setScale9Enabled below
        // does that through refresh.
        copy->GXSprite::setContentSize(_keptSize);
    } else {
        // A source without a loaded, named picture hands on just its file name.
        copy->_spriteFileName = _spriteFileName;
    }
    copyProperties(this, copy, withTouch);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    // The blend function lives in the nine-slice sprite, so it is copied after showPicture, which
    // would have replaced the child that held it.
    if (_nineSlice) copy->setBlendFunc(_nineSlice->getBlendFunc());
    copy->_keepContentSize = _keepContentSize;
    copy->setCapInsets(_capInsets);
    copy->setScale9Enabled(_scale9);
    cloneSubNodes(this, this, copy, withTouch, clonePlainChildren);
    return copy;
}

// ---- Frame animation ----

GXSpriteAni* GXSpriteAni::create(const char* file) {
    auto* sprite = make<GXSpriteAni>();
    return sprite->initWithFile(file, true) ? sprite : nullptr;
}

void GXSpriteAni::initAni(const char* prefix, int count, float delayPerUnit, unsigned loops, bool restoreOriginalFrame,
                          int start, int digitCount) {
    // Ends every action on the sprite, not just the tagged animation.
    stopAllActions();
    _animation.reset();
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < count; ++i) {
        // With prefix "run_", start 3 and digitCount 2, the first name is "run_03.png" and the
        // tenth "run_12.png".
        const std::string name = fmt::format("{}{:0{}d}.png", prefix ? prefix : "", start + i, digitCount);
        Texture* texture = TextureCache::instance().addImage(name);
        // A picture that does not load is left out and the frames close up, so the animation can
        // be shorter than count.
        if (!texture) continue;
        frames.push_back(SpriteFrame::create(texture, Rect(Vec2(), texture->getContentSize())));
    }
    _animation = FrameAnimation::create(frames, delayPerUnit, loops);
    if (_animation) _animation->setRestoreOriginalFrame(restoreOriginalFrame);
}

void GXSpriteAni::playAni(bool loop, bool restore, bool reverse) {
    // Stopping first keeps a single tagged animation on the sprite; it happens even when there is
    // no animation to start.
    stopAni(restore);
    if (!_animation) return;
    IntervalAction* animate = Animate::create(_animation);
    if (reverse) animate = animate->reverse();
    Action* action = loop ? static_cast<Action*>(RepeatForever::create(animate)) : animate;
    // The tag goes on the outermost action, since that is the one that runs and that stopAni looks
    // for.
    action->setTag(kAnimationTag);
    runAction(action);
}

void GXSpriteAni::playAni(Action* action, bool restore) {
    stopAni(restore);
    if (!action) return;
    action->setTag(kAnimationTag);
    runAction(action);
}

void GXSpriteAni::stopAni(bool restore) {
    stopActionByTag(kAnimationTag);
    if (restore) restoreToOriginalFrame();
}

// Loads the sprite again from its recorded file name, which also undoes whatever frame the
// animation left showing.
void GXSpriteAni::restoreToOriginalFrame() { initWithFile(_spriteFileName.c_str(), true); }

// ---- Tile ----

GXSpriteTile* GXSpriteTile::create(const char* file, const Rect& rect) {
    auto* sprite = make<GXSpriteTile>();
    if (!sprite->initWithFile(file, rect, true)) return nullptr;
    // Wrapping lets a rectangle reach past the picture: 256 wide over a picture 64 wide shows it
    // four times. The setting belongs to the texture, so other sprites on the same texture object
    // get it too.
    sprite->getTexture()->setTexParameters(GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT);
    return sprite;
}

// ---- Blend equation ----

GXSpriteBlendEquation* GXSpriteBlendEquation::create(const char* file) {
    auto* sprite = make<GXSpriteBlendEquation>();
    // Without its picture it is still there, empty, so that a scene can go on setting it up.
    if (!sprite->initWithFile(file, true)) sprite->init();
    return sprite;
}

void GXSpriteBlendEquation::visit(Renderer& renderer, const Affine& parentTransform, uint32_t flags) {
    // The commands run later, when the renderer reaches them. They hold a copy of the mode, so a
    // change after this visit does not split the pair, and they do not need the sprite itself.
    const int mode = _mode;
    renderer.addCustom(
        getGlobalZOrder(),
        [mode] {
            if (mode == kSubtract) glBlendEquation(GL_FUNC_SUBTRACT);
            if (mode == kReverseSubtract) glBlendEquation(GL_FUNC_REVERSE_SUBTRACT);
        },
        CustomScope::Opens);
    GXSprite::visit(renderer, parentTransform, flags);
    renderer.addCustom(
        getGlobalZOrder(),
        [mode] {
            // In add mode neither command touches OpenGL; otherwise the equation must go back, or
            // everything drawn later would be subtracted too.
            if (mode != kAdd) glBlendEquation(GL_FUNC_ADD);
        },
        CustomScope::Closes);
}

}  // namespace marevo

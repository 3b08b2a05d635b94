// The framework sprite's variants: the stretchable image view, the frame animation, the repeated tile and the
// sprite drawn with another blend equation.
#pragma once

#include "engine/actions/animate.h"
#include "engine/scene/nine_slice.h"
#include "framework/nodes/gx_sprite.h"

namespace marevo {

/// A picture that can be stretched to any size, whole or as a nine-slice image; the base of the button. The
/// picture is a nine-slice sprite in the protected node; the view itself only has the size.
class GXSpriteImageView : public GXSprite {
public:
    static GXSpriteImageView* create();
    static GXSpriteImageView* create(const char* file, bool premultipliedAlpha = true);
    bool init() override;

    bool initWithFile(const char* file, bool premultipliedAlpha) override;
    bool initWithFile(const char* file, const Rect& rect, bool premultipliedAlpha) override;
    /// The view takes the picture's size, unless it keeps a size of its own.
    virtual void loadTextureAfter(const char* file);
    void loadLazySpriteTexture() override;
    /// Always at once.
    void loadSpriteTexture(bool async) override;
    using GXSprite::loadSpriteTexture;
    void asyncLoadCallback(Texture*, bool) override {}

    void setContentSize(const Size& size) override;
    /// On: the first size set stays through later pictures.
    void keepContentSize(bool keep) { _keepContentSize = keep; }
    bool isKeepContentSize() const { return _keepContentSize; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9; }
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return _capInsets; }
    void setBlendFunc(BlendFunc blend);
    NineSliceSprite* getNineSlice() const { return _nineSlice; }

    void setGrayEnabled(bool grey, bool recursive) override;
    GXBase* clone(bool withTouch, bool clonePlainChildren) override;

private:
    /// A fresh nine-slice sprite on `file` (and `rect`) in the protected node; false when the file cannot be read.
    bool showPicture(const std::string& file, const Rect* rect, bool premultipliedAlpha);
    void refresh();

    NineSliceSprite* _nineSlice = nullptr;  // a child of the protected node
    bool _scale9 = false;
    Rect _capInsets;
    bool _keepContentSize = false;
    Size _keptSize;
};

/// A sprite that plays a numbered sequence of picture files.
class GXSpriteAni : public GXSprite {
public:
    /// The tag of the playing frame animation.
    static constexpr int kAnimationTag = 1331;

    static GXSpriteAni* create(const char* file);
    /// `count` files: `prefix`, then `start + i` with at least `digitCount` digits, then ".png".
    void initAni(const char* prefix, int count, float delayPerUnit, unsigned loops, bool restoreOriginalFrame,
                 int start, int digitCount);
    void playAni(bool loop, bool restore, bool reverse);
    void playAni(Action* action, bool restore);
    void stopAni(bool restore);
    void restoreToOriginalFrame();
    FrameAnimation* getAnimation() const { return _animation.get(); }

private:
    RefPtr<FrameAnimation> _animation;
};

/// A sprite whose picture repeats over a rectangle larger than the picture.
class GXSpriteTile : public GXSprite {
public:
    static GXSpriteTile* create(const char* file, const Rect& rect);
};

/// A sprite drawn with the subtract or reverse-subtract blend equation; the add equation is back after it.
class GXSpriteBlendEquation : public GXSprite {
public:
    enum Mode { kAdd = 0, kSubtract = 1, kReverseSubtract = 2 };

    /// Never null: without its picture the sprite is empty and draws nothing.
    static GXSpriteBlendEquation* create(const char* file);
    void setBlendGlFuncAdd() { _mode = kAdd; }
    void setBlendGlFuncSubtract() { _mode = kSubtract; }
    void setBlendGlFuncReverseSutract() { _mode = kReverseSubtract; }
    int getBlendMode() const { return _mode; }

    void visit(Renderer& renderer, const Affine& parentTransform, uint32_t flags) override;

private:
    int _mode = kAdd;
};

}  // namespace marevo

// Sprites that draw their picture through an effect program: blends with a mask picture, recolouring, blurs,
// mosaic and grey.
#pragma once

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/render/program.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/nodes/gx_sprite_variants.h"

#include <string>

namespace marevo {

/// The base of the effect sprites. Each effect has a fragment program, built once per name for the whole process;
/// every sprite of an effect has its own uniform values. A mask effect reads a second picture, the mask, at the
/// same texture coordinate as its own.
class GXSpriteShader : public GXSpriteBlendEquation {
public:
    /// The effect programs by name, one for each name for the whole process. They live in the engine's program
    /// cache under a prefix of their own, so that they go with the GL context as the engine's programs do and no
    /// effect name meets a built-in one.
    class ProgramsByName {
    public:
        /// Null when no program was kept under the name.
        GLProgram* find(const std::string& name) const;
        /// Kept under `name`; an earlier program of that name is let go.
        void add(const std::string& name, GLProgram* program);
    };
    static ProgramsByName s_glProgramCache;

    /// The program of that name, or a new one of the engine's vertex program and `fragmentSource`.
    static GLProgram* addShader(const std::string& name, const std::string& fragmentSource);
    /// Null when none was added under the name.
    static GLProgram* getShader(const std::string& name);

    bool initWithTexture(Texture* texture, const Rect& rect, bool rotated = false) override;
    using Sprite::initWithTexture;
    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;

    void setMaskTexture(Texture* texture) { _mask = texture; }
    Texture* getMaskTexture() const { return _mask.get(); }

protected:
    virtual const char* getShaderFrag() const = 0;
    virtual const char* getShaderName() const = 0;
    virtual void onInit() {}
    /// Sets the effect's uniforms before each draw.
    virtual void onDrawBindParameters(ProgramState* state) { (void)state; }
    /// Reads uniform locations or sets defaults, once the program is known.
    virtual void onInitShaderEnded() {}
    virtual void onDraw(const Affine& transform, uint32_t flags);

    GLProgram* program() const { return getProgramState() ? getProgramState()->program() : nullptr; }

private:
    RefPtr<Texture> _mask;
    GLint _maskLocation = -1;
};

/// `create(file)` for each effect sprite: null when the picture cannot be loaded.
template <class T>
T* createShaderSprite(const char* file) {
    T* sprite = make<T>();
    return sprite->initWithFile(file, true) ? sprite : nullptr;
}

#define GX_SPRITE_SHADER_EFFECT(Class)                                                     \
    class Class : public GXSpriteShader {                                                  \
    public:                                                                                \
        static Class* create(const char* file) { return createShaderSprite<Class>(file); } \
                                                                                           \
    protected:                                                                             \
        const char* getShaderFrag() const override;                                        \
        const char* getShaderName() const override;                                        \
    }

/// Hue of the mask, saturation and lightness of the picture.
GX_SPRITE_SHADER_EFFECT(GXSpriteShaderHue);
/// Saturation of the mask, hue and lightness of the picture.
GX_SPRITE_SHADER_EFFECT(GXSpriteShaderSaturation);
/// Lightness of the mask, hue and saturation of the picture.
GX_SPRITE_SHADER_EFFECT(GXSpriteShaderLuminosity);
/// Hue and saturation of the mask, lightness of the picture.
GX_SPRITE_SHADER_EFFECT(GXSpriteShaderColor);
/// The product of picture and mask on all four channels.
GX_SPRITE_SHADER_EFFECT(GXSpriteShaderScreen);
/// 1 - (1 - picture)(1 - mask) on the colours.
GX_SPRITE_SHADER_EFFECT(GXSpriteShaderMultiply);
/// Darkens the dark half and lightens the light half of the picture by the mask.
GX_SPRITE_SHADER_EFFECT(GXSpriteShaderOverlay);

#undef GX_SPRITE_SHADER_EFFECT

/// Recolours the picture toward a fixed colour, keeping its shading.
class GXSpriteShaderColorHSL : public GXSpriteShader {
public:
    static GXSpriteShaderColorHSL* create(const char* file) { return createShaderSprite<GXSpriteShaderColorHSL>(file); }
    void setSaturationScale(float scale) { _saturationScale = scale; }
    void setLuminosityScale(float scale) { _lightnessScale = scale; }
    void setMaskColor(Color3 colour);

protected:
    const char* getShaderFrag() const override;
    const char* getShaderName() const override;
    void onInitShaderEnded() override;
    void onDrawBindParameters(ProgramState* state) override;

private:
    float _saturationScale = 1, _lightnessScale = 1;
    float _maskColor[3] = {0, 0, 0};
    GLint _saturationLocation = -1, _lightnessLocation = -1, _colorLocation = -1;
};

/// A weighted average over a square of samples around each pixel.
class GXSpriteShaderBlur : public GXSpriteShader {
public:
    static GXSpriteShaderBlur* create(const char* file) { return createShaderSprite<GXSpriteShaderBlur>(file); }
    static GLProgram* getShader();
    /// Pixels; 0 or less is ignored.
    void setBlurRadius(float radius);
    float getBlurRadius() const { return _radius; }
    /// Samples from the centre to the radius; 1 or less is ignored.
    void setBlurSampleNum(float count);
    float getBlurSampleNum() const { return _samples; }

protected:
    const char* getShaderFrag() const override;
    const char* getShaderName() const override;
    void onInitShaderEnded() override;
    void onDrawBindParameters(ProgramState* state) override;

private:
    float _radius = 5, _samples = 3;
};

/// A fixed 5 x 5 tent blur.
class GXSpriteShaderBlurQuick : public GXSpriteShader {
public:
    static GXSpriteShaderBlurQuick* create(const char* file) {
        return createShaderSprite<GXSpriteShaderBlurQuick>(file);
    }
    static GLProgram* getShader();

protected:
    const char* getShaderFrag() const override;
    const char* getShaderName() const override;
    void onDrawBindParameters(ProgramState* state) override;
};

/// Squares of one averaged colour.
class GXSpriteShaderMosaic : public GXSpriteShader {
public:
    static GXSpriteShaderMosaic* create(const char* file) { return createShaderSprite<GXSpriteShaderMosaic>(file); }
    static GLProgram* getShader();
    /// The square's side in pixels; 0 or less is ignored.
    void setMosaic(float size);
    float getMosaic() const { return _size; }

protected:
    const char* getShaderFrag() const override;
    const char* getShaderName() const override;
    void onInitShaderEnded() override;
    void onDrawBindParameters(ProgramState* state) override;

private:
    float _size = 12;
};

/// A sprite shown in grey, its alpha kept.
class GXSpriteShaderGray : public GXSprite {
public:
    static GXSpriteShaderGray* create(const char* file) { return createShaderSprite<GXSpriteShaderGray>(file); }
    /// The grey program, for any node.
    static GLProgram* getShader();
    bool initWithTexture(Texture* texture, const Rect& rect, bool rotated = false) override;
    using Sprite::initWithTexture;

protected:
    virtual void onInit();
};

/// The fragment programs, by effect.
extern const char* const gxshader_sprite_hue_frag;
extern const char* const gxshader_sprite_saturation_frag;
extern const char* const gxshader_sprite_luminosity_frag;
extern const char* const gxshader_sprite_color_frag;
extern const char* const gxshader_sprite_screen_frag;
extern const char* const gxshader_sprite_multiply_frag;
extern const char* const gxshader_sprite_overlay_frag;
extern const char* const gxshader_sprite_color_hsl_frag;
extern const char* const gxshader_sprite_gray_frag;
extern const char* const gxshader_sprite_blur_frag;
extern const char* const gxshader_sprite_blurquick_frag;
extern const char* const gxshader_sprite_mosaic_frag;

}  // namespace marevo

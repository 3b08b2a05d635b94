// A sprite with a coloured, blurred halo that can pulse.
#pragma once

#include "engine/base/color.h"
#include "engine/render/program.h"
#include "engine/render/render_texture.h"
#include "framework/nodes/gx_sprite.h"

#include <array>
#include <string>

namespace marevo {

/// Draws its picture over a halo: the picture's shape in the glow colour, blurred by the glow range. The shape is
/// made once, into a texture twice the sprite's size so the blur has room; the blur runs every frame, its radius the
/// glow range times a pulse that swings between 0 and 1 while the glow animates (and stays 0 otherwise).
class CGlow : public GXSprite {
public:
    static constexpr const char* kBrightnessProgram = "Shader_Brightness";
    static constexpr const char* kBlurProgram = "Shader_Blur";
    static constexpr const char* kBrightnessFile = "shader/efx_brightness.fsh";
    static constexpr const char* kBlurFile = "shader/efx_blur.fsh";
    static constexpr float kDefaultRange = 4.0f;
    static constexpr float kSamples = 3.0f;

    static CGlow* create(const char* file, bool premultipliedAlpha = true);
    using GXSprite::initWithFile;
    bool initWithFile(const char* file, bool premultipliedAlpha) override;

    /// Both effect programs, read from their files into the program cache once.
    static void loadShaderAll();
    /// Adds a program under `name` unless the cache has one.
    static void loadShader(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);

    void setGlowColor(Color3 colour) { _glowColor = colour; }
    Color3 getGlowColor() const { return _glowColor; }
    void EnableGlow(bool enabled) { _glowEnabled = enabled; }
    bool isGlowEnabled() const { return _glowEnabled; }
    void setGlowRange(float range) { _glowRange = range; }
    float getGlowRange() const { return _glowRange; }
    void animate(bool on) { _animating = on; }
    float getPulse() const { return _pulse; }

    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;

    RenderTexture* getBrightnessTexture() const { return _brightness.get(); }
    RenderTexture* getBlurTexture() const { return _blur.get(); }

    /// out := matrix x (in, 1).
    static void _translateVertex(const Affine& matrix, const Vec2& in, Vec2& out) { out = matrix.apply(in); }
    /// out := 2 x in.
    static void _scaleVertex(const Vec2& in, Vec2& out) { out = in * 2.0f; }

private:
    void drawBrightness(Renderer& renderer);
    void drawBlur(Renderer& renderer);
    void _drawQuad(Renderer& renderer, const std::array<Vertex, 4>& quad, Texture* texture, ProgramState* state);

    Size _size;
    RefPtr<RenderTexture> _brightness;
    RefPtr<RenderTexture> _blur;
    RefPtr<ProgramState> _brightnessState;
    RefPtr<ProgramState> _blurState;
    GLint _resolutionLocation = -1, _blurRadiusLocation = -1, _sampleNumLocation = -1, _glowColorLocation = -1;
    Color3 _glowColor{0, 0, 0};
    bool _glowEnabled = true;
    float _glowRange = kDefaultRange;
    bool _animating = false;
    float _pulse = 0;
    int _pulseDirection = 1;
    bool _brightnessDone = false;
};

}  // namespace marevo

// The effect sprites: their programs, built once per name, and the uniforms each sets before it draws.
#include "framework/nodes/gx_sprite_shader.h"

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace marevo {
namespace {

// The prefix of the effects' programs in the engine's program cache.
constexpr const char* kCachePrefix = "GXSpriteShader:";
constexpr const char* kMaskUniform = "u_mask";
// Must differ from the unit the picture is read from, or both samplers would read the same
// texture.
constexpr int kMaskUnit = 1;
constexpr float kByteScale = 255;

// Each name is both the cache key and the name given to the program when it is built. Two effects
// under one name would share whichever program was built first.
constexpr const char* kHue = "hue";
constexpr const char* kSaturation = "saturation";
constexpr const char* kLuminosity = "luminosity";
constexpr const char* kColor = "color";
constexpr const char* kScreen = "screen";
constexpr const char* kMultiply = "multiply";
constexpr const char* kOverlay = "overlay";
constexpr const char* kColorHsl = "colorhsl";
constexpr const char* kBlur = "blur";
constexpr const char* kBlurQuick = "blurQuick";
constexpr const char* kMosaic = "mosaic";
constexpr const char* kGray = "gray";

constexpr float kDefaultBlurRadius = 5;
constexpr float kDefaultBlurSamples = 3;
constexpr float kSmallestBlurSamples = 1;
constexpr float kDefaultMosaic = 12;

// The size of one pixel in texture coordinates: a 256 x 128 texture gives {1/256, 1/128}. The
// texture must not be null.
std::vector<float> pixelStep(const Texture* texture) {
    return {1.f / static_cast<float>(texture->pixelsWide()), 1.f / static_cast<float>(texture->pixelsHigh())};
}

}  // namespace

// Holds no state itself; both its methods go straight to the engine's program cache.
GXSpriteShader::ProgramsByName GXSpriteShader::s_glProgramCache;

GLProgram* GXSpriteShader::ProgramsByName::find(const std::string& name) const {
    return ProgramCache::instance().find(kCachePrefix + name);
}

void GXSpriteShader::ProgramsByName::add(const std::string& name, GLProgram* program) {
    ProgramCache::instance().add(kCachePrefix + name, program);
}

// When the name is already cached, `fragmentSource` is ignored. A failed build caches nothing, so
// the next call tries again.
GLProgram* GXSpriteShader::addShader(const std::string& name, const std::string& fragmentSource) {
    if (GLProgram* cached = getShader(name)) return cached;
    RefPtr<GLProgram> program = GLProgram::create(GLProgram::standardVertexShader(), fragmentSource, name);
    if (!program) return nullptr;
    s_glProgramCache.add(name, program.get());
    // The local reference ends here; the pointer stays valid through the one the cache keeps.
    return program.get();
}

GLProgram* GXSpriteShader::getShader(const std::string& name) { return s_glProgramCache.find(name); }

bool GXSpriteShader::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!GXSpriteBlendEquation::initWithTexture(texture, rect, rotated)) return false;
    GLProgram* shader = addShader(getShaderName(), getShaderFrag());
    if (!shader) return false;
    _maskLocation = shader->uniformLocation(kMaskUniform);
    // The program is shared by all sprites of the effect, while the state is new for this sprite
    // and carries its own uniform values. It has to be set before `onInitShaderEnded`, whose
    // overrides reach the program through it.
    setProgramState(ProgramState::create(shader));
    onInitShaderEnded();
    onInit();
    return true;
}

void GXSpriteShader::draw(Renderer& renderer, const Affine& transform, uint32_t flags) {
    // The command runs later, when the renderer gets to it, and uses the bare `this`; the captured
    // reference keeps the sprite alive until then.
    RefPtr<GXSpriteShader> hold(this);
    // Queued ahead of the sprite's own drawing and at the same global order, so that the uniforms
    // are set before the picture is drawn with them.
    renderer.addCustom(getGlobalZOrder(), [this, hold, transform, flags] { onDraw(transform, flags); });
    GXSpriteBlendEquation::draw(renderer, transform, flags);
}

void GXSpriteShader::onDraw(const Affine&, uint32_t) {
    ProgramState* state = getProgramState();
    if (!state) return;
    // The location is -1 for effects whose program has no mask, and a mask set on such a sprite is
    // then ignored.
    if (_mask && _maskLocation != -1) state->setUniformTexture(kMaskUniform, _mask.get(), kMaskUnit);
    onDrawBindParameters(state);
}

#define GX_SPRITE_SHADER_SOURCE(Class, name, source)            \
    const char* Class::getShaderFrag() const { return source; } \
    const char* Class::getShaderName() const { return name; }

// Pairs each effect with its name and source. The static `getShader` of the blurs and the mosaic
// must pass the same pair, since either route may be the first to build the program. Grey is
// absent because its sprite does not derive from `GXSpriteShader`.
GX_SPRITE_SHADER_SOURCE(GXSpriteShaderHue, kHue, gxshader_sprite_hue_frag)
GX_SPRITE_SHADER_SOURCE(GXSpriteShaderSaturation, kSaturation, gxshader_sprite_saturation_frag)
GX_SPRITE_SHADER_SOURCE(GXSpriteShaderLuminosity, kLuminosity, gxshader_sprite_luminosity_frag)
GX_SPRITE_SHADER_SOURCE(GXSpriteShaderColor, kColor, gxshader_sprite_color_frag)
GX_SPRITE_SHADER_SOURCE(GXSpriteShaderScreen, kScreen, gxshader_sprite_screen_frag)
GX_SPRITE_SHADER_SOURCE(GXSpriteShaderMultiply, kMultiply, gxshader_sprite_multiply_frag)
GX_SPRITE_SHADER_SOURCE(GXSpriteShaderOverlay, kOverlay, gxshader_sprite_overlay_frag)
GX_SPRITE_SHADER_SOURCE(GXSpriteShaderColorHSL, kColorHsl, gxshader_sprite_color_hsl_frag)
GX_SPRITE_SHADER_SOURCE(GXSpriteShaderBlur, kBlur, gxshader_sprite_blur_frag)
GX_SPRITE_SHADER_SOURCE(GXSpriteShaderBlurQuick, kBlurQuick, gxshader_sprite_blurquick_frag)
GX_SPRITE_SHADER_SOURCE(GXSpriteShaderMosaic, kMosaic, gxshader_sprite_mosaic_frag)

#undef GX_SPRITE_SHADER_SOURCE

// ---- Recolouring ----

void GXSpriteShaderColorHSL::setMaskColor(Color3 colour) {
    // Bytes become 0 to 1, so 51 becomes 0.2. Until a colour is set the mask is black, whose
    // lightness of 0 turns the whole picture black.
    _maskColor[0] = colour.r / kByteScale;
    _maskColor[1] = colour.g / kByteScale;
    _maskColor[2] = colour.b / kByteScale;
}

void GXSpriteShaderColorHSL::onInitShaderEnded() {
    _saturationLocation = program()->uniformLocation("s_scale");
    _lightnessLocation = program()->uniformLocation("l_scale");
    _colorLocation = program()->uniformLocation("c_mask");
}

void GXSpriteShaderColorHSL::onDrawBindParameters(ProgramState* state) {
    if (_saturationLocation != -1) state->setUniform("s_scale", _saturationScale);
    if (_lightnessLocation != -1) state->setUniform("l_scale", _lightnessScale);
    if (_colorLocation != -1) state->setUniform("c_mask", std::vector<float>(_maskColor, _maskColor + 3));
}

// ---- Blurs ----

GLProgram* GXSpriteShaderBlur::getShader() { return addShader(kBlur, gxshader_sprite_blur_frag); }

void GXSpriteShaderBlur::setBlurRadius(float radius) {
    if (radius > 0) _radius = radius;
}

void GXSpriteShaderBlur::setBlurSampleNum(float count) {
    // One sample would make the step as long as the radius and leave only the centre pixel, so the
    // count has to be above 1.
    if (count > kSmallestBlurSamples) _samples = count;
}

// Runs on every `initWithTexture`, so a radius or sample count set before initialisation is
// replaced by the defaults.
void GXSpriteShaderBlur::onInitShaderEnded() {
    _radius = kDefaultBlurRadius;
    _samples = kDefaultBlurSamples;
}

void GXSpriteShaderBlur::onDrawBindParameters(ProgramState* state) {
    state->setUniform("resolution", pixelStep(getTexture()));
    state->setUniform("blurRadius", _radius);
    state->setUniform("sampleNum", _samples);
    // With radius 5 and 3 samples the step is 5/3: the program reads at -10/3, -5/3, 0, 5/3 and
    // 10/3 on each axis, 25 samples in all. In general that is 2n - 1 per axis for a whole count
    // n.
    state->setUniform("sampleStep", _radius / _samples);
}

GLProgram* GXSpriteShaderBlurQuick::getShader() { return addShader(kBlurQuick, gxshader_sprite_blurquick_frag); }

void GXSpriteShaderBlurQuick::onDrawBindParameters(ProgramState* state) {
    state->setUniform("resolution", pixelStep(getTexture()));
}

// ---- Mosaic ----

GLProgram* GXSpriteShaderMosaic::getShader() { return addShader(kMosaic, gxshader_sprite_mosaic_frag); }

void GXSpriteShaderMosaic::setMosaic(float size) {
    // The cost grows with the square of the size: the default 12 reads 144 samples for each pixel
    // drawn.
    if (size > 0) _size = size;
}

void GXSpriteShaderMosaic::onInitShaderEnded() { _size = kDefaultMosaic; }

void GXSpriteShaderMosaic::onDrawBindParameters(ProgramState* state) {
    const Texture* texture = getTexture();
    // Here "resolution" is the size in pixels, not its inverse as in the blurs, because the mosaic
    // program divides by it.
    state->setUniform("resolution", std::vector<float>{static_cast<float>(texture->pixelsWide()),
                                                       static_cast<float>(texture->pixelsHigh())});
    state->setUniform("mosaic", _size);
}

// ---- Grey ----

GLProgram* GXSpriteShaderGray::getShader() { return GXSpriteShader::addShader(kGray, gxshader_sprite_gray_frag); }

bool GXSpriteShaderGray::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!GXSprite::initWithTexture(texture, rect, rotated)) return false;
    // Called only once the texture is in place; a subclass can override the hook to start in
    // another state.
    onInit();
    return true;
}

void GXSpriteShaderGray::onInit() { setGrayEnabled(true, true); }

}  // namespace marevo

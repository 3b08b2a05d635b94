/*
 * Renders the picture's shape into one offscreen texture, blurs that into a second one and shows
 * the result beneath the sprite. initWithFile has to succeed first, since it makes the textures,
 * program states and uniform locations that both passes use. Each glowing draw runs the blur pass,
 * and the first one runs the shape pass before it. update only moves the pulse, which drawBlur
 * multiplies into the radius. The programs are shared through the cache by name, while each sprite
 * has program states of its own.
 */
#include "restaurant/effects/c_glow.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/render/texture.h"

namespace marevo {
namespace {

constexpr float kByte = 255.0f;
constexpr float kHalf = 0.5f;
constexpr int kTwice = 2;

// A quad over a whole render texture, whose rows GL keeps bottom up.
void setWholeTextureCoords(std::array<Vertex, 4>& quad) {
    quad[0].texCoord = {0, 0};
    quad[1].texCoord = {1, 0};
    quad[2].texCoord = {0, 1};
    quad[3].texCoord = {1, 1};
}

}  // namespace

CGlow* CGlow::create(const char* file, bool premultipliedAlpha) {
    CGlow* glow = make<CGlow>();
    return glow->initWithFile(file, premultipliedAlpha) ? glow : nullptr;
}

bool CGlow::initWithFile(const char* file, bool premultipliedAlpha) {
    if (!GXSprite::initWithFile(file, premultipliedAlpha)) return false;
    _size = getContentSize();
    // Twice the size leaves a margin of half the picture on each side: a 100 x 60 picture gets 200
    // x 120 textures. At 16 bits a pixel each takes about 48,000 bytes.
    const int width = static_cast<int>(_size.width) * kTwice, height = static_cast<int>(_size.height) * kTwice;
    _brightness = RenderTexture::create(width, height, PixelFormat::RGBA4444);
    _blur = RenderTexture::create(width, height, PixelFormat::RGBA4444);
    if (!_brightness || !_blur) return false;

    loadShaderAll();
    GLProgram* brightness = ProgramCache::instance().find(kBrightnessProgram);
    GLProgram* blur = ProgramCache::instance().find(kBlurProgram);
    if (!brightness || !blur) return false;
    _brightnessState = ProgramState::create(brightness);
    _blurState = ProgramState::create(blur);
    // A location is -1 when the linked program has no active uniform of that name; the passes test
    // for it and skip the uniform.
    _glowColorLocation = brightness->uniformLocation("glowcolor");
    _resolutionLocation = blur->uniformLocation("resolution");
    _blurRadiusLocation = blur->uniformLocation("blurRadius");
    _sampleNumLocation = blur->uniformLocation("sampleNum");

    scheduleUpdate();
    _brightness->getSprite()->setBlendFunc(kBlendStraight);
    _blur->getSprite()->setBlendFunc(kBlendStraight);
    // The blur sprite is not a child, so its place is set here in the sprite's own space: its
    // middle on the picture's middle.
    _blur->getSprite()->setPosition(Vec2(_size.width * kHalf, _size.height * kHalf));
    return true;
}

void CGlow::loadShaderAll() {
    const char* vertex = GLProgram::standardVertexShader();
    std::optional<std::string> brightness = Files::instance().readRequired(kBrightnessFile);
    std::optional<std::string> blur = Files::instance().readRequired(kBlurFile);
    // A source that could not be read leaves its program out of the cache, and initWithFile then
    // fails when it looks the name up.
    if (brightness) loadShader(kBrightnessProgram, vertex, *brightness);
    if (blur) loadShader(kBlurProgram, vertex, *blur);
}

void CGlow::loadShader(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource) {
    if (ProgramCache::instance().find(name)) return;
    // The engine binds the attributes position 0, colour 1 and texture coordinate 2 when it links.
    RefPtr<GLProgram> program = GLProgram::create(vertexSource, fragmentSource, name);
    if (program) ProgramCache::instance().add(name, program.get());
}

void CGlow::update(float dt) {
    if (!_animating) return;
    // The ends are tested after the step, so the pulse may pass 0 or 1 by one step before it
    // turns. Stopping the animation freezes the pulse where it is.
    _pulse += static_cast<float>(_pulseDirection) * dt;
    if (_pulse > 1) _pulseDirection = -1;
    if (_pulse < 0) _pulseDirection = 1;
}

void CGlow::draw(Renderer& renderer, const Affine& transform, uint32_t flags) {
    if (_glowEnabled && _texture) {
        if (!_brightnessDone) drawBrightness(renderer);
        drawBlur(renderer);
        // The halo goes first so that the picture covers its middle. The dirty flag makes the blur
        // sprite take up the transform passed here, as no parent passes it one.
        _blur->getSprite()->visit(renderer, transform, flags | kTransformDirty);
    }
    GXSprite::draw(renderer, transform, flags);
}

// The picture's shape in the glow colour, once, in the middle of a texture twice its size.
void CGlow::drawBrightness(Renderer& renderer) {
    _brightness->setGlobalZOrder(getGlobalZOrder());
    // The empty area gets the glow colour at zero alpha, not black, so that samples mixed across
    // the shape's edge keep their hue.
    _brightness->beginWithClear(_glowColor.r / kByte, _glowColor.g / kByte, _glowColor.b / kByte, 0);
    std::array<Vertex, 4> quad = localQuad();
    const Affine moved = Affine::translation(Vec2(_size.width * kHalf, _size.height * kHalf));
    for (Vertex& v : quad) _translateVertex(moved, v.position, v.position);
    if (_glowColorLocation != -1) {
        _brightnessState->setUniform(
            "glowcolor", std::vector<float>{_glowColor.r / kByte, _glowColor.g / kByte, _glowColor.b / kByte});
    }
    _drawQuad(renderer, quad, _texture.get(), _brightnessState.get());
    _brightness->end();
    // The shape is not drawn again after this, so the glow colour has to be set before the first
    // draw with the glow on.
    _brightnessDone = true;
}

// The shape blurred by the range and the pulse, over the whole second texture.
void CGlow::drawBlur(Renderer& renderer) {
    _blur->setGlobalZOrder(getGlobalZOrder());
    _blur->beginWithClear(0, 0, 0, 0);
    std::array<Vertex, 4> quad = localQuad();
    for (Vertex& v : quad) {
        // Doubling the quad makes it cover the whole texture: a corner at (100, 60) goes to (200,
        // 120).
        _scaleVertex(v.position, v.position);
        v.color = Color4{255, 255, 255, 255};
    }
    setWholeTextureCoords(quad);
    if (_resolutionLocation != -1) _blurState->setUniform("resolution", std::vector<float>{_size.width, _size.height});
    // With the default range of 4 and a pulse of 0.5 the radius is 2.
    if (_blurRadiusLocation != -1) _blurState->setUniform("blurRadius", _glowRange * _pulse);
    if (_sampleNumLocation != -1) _blurState->setUniform("sampleNum", kSamples);
    Texture* shape = _brightness->getTexture();
    shape->setAntiAliasTexParameters();
    _drawQuad(renderer, quad, shape, _blurState.get());
    _blur->end();
    _blur->getTexture()->setAntiAliasTexParameters();
}

void CGlow::_drawQuad(Renderer& renderer, const std::array<Vertex, 4>& quad, Texture* texture, ProgramState* state) {
    // With blending off the quad's output replaces the cleared pixels, alpha included.
    renderer.addQuads(getGlobalZOrder(), texture, state, kBlendDisabled, quad.data(), 1);
}

}  // namespace marevo

/*
 * Draws sprites through a colour-shift program and bakes such drawings into textures that plain
 * sprites can show. A ColorAdjustableSpr needs initGLProgram before its setters, because they
 * write straight into the program state; both create functions see to that. The generator's
 * overloads end in createSprbyHS, which draws a temporary shifted sprite into a render texture and
 * wraps that texture in a new sprite. The keyed overloads look in the map first and bake only on a
 * miss.
 */
#include "restaurant/effects/color_adjustable_spr.h"

#include "engine/io/files.h"
#include "engine/render/program.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"

namespace marevo {
namespace {

// Null from constant initialisation, before any constructor runs. A static initialiser in another
// source file may therefore still get null from getInstance.
HSLSprGenerator* gGenerator = nullptr;
// Made when the library is loaded, gone at exit.
HSLSprGenerator gTheGenerator;

}  // namespace

ColorAdjustableSpr* ColorAdjustableSpr::create(const char* file, bool premultipliedAlpha) {
    ColorAdjustableSpr* sprite = make<ColorAdjustableSpr>();
    if (!sprite->initWithFile(file, premultipliedAlpha) || !sprite->initGLProgram()) return nullptr;
    return sprite;
}

ColorAdjustableSpr* ColorAdjustableSpr::createWithTexture(Texture* texture) {
    ColorAdjustableSpr* sprite = make<ColorAdjustableSpr>();
    if (!texture || !sprite->initWithTexture(texture) || !sprite->initGLProgram()) return nullptr;
    return sprite;
}

bool ColorAdjustableSpr::initGLProgram() {
    GLProgram* program = ProgramCache::instance().find(kProgramFile);
    if (!program) {
        std::optional<std::string> source = Files::instance().readRequired(kProgramFile);
        if (!source) return false;
        RefPtr<GLProgram> made = GLProgram::create(GLProgram::standardVertexShader(), *source, kProgramFile);
        if (!made) return false;
        // The cache's own reference has to keep the program alive, since `made` lets go at the end
        // of this block while `program` is used below.
        ProgramCache::instance().add(kProgramFile, made.get());
        program = made.get();
    }
    setProgramState(ProgramState::create(program));
    // Writes the zeros into the new state's uniforms too, so that the sprite starts with no shift.
    setHue(0);
    setSat(0);
    setL(0);
    return true;
}

void ColorAdjustableSpr::setHue(float hue) {
    _hue = hue;
    getProgramState()->setUniform("uH", hue);
}

void ColorAdjustableSpr::setSat(float saturation) {
    _saturation = saturation;
    getProgramState()->setUniform("uS", saturation);
}

void ColorAdjustableSpr::setL(float lightness) {
    _lightness = lightness;
    getProgramState()->setUniform("uL", lightness);
}

HSLSprGenerator::HSLSprGenerator() { gGenerator = this; }

HSLSprGenerator::~HSLSprGenerator() {
    // The last generator made is the registered one. The test keeps the end of an earlier
    // generator from clearing a later one's registration.
    if (gGenerator == this) gGenerator = nullptr;
}

HSLSprGenerator* HSLSprGenerator::getInstance() { return gGenerator; }

GXSprite* HSLSprGenerator::createSprbyHS(GXSprite* source, float h, float s, float l) {
    if (!source || !source->getTexture()) return nullptr;
    const Size size = source->getContentSize();
    // Fractions of a point are cut off: a width of 100.5 gives a target 100 wide.
    RefPtr<RenderTexture> target = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    RefPtr<ColorAdjustableSpr> shifted = ColorAdjustableSpr::createWithTexture(source->getTexture());
    if (!target || !shifted) return nullptr;
    // The source may show just part of a shared texture, perhaps stored turned, so the same
    // rectangle and rotation are taken over.
    shifted->setTextureRect(source->getTextureRect(), source->isTextureRectRotated());
    shifted->setBlendFunc(kBlendDisabled);
    // Puts the lower left corner, not the anchor, at the origin, so that the picture fills the
    // target.
    shifted->setIgnoreAnchorPointForPosition(true);
    shifted->setHue(h);
    shifted->setSat(s);
    shifted->setL(l);

    Renderer& renderer = Director::instance().getRenderer();
    target->beginWithClear(0, 0, 0, 0);
    shifted->visitAlone(renderer);
    target->end();
    target->getTexture()->setAntiAliasTexParameters();
    // The opacity then scales the colour too, as the copy's colours carry their alpha.
    target->getTexture()->setPremultipliedAlpha(true);
    // Runs the queued drawing now, while `target` and `shifted` are still held; both references
    // end when this function returns.
    renderer.render();

    // The texture keeps GL's bottom-up rows: the copy shows it flipped, as the render texture's own sprite does.
    GXSprite* result = GXSprite::createWithTexture(target->getTexture());
    if (!result) return nullptr;
    result->setFlippedY(true);
    // Of the source's placement only the scale is carried over; position, rotation and opacity are
    // left to the caller.
    result->setScaleX(source->getScaleX());
    result->setScaleY(source->getScaleY());
    result->setBlendFunc(kBlendPremultiplied);
    return result;
}

GXSprite* HSLSprGenerator::generateSprbyHS(const char* file, float h, float s, float l) {
    // A file that cannot be loaded gives a null source, which createSprbyHS answers with null.
    return createSprbyHS(GXSprite::create(file, true), h, s, l);
}

GXSprite* HSLSprGenerator::generateSprbyHS(GXSprite* source, float h, float s, float l) {
    return createSprbyHS(source, h, s, l);
}

GXSprite* HSLSprGenerator::generateSprbyHSInMap(GXSprite* source, const std::string& key, float h, float s, float l) {
    // The key alone decides: a second call with other shifts gets the first sprite unchanged. It
    // is the same node too, so it can hang under one parent at a time.
    if (GXSprite* kept = getGeneratedSprByKey(key)) return kept;
    GXSprite* made = createSprbyHS(source, h, s, l);
    // A failed bake is not kept, so the next call with this key tries again.
    if (made) _kept[key] = made;
    return made;
}

GXSprite* HSLSprGenerator::generateSprbyHSInMap(const char* file, const std::string& key, float h, float s, float l) {
    // Looked up here as well so that a kept key does not load the file.
    if (GXSprite* kept = getGeneratedSprByKey(key)) return kept;
    return generateSprbyHSInMap(GXSprite::create(file, true), key, h, s, l);
}

GXSprite* HSLSprGenerator::getGeneratedSprByKey(const std::string& key) const {
    auto found = _kept.find(key);
    return found == _kept.end() ? nullptr : found->second.get();
}

}  // namespace marevo

// The pen's stamps and their look: colour, opacity, rotation, size, blending, and the colour lists.
#include "framework/canvas/gx_pen.h"

#include "engine/render/program.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "framework/canvas/gx_canvas.h"
#include "framework/utils/gx_utils.h"

#include <algorithm>
#include <cstdlib>

namespace marevo {
namespace {

constexpr int kByteValues = 256;
constexpr int kByteMask = 0xff;

// The % operator keeps the sign of the index, so -1 with a count of 5 gives -1 and is moved up to
// 4. A count of 0 answers 0, which is no valid index into an empty list: callers must check for
// that themselves.
int wrapIndex(int index, int count) {
    if (count <= 0) return 0;
    const int wrapped = index % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

}  // namespace

// ---- GXPenSprite ----

GXPenSprite* GXPenSprite::create(const std::string& file) {
    auto* sprite = make<GXPenSprite>();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

GXPenSprite* GXPenSprite::createWithTexture(Texture* texture) {
    auto* sprite = make<GXPenSprite>();
    return sprite->initWithTexture(texture) ? sprite : nullptr;
}

bool GXPenSprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!Sprite::initWithTexture(texture, rect, rotated)) return false;
    if (!GXCanvas::isUseRenderQueueMode()) setProgramState(ProgramCache::instance().sharedState(kProgramTextured));
    return true;
}

void GXPenSprite::draw(Renderer& renderer, const Affine& transform, uint32_t flags) {
    if (GXCanvas::isUseRenderQueueMode()) {
        Sprite::draw(renderer, transform, flags);
        return;
    }
    if (!_texture) return;
    std::array<Vertex, 4> quad = localQuad();
    // Positions are transformed here on the CPU, so the program needs no matrix but the
    // projection.
    for (Vertex& v : quad) v.position = transform.apply(v.position);
    // The queue mode is read again at each draw, so a stamp initialised under the other mode may
    // have no state of its own; the shared one stands in.
    ProgramState* state =
        getProgramState() ? getProgramState() : ProgramCache::instance().sharedState(kProgramTextured);
    state->apply();
    GLProgram* program = state->program();
    const GLint projection = program->uniformLocation(kUniformProjection);
    // A location of -1 means the linked program does not use that uniform.
    if (projection >= 0) {
        glUniformMatrix4fv(projection, 1, GL_FALSE, renderer.currentTarget().projection.data());
    }
    const GLint sampler = program->uniformLocation(kUniformTexture);
    if (sampler >= 0) glUniform1i(sampler, 0);
    glActiveTexture(GL_TEXTURE0);
    _texture->bind();
    glEnable(GL_BLEND);
    glBlendFunc(_blend.src, _blend.dst);
    // With no buffer bound, the attribute pointers below are addresses in client memory rather
    // than offsets. They point into the local quad, which glDrawArrays reads before it returns.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(kAttributePosition);
    glEnableVertexAttribArray(kAttributeColor);
    glEnableVertexAttribArray(kAttributeTexCoord);
    const auto* base = reinterpret_cast<const uint8_t*>(quad.data());
    glVertexAttribPointer(kAttributePosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, position));
    // GL_TRUE maps the colour bytes from 0..255 to 0..1 for the shader.
    glVertexAttribPointer(kAttributeColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          base + offsetof(Vertex, color));
    glVertexAttribPointer(kAttributeTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, texCoord));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// ---- GXPen ----

GXPen* GXPen::create(const std::string& file) { return makeInit<GXPen>(file); }

bool GXPen::init(const std::string& file) {
    if (!Node::init()) return false;
    GXPenSprite* stamp = GXPenSprite::create(file);
    if (!stamp) return false;
    // _stamp only observes; the reference in _stamps keeps the sprite alive, so the first entry
    // must stay in place. The stamp is not added as a child node.
    _stamp = stamp;
    _stamps.emplace_back(stamp);
    setAnchorPoint(kAnchorMiddle);
    setIgnoreAnchorPointForPosition(false);
    _file = file;
    return true;
}

GXPen::~GXPen() = default;

// Builds the copy from the stored file name, then carries over the look. The colour list, the
// per-stamp colour and rotation modes and the line render are not carried over.
GXPen* GXPen::clone() {
    GXPen* copy = GXPen::create(_file);
    if (!copy) return nullptr;
    copy->setPenSize(getPenSize());
    // Must follow setPenSize, which sets both limits to one value. With a range of 0.5 to 1.5 and
    // a first stamp last scaled to 1.2, the copy would otherwise be fixed at 1.2.
    copy->_minSize = _minSize;
    copy->_maxSize = _maxSize;
    copy->setPenColor(getPenColor());
    copy->setPenOpacity(getPenOpacity());
    copy->setPenRotate(getPenRotation());
    copy->setPenBlendMode(getPenBlendMode());
    copy->setDrawStep(_drawStep);
    return copy;
}

// Queue mode adds further sprites to _stamps as needed, so the setters of the look go through all
// of them; otherwise stamps of one stroke would differ.
void GXPen::setPenColor(Color3 colour) {
    for (auto& stamp : _stamps) stamp->setColor(colour);
}

Color3 GXPen::getPenColor() const { return _stamp->getColor(); }

void GXPen::setPenOpacity(uint8_t opacity) {
    for (auto& stamp : _stamps) stamp->setOpacity(opacity);
}

uint8_t GXPen::getPenOpacity() const { return _stamp->getOpacity(); }

void GXPen::setPenRotate(float degrees) {
    for (auto& stamp : _stamps) stamp->setRotation(degrees);
}

float GXPen::getPenRotation() const { return _stamp->getRotation(); }

void GXPen::setPenBlendMode(BlendFunc blend) {
    for (auto& stamp : _stamps) stamp->setBlendFunc(blend);
}

BlendFunc GXPen::getPenBlendMode() const { return _stamp->getBlendFunc(); }

void GXPen::setPenEraserMode(bool on) {
    // Erasing adds nothing from the stamp and scales the target by 1 - stamp alpha: an opaque
    // stamp leaves 0, a transparent one changes nothing. Switching it off sets GL_ONE whatever
    // blending was in use before.
    setPenBlendMode(BlendFunc{static_cast<GLenum>(on ? GL_ZERO : GL_ONE), GL_ONE_MINUS_SRC_ALPHA});
}

void GXPen::setAntiAliasTexParameters() {
    if (_stamp->getTexture()) _stamp->getTexture()->setAntiAliasTexParameters();
}

void GXPen::setPenSize(float size) {
    _minSize = _maxSize = size;
    for (auto& stamp : _stamps) stamp->setScale(size);
}

float GXPen::getPenSize() const { return _stamp->getScale(); }

// Differing limits take effect at the next stamp, as _visitSprite picks a scale for each. It
// leaves the scale alone when they are equal, so that case must set it here or the stamps would
// keep their last random size.
void GXPen::setRandomPenSize(float minimum, float maximum) {
    _minSize = minimum;
    _maxSize = maximum;
    if (minimum == maximum) setPenSize(minimum);
}

float GXPen::getPenTextureSize() const {
    const Size size = _stamp->getContentSize();
    return std::max(size.width, size.height) * _stamp->getScale();
}

void GXPen::setDrawStep(int step) {
    // _drawLine advances by this step, so a step of 0 would keep its loop from ending.
    if (step > 0) _drawStep = step;
}

// While this is on, _visitSprite ignores the automatic rotation.
void GXPen::setRandomPenRotate(bool on, int range) {
    _randomRotate = on;
    _randomRotateRange = range;
}

void GXPen::setPenColorArray(const std::vector<Color3>& colours) {
    _colors = colours;
    // A shorter list must not leave the gradient pointing past its end.
    _smoothIndex = wrapIndex(_smoothIndex, static_cast<int>(_colors.size()));
}

void GXPen::setSmoothPenColorEveryPoint(bool on, int steps) {
    _smoothColorEveryPoint = on;
    _smoothSteps = std::max(steps, 1);  // the gradient divides by it
    // Comes after _smoothSteps is set, because the random starting step is drawn from it.
    if (on) randomSmoothPenColor();
}

Color3 GXPen::getPenRandomColor() const {
    if (_colors.empty()) {
        auto byte = [] { return static_cast<uint8_t>(GXUtils::randomInt(kByteValues)); };
        const uint8_t r = byte(), g = byte(), b = byte();
        return Color3{r, g, b};
    }
    return _colors[static_cast<size_t>(GXUtils::randomInt(static_cast<long>(_colors.size())))];
}

// In gradient mode this moves only the position in the gradient; the stamps keep their colour
// until the next one drawn takes getNextSmoothPenColor.
void GXPen::randomPenColor() {
    if (_smoothColorEveryPoint) {
        randomSmoothPenColor();
    } else {
        setPenColor(getPenRandomColor());
    }
}

void GXPen::randomSmoothPenColor() {
    _smoothIndex = static_cast<int>(GXUtils::randomInt(static_cast<long>(_colors.size())));
    _smoothStep = static_cast<int>(GXUtils::randomInt(_smoothSteps));
}

// Mixes a list colour with the one after it, the last leading back to the first. Needs a list that
// is not empty, which both callers check. Going from 200 to 100 in 4 steps, step 1 gives 175.
Color3 GXPen::smoothColorAt(int index, int step) const {
    const int count = static_cast<int>(_colors.size());
    const Color3 from = _colors[static_cast<size_t>(wrapIndex(index, count))];
    const Color3 to = _colors[static_cast<size_t>(wrapIndex(index + 1, count))];
    const float t = static_cast<float>(step) / static_cast<float>(_smoothSteps);
    auto channel = [t](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(static_cast<int>(a + (b - a) * t) & kByteMask);
    };
    return Color3{channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

Color3 GXPen::getNextSmoothPenColor() {
    if (_colors.empty()) return kWhite;
    const int count = static_cast<int>(_colors.size());
    // The step runs from 0 to _smoothSteps inclusive. The last step already shows the next list
    // colour, and step 0 after the index moves on shows it once more.
    if (++_smoothStep > _smoothSteps) {
        _smoothStep = 0;
        _smoothIndex = wrapIndex(_smoothIndex + 1, count);
    }
    return smoothColorAt(_smoothIndex, _smoothStep);
}

void GXPen::setSmoothPenColor(int index, int step) {
    const int count = static_cast<int>(_colors.size());
    // Whole multiples of the step count move the index instead: index 1 and step 7 at 3 steps a
    // colour become index 3 and step 1. The index may pass the end of the list here, so it is
    // wrapped afterwards.
    if (std::abs(step) > _smoothSteps) {
        index += step / _smoothSteps;
        step %= _smoothSteps;
        if (step <= 0) step += _smoothSteps;
    }
    _smoothIndex = wrapIndex(index, count);
    _smoothStep = step;
    if (count > 0) setPenColor(smoothColorAt(_smoothIndex, _smoothStep));
}

// Saves the gradient position with the colour, since per-stamp colouring changes both. There is
// one slot: a second backup replaces the first.
void GXPen::backupPenColor() {
    _backupColor = getPenColor();
    _backupSmoothIndex = _smoothIndex;
    _backupSmoothStep = _smoothStep;
}

void GXPen::restorePenColor() {
    setPenColor(_backupColor);
    _smoothIndex = _backupSmoothIndex;
    _smoothStep = _backupSmoothStep;
}

// beginDraw and endDraw each read this pointer, so changing it between the two would end a
// different target from the one begun.
void GXPen::setDrawContinuousLineRender(RenderTexture* render) { _lineRender = render; }

// ---- GXPenDouble ----

GXPenDouble* GXPenDouble::create(const std::string& file, uint8_t opacity, const std::string& innerFile) {
    return makeInit<GXPenDouble>(file, opacity, innerFile);
}

bool GXPenDouble::init(const std::string& file, uint8_t opacity, const std::string& innerFile) {
    if (!GXPen::init(file)) return false;
    // Reaches the outer pen's stamps alone; the inner pen keeps its own opacity.
    setPenOpacity(opacity);
    _inner = GXPen::create(innerFile);
    if (!_inner) return false;
    addChild(_inner, 1);
    return true;
}

// Colour, opacity, rotation and blending have no forwarding override like those below; for the
// inner pen they are set through getInnerPen().
void GXPenDouble::setPenRender(RenderTexture* outer, RenderTexture* inner) {
    setDrawContinuousLineRender(outer);
    _inner->setDrawContinuousLineRender(inner);
}

void GXPenDouble::beginDrawContinuousLine() {
    GXPen::beginDrawContinuousLine();
    _inner->beginDrawContinuousLine();
}

void GXPenDouble::endDrawContinuousLine() {
    GXPen::endDrawContinuousLine();
    _inner->endDrawContinuousLine();
}

// The outer call begins and ends its own drawing before the inner one starts, so the two line
// renders are never open inside each other.
void GXPenDouble::drawLine(Vec2 from, Vec2 to) {
    GXPen::drawLine(from, to);
    _inner->drawLine(from, to);
}

// GXPen::drawSmoothLine needs no override: it draws through the virtual drawLine and curve
// methods, which reach both pens.
void GXPenDouble::drawBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    GXPen::drawBezier(p0, p1, p2, p3);
    _inner->drawBezier(p0, p1, p2, p3);
}

void GXPenDouble::drawQuadraticBezier(Vec2 p0, Vec2 control, Vec2 p2) {
    GXPen::drawQuadraticBezier(p0, control, p2);
    _inner->drawQuadraticBezier(p0, control, p2);
}

void GXPenDouble::setPenSize(float size) {
    GXPen::setPenSize(size);
    _inner->setPenSize(size);
}

float GXPenDouble::getPenSize() const { return GXPen::getPenSize(); }

// Each pen measures its spacing from its own last stamp, so both need the step. Both ignore a step
// of 0 or less.
void GXPenDouble::setDrawStep(int step) {
    GXPen::setDrawStep(step);
    _inner->setDrawStep(step);
}

}  // namespace marevo

// Lines in space, drawn through the camera of the 3-D sprite they belong to.
#include "framework/nodes/gx_sprite3d.h"

#include "engine/input/event_dispatcher.h"
#include "engine/render/program.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace marevo {
namespace {

// Counted in vertices: room for 256 lines before the storage has to grow.
constexpr size_t kFirstCapacity = 512;
constexpr float kByteScale = 255;
constexpr const char* kLineProgram = "line3d";
constexpr const char* kLineVertex = R"(
attribute vec3 a_position;
attribute vec4 a_color;
uniform mat4 u_mvp;
varying lowp vec4 v_color;
void main() {
    gl_Position = u_mvp * vec4(a_position, 1.0);
    v_color = a_color;
}
)";
constexpr const char* kLineFragment = R"(
precision mediump float;
varying lowp vec4 v_color;
void main() { gl_FragColor = v_color; }
)";
// The corners that each of a cube's twelve edges joins.
constexpr int kCubeEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                   {6, 7}, {7, 4}, {0, 7}, {1, 6}, {2, 5}, {3, 4}};

// Built on first use and found by name in the shared cache after that. The raw pointer outlives
// the local RefPtr only because the cache holds the program.
GLProgram* lineProgram() {
    ProgramCache& cache = ProgramCache::instance();
    if (GLProgram* program = cache.find(kLineProgram)) return program;
    RefPtr<GLProgram> program = GLProgram::create(kLineVertex, kLineFragment, kLineProgram);
    cache.add(kLineProgram, program.get());
    return program.get();
}

// The clamp comes first because casting a float outside the byte's range is undefined. The
// fraction is cut: 0.5 gives 127.5 and so 127.
uint8_t toByte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.f, 1.f) * kByteScale); }

}  // namespace

DrawNode3D* DrawNode3D::create() { return makeInit<DrawNode3D>(); }

bool DrawNode3D::init() {
    if (!Node::init()) return false;
    // Colours are stored as they are given, so for this blending they should already be multiplied
    // by their alpha.
    _blend = kBlendPremultiplied;
    makeGlObjects();
    // The listener holds a bare `this`, which is why the destructor has to remove it.
    _foreground = CustomListener::create(kEventComeToForeground, [this](CustomEvent*) { makeGlObjects(); });
    Director::instance().getEventDispatcher().addEventListenerWithFixedPriority(_foreground.get(), 1);
    return true;
}

DrawNode3D::~DrawNode3D() {
    // The listener is null if init stopped early, so it is checked first.
    if (_foreground) Director::instance().getEventDispatcher().removeEventListener(_foreground.get());
    if (_buffer) glDeleteBuffers(1, &_buffer);
}

void DrawNode3D::makeGlObjects() {
    // After the context came back the old name means nothing: a new buffer, filled at the next draw.
    _capacity = std::max(_capacity, kFirstCapacity);
    // The vertices also live in main memory, and `_count` is left alone here, so lines drawn
    // earlier survive the loss of the context.
    _vertices.resize(_capacity);
    glGenBuffers(1, &_buffer);
    _dirty = true;
}

// Makes room for `more` vertices and at least doubles the storage when it grows: a full 512 asked
// for 2 becomes 1024, asked for 2000 it becomes 2512. Vertices already stored are kept.
void DrawNode3D::ensureCapacity(size_t more) {
    if (_count + more <= _capacity) return;
    _capacity += std::max(more, _capacity);
    _vertices.resize(_capacity);
}

// Adds two vertices of one colour in main memory. GL sees them only when drawNow finds `_dirty`
// set.
void DrawNode3D::drawLine(glm::vec3 from, glm::vec3 to, glm::vec4 colour) {
    ensureCapacity(2);
    const LineVertex a{from, {toByte(colour.r), toByte(colour.g), toByte(colour.b), toByte(colour.a)}};
    LineVertex b = a;
    b.position = to;
    _vertices[_count++] = a;
    _vertices[_count++] = b;
    _dirty = true;
}

// Corners 0 to 3 go round one face and 4 to 7 round the opposite one, in reverse: corner 7 lies
// across from 0, 6 from 1, 5 from 2 and 4 from 3. In another order the lines would cross the
// faces. A cube takes 24 vertices.
void DrawNode3D::drawCube(const glm::vec3 corners[8], glm::vec4 colour) {
    for (const auto& edge : kCubeEdges) drawLine(corners[edge[0]], corners[edge[1]], colour);
}

// Only the count goes back to zero; the storage stays for the next lines.
void DrawNode3D::clear() {
    _count = 0;
    _dirty = true;
}

void DrawNode3D::draw(Renderer& renderer, const Affine& transform, uint32_t) {
    // The camera of the 3-D sprite that holds it, else the default one.
    Camera3D* camera = Camera3D::getDefaultCamera();
    // The nearest 3-D sprite above this node decides. If it has no camera the default is not used
    // instead, and nothing is drawn.
    for (Node* up = getParent(); up; up = up->getParent()) {
        if (auto* sprite = dynamic_cast<Sprite3D*>(up)) {
            camera = sprite->getDrawCamera();
            break;
        }
    }
    if (!camera || _count == 0) return;
    const glm::mat4 mvp = camera->getViewProjectionMatrix() * liftAffine(transform);
    // The command runs after this method has returned, so it holds a reference that keeps the node
    // alive until then. The matrix is fixed now, but the vertices are read when the command runs.
    RefPtr<DrawNode3D> hold(this);
    renderer.addCustom(getGlobalZOrder(), [this, hold, mvp] { drawNow(mvp); });
}

// Runs inside the renderer's queue, among the draws of others, so it reads the blend factors
// before changing them and puts them back at the end.
void DrawNode3D::drawNow(const glm::mat4& mvp) {
    GLProgram* program = lineProgram();
    if (!program || !_buffer) return;
    GLint blendSource = GL_ONE, blendDestination = GL_ONE_MINUS_SRC_ALPHA;
    glGetIntegerv(GL_BLEND_SRC_RGB, &blendSource);
    glGetIntegerv(GL_BLEND_DST_RGB, &blendDestination);
    program->use();
    glUniformMatrix4fv(program->uniformLocation("u_mvp"), 1, GL_FALSE, glm::value_ptr(mvp));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);  // an edge on a face of the model it outlines still shows
    glBlendFunc(_blend.src, _blend.dst);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    if (_dirty) {
        // The whole storage is uploaded, unused tail included, while the draw call below reads
        // just the first `_count` vertices. Without a change since the last upload the buffer is
        // used as it is.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(LineVertex)), _vertices.data(),
                     GL_STREAM_DRAW);
        _dirty = false;
    }
    glEnableVertexAttribArray(kAttributePosition);
    glEnableVertexAttribArray(kAttributeColor);
    // A line vertex has no texture coordinates, and an array left on by an earlier draw would be
    // read for this one too.
    glDisableVertexAttribArray(kAttributeTexCoord);
    glVertexAttribPointer(kAttributePosition, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                          reinterpret_cast<void*>(offsetof(LineVertex, position)));
    // GL_TRUE maps the bytes back to 0 to 1, so 255 arrives in the shader as 1.0.
    glVertexAttribPointer(kAttributeColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(LineVertex),
                          reinterpret_cast<void*>(offsetof(LineVertex, color)));
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(_count));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    Director::instance().getRenderer().addStats(1, static_cast<int>(_count));
    // The depth test is switched off, not returned to an earlier setting, so drawing that needs it
    // must enable it again.
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(static_cast<GLenum>(blendSource), static_cast<GLenum>(blendDestination));
}

}  // namespace marevo

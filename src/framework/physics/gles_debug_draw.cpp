/*
 * Turns Box2D's debug-draw callbacks into OpenGL ES draw calls. draw queues a command; when the
 * renderer reaches it, onDebugDraw sets up program, matrix and blending, lets the world call the
 * shape methods back, and then restores the state it saved. The shape methods all end in
 * drawArrays, which turns metres into points and submits them. _renderer is set only while the
 * queued command runs, and without it drawArrays draws nothing.
 */
#include "framework/physics/gles_debug_draw.h"

#include "engine/render/renderer.h"

#include <cmath>
#include <vector>

namespace marevo {

namespace {

constexpr int kCircleSegments = 16;
constexpr float kFillShare = 0.5f;        // a solid shape's inside: half its colour, half transparent
constexpr float kAxisLength = 0.4f;       // metres, of a body's drawn axes
constexpr float kParticleSizeFactor = 8;  // a particle's point size over its radius in points
constexpr float kParticleAlpha = 0.35f;
constexpr float kByte = 255.f;
const b2Color kPlainParticle{0.1f, 0.2f, 0.3f};

// Positions arrive already scaled to points, so the matrix holds just the node's transform and the
// projection. The point size matters to GL_POINTS alone.
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
uniform mat4 u_projection;
uniform float u_pointSize;
void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    gl_PointSize = u_pointSize;
}
)";

constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform vec4 u_color;
void main() { gl_FragColor = u_color; }
)";

/// The projection after the affine transform, column-major.
Matrix4 times(const Matrix4& projection, const Affine& t) {
    // Each group of four is a column, so the translation sits at indices 12 and 13.
    const Matrix4 model{t.a, t.b, 0, 0, t.c, t.d, 0, 0, 0, 0, 1, 0, t.tx, t.ty, 0, 1};
    Matrix4 out{};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            // Column c, row r is at c * 4 + r, and the product is projection times model, so the
            // node's transform acts first. For example, out[12] is projection[0] * tx +
            // projection[4] * ty + projection[12].
            for (int k = 0; k < 4; ++k) sum += projection[k * 4 + row] * model[column * 4 + k];
            out[column * 4 + row] = sum;
        }
    return out;
}

std::vector<b2Vec2> circlePoints(const b2Vec2& center, float radius) {
    std::vector<b2Vec2> points(kCircleSegments);
    for (int i = 0; i < kCircleSegments; ++i) {
        // Sixteen steps of 22.5 degrees; point 4 lies straight along +y from the centre. The first
        // point is not repeated at the end, since GL_LINE_LOOP closes the outline itself.
        const float angle = 2 * b2_pi * static_cast<float>(i) / kCircleSegments;
        points[i] = center + radius * b2Vec2(std::cos(angle), std::sin(angle));
    }
    return points;
}

}  // namespace

GLESDebugDraw::GLESDebugDraw(float pointsPerMetre) : _ratio(pointsPerMetre) {}

// The program is made on first use, inside the queued command, because compiling shaders needs a
// current OpenGL context. While there is none, each call tries again.
bool GLESDebugDraw::ensureProgram() {
    if (!_program) _program = GLProgram::create(kVertexShader, kFragmentShader, "physics debug colour");
    return _program.get() != nullptr;
}

void GLESDebugDraw::draw(b2World* world, float globalZ, Renderer& renderer, const Affine& transform) {
    if (!world) return;
    // The transform is copied, but this object, the world and the renderer are held by address, so
    // all three must still exist when the command runs.
    renderer.addCustom(globalZ, [this, world, &renderer, transform] {
        _renderer = &renderer;
        onDebugDraw(world, transform);
        _renderer = nullptr;
    });
}

void GLESDebugDraw::onDebugDraw(b2World* world, const Affine& transform) {
    if (!ensureProgram()) return;
    // This drawing happens in the middle of the renderer's own work, so the state it is about to
    // change is read first.
    GLint program = 0, source = 0, destination = 0, buffer = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_BLEND_SRC_RGB, &source);
    glGetIntegerv(GL_BLEND_DST_RGB, &destination);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
    const GLboolean blending = glIsEnabled(GL_BLEND);

    _program->use();
    const Matrix4 matrix = times(_renderer->currentTarget().projection, transform);
    glUniformMatrix4fv(_program->uniformLocation("u_projection"), 1, GL_FALSE, matrix.data());
    // With no buffer bound, glVertexAttribPointer takes an address in client memory, as drawArrays
    // needs; with one bound, the address would be read as an offset into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnableVertexAttribArray(kAttributePosition);
    // The colour comes from a uniform. Arrays left enabled by earlier drawing would still point at
    // that drawing's data.
    glDisableVertexAttribArray(kAttributeColor);
    glDisableVertexAttribArray(kAttributeTexCoord);

    // The world keeps this pointer after the call. What DebugDraw shows depends on the flags set
    // through b2Draw's SetFlags, which start out empty.
    world->SetDebugDraw(this);
    world->DebugDraw();

    // The renderer's next batch sets its own arrays again; what it does not set is put back.
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(buffer));
    glBlendFunc(static_cast<GLenum>(source), static_cast<GLenum>(destination));
    if (!blending) glDisable(GL_BLEND);
    glUseProgram(static_cast<GLuint>(program));
}

void GLESDebugDraw::drawArrays(GLenum mode, const b2Vec2* points, int count, float r, float g, float b, float a,
                               float pointSize) {
    if (count <= 0) return;
    // The call is counted even when the renderer is not rasterizing, so the statistics match while
    // no OpenGL call is made.
    if (_renderer) _renderer->countDraw(count);
    if (!_renderer || !_renderer->isRasterizing() || !_program) return;
    std::vector<float> scaled(static_cast<size_t>(count) * 2);
    for (int i = 0; i < count; ++i) {
        // At 32 points to the metre, (1.5, 2) becomes (48, 64).
        scaled[2 * i] = points[i].x * _ratio;
        scaled[2 * i + 1] = points[i].y * _ratio;
    }
    glUniform4f(_program->uniformLocation("u_color"), r, g, b, a);
    glUniform1f(_program->uniformLocation("u_pointSize"), pointSize);
    // OpenGL reads this memory during glDrawArrays, so the vector has to outlive that call.
    glVertexAttribPointer(kAttributePosition, 2, GL_FLOAT, GL_FALSE, 0, scaled.data());
    glDrawArrays(mode, 0, count);
}

void GLESDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    drawArrays(GL_LINE_LOOP, vertices, vertexCount, color.r, color.g, color.b, 1);
}

// A triangle fan from the first corner fills convex polygons correctly, so the corners must form
// one.
void GLESDebugDraw::DrawFlatPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    drawArrays(GL_TRIANGLE_FAN, vertices, vertexCount, color.r, color.g, color.b, 1);
}

void GLESDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    // The fill goes first so that the outline stays on top. A red of 0.8 is passed as 0.4 with
    // alpha 0.5, and blending then adds 0.2 to half of what is below.
    drawArrays(GL_TRIANGLE_FAN, vertices, vertexCount, color.r * kFillShare, color.g * kFillShare, color.b * kFillShare,
               kFillShare);
    drawArrays(GL_LINE_LOOP, vertices, vertexCount, color.r, color.g, color.b, 1);
}

void GLESDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    const std::vector<b2Vec2> points = circlePoints(center, radius);
    drawArrays(GL_LINE_LOOP, points.data(), kCircleSegments, color.r, color.g, color.b, 1);
}

void GLESDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) {
    const std::vector<b2Vec2> points = circlePoints(center, radius);
    drawArrays(GL_TRIANGLE_FAN, points.data(), kCircleSegments, color.r * kFillShare, color.g * kFillShare,
               color.b * kFillShare, kFillShare);
    drawArrays(GL_LINE_LOOP, points.data(), kCircleSegments, color.r, color.g, color.b, 1);
    // The radius line shows how the body is turned; it ends on the rim when the axis has length 1.
    DrawSegment(center, center + radius * axis, color);
}

void GLESDebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) {
    const b2Vec2 points[2] = {p1, p2};
    drawArrays(GL_LINES, points, 2, color.r, color.g, color.b, 1);
}

void GLESDebugDraw::DrawTransform(const b2Transform& xf) {
    // Red is the body's x axis and green its y axis. At 32 points to the metre each is 12.8 points
    // long.
    DrawSegment(xf.p, xf.p + kAxisLength * xf.q.GetXAxis(), b2Color(1, 0, 0));
    DrawSegment(xf.p, xf.p + kAxisLength * xf.q.GetYAxis(), b2Color(0, 1, 0));
}

void GLESDebugDraw::DrawPoint(const b2Vec2& p, float size, const b2Color& color) {
    // The size goes to the shader as it is, without the ratio, unlike the position.
    drawArrays(GL_POINTS, &p, 1, color.r, color.g, color.b, 1, size);
}

void GLESDebugDraw::DrawParticles(const b2Vec2* centers, float radius, const uint8_t (*colors)[4], int32 count) {
    GLint source = 0, destination = 0;
    glGetIntegerv(GL_BLEND_SRC_RGB, &source);
    glGetIntegerv(GL_BLEND_DST_RGB, &destination);
    // GL_ONE as destination adds the particles to the picture, so overlapping ones grow brighter.
    // The previous factors return below, so shapes drawn afterwards blend as before.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    // The colours are bytes; the shader takes shares of 1.
    const b2Color tint =
        colors ? b2Color(colors[0][0] / kByte, colors[0][1] / kByte, colors[0][2] / kByte) : kPlainParticle;
    // A radius of 0.1 m at ratio 32 gives a point size of 0.1 * 32 * 8 = 25.6. The alpha is fixed;
    // the fourth byte of a colour is not used.
    drawArrays(GL_POINTS, centers, count, tint.r, tint.g, tint.b, kParticleAlpha,
               radius * _ratio * kParticleSizeFactor);
    glBlendFunc(static_cast<GLenum>(source), static_cast<GLenum>(destination));
}

}  // namespace marevo

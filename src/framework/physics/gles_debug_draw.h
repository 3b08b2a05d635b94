// Draws a Box2D world over the scene, for looking at bodies while a game is being made.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/program.h"

#include <box2d/box2d.h>

namespace marevo {

class Renderer;

/// Box2D's debug drawing in OpenGL ES: shapes, joints and centres of mass in plain colours, metres turned into
/// points by the ratio. `draw` queues it among the scene's commands; the world must live until the frame is drawn.
class GLESDebugDraw : public b2Draw {
public:
    explicit GLESDebugDraw(float pointsPerMetre);

    /// Queues the world's drawing at `globalZ`, through `transform` (points of the world's node to the screen).
    void draw(b2World* world, float globalZ, Renderer& renderer, const Affine& transform);

    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    void DrawTransform(const b2Transform& xf) override;
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

    /// A filled polygon in the colour, opaque.
    void DrawFlatPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color);
    /// Particles as points of radius x ratio x 8, added onto what is below. `colors` holds bytes (0 to 255) of
    /// which the first particle's red, green and blue colour them all; without colours a dim blue-grey.
    void DrawParticles(const b2Vec2* centers, float radius, const uint8_t (*colors)[4], int32 count);

    static float smoothstep(float x) { return x * x * (3 - 2 * x); }

    float ratio() const { return _ratio; }

private:
    void onDebugDraw(b2World* world, const Affine& transform);
    /// One draw call of the points in `mode`, in the colour.
    void drawArrays(GLenum mode, const b2Vec2* points, int count, float r, float g, float b, float a,
                    float pointSize = 1);
    bool ensureProgram();

    float _ratio;
    RefPtr<GLProgram> _program;
    Renderer* _renderer = nullptr;  // while a queued drawing runs
};

}  // namespace marevo

// The renderer: collects the draw commands of a visit and sends them to GL in as few calls as it can.
#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/blend.h"
#include "engine/render/gl.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace marevo {

class ProgramState;
class Texture;

/// One corner of a triangle, in world points.
struct Vertex {
    Vec2 position;
    Color4 color;
    Vec2 texCoord;
};

/// Column-major, as GL takes it.
using Matrix4 = std::array<float, 16>;
/// World points of the rectangle to the GL cube, y up.
Matrix4 orthographic(const Rect& world);

/// What a custom command leaves of the GL state that it changes, for the commands after it.
enum class CustomScope {
    Unknown,  // may leave anything changed
    Alone,    // puts back whatever it changes
    Opens,    // changes how what follows is drawn (a clip, a stencil, a blend mode) until its closing command
    Closes,
};

/// Commands are queued in visit order and drawn in order of global z, equal ones in the order they came. Adjacent
/// triangles that share texture, program state and blend function go out in one draw call. A custom command runs its
/// function in draw order, after everything before it has been drawn, and may change any GL state that it puts
/// back (scissor, blend equation, stencil, viewport through the target stack). A group keeps its commands together
/// at the place where it began: a render texture draws its subtree as a group.
///
/// Triangles that an opaque picture later covers whole on the screen are left out, since nothing of them would show:
/// a quad of an opaque texture (or of no texture), opaque vertex colours and the plain program, that covers the
/// whole target, drawn where no custom command before it may have left a clip or other state behind. Custom
/// commands and groups before it still run. A large picture that is opaque wherever it draws is drawn without
/// blending, which gives the same pixels; GL blending is on again for whatever follows.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Vertices are copied. Null texture draws vertex colours (a white texture stands in). `state` null is the
    /// textured program.
    void addTriangles(float globalZ, Texture* texture, ProgramState* state, BlendFunc blend, const Vertex* vertices,
                      size_t vertexCount, const uint16_t* indices, size_t indexCount);
    /// Four vertices a quad: lower left, lower right, upper left, upper right.
    void addQuads(float globalZ, Texture* texture, ProgramState* state, BlendFunc blend, const Vertex* vertices,
                  size_t quadCount);
    void addCustom(float globalZ, std::function<void()> function, CustomScope scope = CustomScope::Unknown);
    /// The commands up to `endGroup` are drawn together, sorted among themselves, at the place of the group.
    void beginGroup(float globalZ);
    void endGroup();

    /// Draws everything queued and empties the queue. May be called at any time on the main thread, also from an
    /// event handler; the current target and program are left as they were.
    void render();

    // ---- State while drawing; for custom commands ----
    /// A frame buffer with its pixel viewport and projection; the outermost one is the screen's.
    struct Target {
        GLuint framebuffer = 0;
        Rect viewport;  // pixels
        Matrix4 projection{};
    };
    /// The screen: the bottom of the target stack, set by the director each frame.
    void setScreenTarget(const Target& target);
    /// Binds the target's frame buffer and viewport.
    void pushTarget(const Target& target);
    /// Binds the one below again.
    void popTarget();
    const Target& currentTarget() const;
    /// Sets the current target's viewport on GL again.
    void restoreViewport();
    /// While set, every triangle is drawn with the alpha-test program at this threshold (the clipping node draws its
    /// stencil this way); a negative value ends it.
    void setAlphaTest(float threshold);

    // ---- Measures ----
    struct Stats {
        int drawCalls = 0;
        int vertices = 0;
        int commands = 0;
        int hidden = 0;      // triangle commands left out under an opaque cover
        int opaque = 0;      // triangle commands drawn without blending, since they are opaque where they draw
        int texelExact = 0;  // triangle commands sampled at the nearest texel, since they read texel centres alone
    };
    /// Since the last `resetStats`.
    const Stats& stats() const;
    void resetStats();
    /// A custom command that draws by itself counts its draw calls here.
    void addStats(int drawCalls, int vertices);
    /// Building commands without sending them: update and batching alone, for measuring the processor's share.
    void setRasterizing(bool on);
    bool isRasterizing() const;
    /// Whether what is drawn now reaches GL: always inside a render texture, on the screen only when rasterising. A
    /// custom command that draws by itself asks this first.
    bool drawsToGl() const;

    /// The texture of one white pixel.
    Texture* whiteTexture();

private:
    /// Sends the batch that is being gathered.
    void flush();
    /// Blending on, depth test off: what every draw expects of GL.
    void prepareGl();

    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace marevo

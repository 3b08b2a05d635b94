#include "engine/render/renderer.h"

#include "engine/base/log.h"
#include "engine/io/image.h"
#include "engine/render/program.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

namespace marevo {
namespace {

// Indices are 16 bits: a batch holds at most this many vertices.
constexpr size_t kMaxBatchVertices = std::numeric_limits<uint16_t>::max();
constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 3, 2, 1};

enum class Kind { Triangles, Custom, Group };

struct Command {
    Kind kind;
    float globalZ;
    // Triangles
    RefPtr<Texture> texture;
    RefPtr<ProgramState> state;
    BlendFunc blend;
    size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    // Custom: the function's place; group: the queue's.
    size_t index = 0;
    CustomScope scope = CustomScope::Unknown;
};

// A cover may fall short of the target's edge by this much in points: no pixel centre lies that close to it.
constexpr float kCoverSlack = 0.01f;

// The rectangle of world points that the projection shows in the target.
Rect shownArea(const Matrix4& projection) {
    const float x0 = (-1 - projection[12]) / projection[0], x1 = (1 - projection[12]) / projection[0];
    const float y0 = (-1 - projection[13]) / projection[5], y1 = (1 - projection[13]) / projection[5];
    return Rect(std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0));
}

// Whether drawing with these texture coordinates (0 to 1, anywhere between the two) puts a fully opaque colour over
// what is there.
bool replacesWhatIsThere(const Command& c, const std::vector<Vertex>& vertices, Vec2 lowest, Vec2 highest) {
    if (c.blend == kBlendDisabled) return true;
    if (!(c.blend == kBlendPremultiplied || c.blend == kBlendStraight)) return false;
    if (c.texture && !c.texture->isOpaqueWhereSampled(lowest, highest)) return false;
    for (size_t k = 0; k < c.vertexCount; ++k) {
        if (vertices[c.firstVertex + k].color.a != 255) return false;
    }
    return true;
}

// Four corners, upright within the slack: what their two triangles cover for certain, and which vertex stands at
// which corner (lower left, lower right, upper left, upper right).
struct Quad {
    Rect covered;
    int at[4];
};

std::optional<Quad> uprightQuad(const Vertex* v, const uint16_t* index) {
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (int k = 1; k < 4; ++k) {
        minX = std::min(minX, v[k].position.x), maxX = std::max(maxX, v[k].position.x);
        minY = std::min(minY, v[k].position.y), maxY = std::max(maxY, v[k].position.y);
    }
    // Each vertex at its own corner: bit 0 right, bit 1 top. The rectangle is what lies inside every edge.
    Quad quad{};
    int corners = 0, cornerOf[4];
    float left = minX, right = maxX, bottom = minY, top = maxY;
    for (int k = 0; k < 4; ++k) {
        const Vec2 p = v[k].position;
        const bool l = p.x - minX <= kCoverSlack, r = maxX - p.x <= kCoverSlack;
        const bool b = p.y - minY <= kCoverSlack, t = maxY - p.y <= kCoverSlack;
        if (l == r || b == t) return std::nullopt;
        cornerOf[k] = (r ? 1 : 0) | (t ? 2 : 0);
        corners |= 1 << cornerOf[k];
        quad.at[cornerOf[k]] = k;
        if (l) left = std::max(left, p.x);
        if (r) right = std::min(right, p.x);
        if (b) bottom = std::max(bottom, p.y);
        if (t) top = std::min(top, p.y);
    }
    if (corners != 0b1111) return std::nullopt;
    // Two triangles that share a diagonal.
    for (int k = 0; k < 6; ++k) {
        if (index[k] > 3) return std::nullopt;
    }
    const uint16_t* first = index;
    const uint16_t* second = index + 3;
    if (first[0] == first[1] || first[1] == first[2] || first[0] == first[2] || second[0] == second[1] ||
        second[1] == second[2] || second[0] == second[2])
        return std::nullopt;
    int shared = 0, sharedCorners = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::find(second, second + 3, first[i]) != second + 3) ++shared, sharedCorners ^= cornerOf[first[i]];
    }
    if (shared != 2 || sharedCorners != 0b11) return std::nullopt;
    quad.covered = Rect(left, bottom, right - left, top - bottom);
    return quad;
}

struct TexRange {
    Vec2 lowest, highest;
};

// The least and greatest texture coordinates that the quad puts at the corners of the rectangle of world points.
std::optional<TexRange> texCoordsAt(const Vertex* v, const Quad& quad, const Rect& corners) {
    const Vertex &lowerLeft = v[quad.at[0]], &lowerRight = v[quad.at[1]], &upperLeft = v[quad.at[2]];
    const float spanX = lowerRight.position.x - lowerLeft.position.x,
                spanY = upperLeft.position.y - lowerLeft.position.y;
    if (spanX == 0 || spanY == 0) return std::nullopt;
    auto textureAt = [&](float x, float y) {
        const float across = (x - lowerLeft.position.x) / spanX, up = (y - lowerLeft.position.y) / spanY;
        return lowerLeft.texCoord + (lowerRight.texCoord - lowerLeft.texCoord) * across +
               (upperLeft.texCoord - lowerLeft.texCoord) * up;
    };
    TexRange range{Vec2(std::numeric_limits<float>::max(), std::numeric_limits<float>::max()),
                   Vec2(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest())};
    for (const float x : {corners.minX(), corners.maxX()}) {
        for (const float y : {corners.minY(), corners.maxY()}) {
            const Vec2 at = textureAt(x, y);
            range.lowest = Vec2(std::min(range.lowest.x, at.x), std::min(range.lowest.y, at.y));
            range.highest = Vec2(std::max(range.highest.x, at.x), std::max(range.highest.y, at.y));
        }
    }
    return range;
}

// Whether the command is a quad, upright, that covers the area (of that many pixels) whole with what it draws.
bool coversWhole(const Command& c, const std::vector<Vertex>& vertices, const std::vector<uint16_t>& indices,
                 const Rect& area, const Size& pixels) {
    if (c.kind != Kind::Triangles || c.vertexCount != 4 || c.indexCount != 6) return false;
    if (c.state && c.state.get() != ProgramCache::instance().sharedState(kProgramTextured)) return false;
    const Vertex* v = &vertices[c.firstVertex];
    const std::optional<Quad> quad = uprightQuad(v, &indices[c.firstIndex]);
    if (!quad) return false;
    const Rect& r = quad->covered;
    if (r.minX() > area.minX() + kCoverSlack || r.maxX() < area.maxX() - kCoverSlack ||
        r.minY() > area.minY() + kCoverSlack || r.maxY() < area.maxY() - kCoverSlack)
        return false;
    if (pixels.width <= 0 || pixels.height <= 0) return false;
    // The texture is read only at the centres of the area's pixels: where are the outermost ones on it?
    const float halfX = area.size.width / pixels.width / 2, halfY = area.size.height / pixels.height / 2;
    const std::optional<TexRange> range = texCoordsAt(
        v, *quad,
        Rect(area.minX() + halfX, area.minY() + halfY, area.size.width - 2 * halfX, area.size.height - 2 * halfY));
    return range && replacesWhatIsThere(c, vertices, range->lowest, range->highest);
}

// A picture smaller than this in pixels, either way, is drawn as it asks: no tile of the rasteriser lies wholly
// under it, and leaving its batch for the sake of its few pixels costs more than blending them.
constexpr float kOpaqueMinPixels = 64;

// Whether the command puts a fully opaque colour on every pixel that it draws, and is large enough on the target
// (of so many pixels a point) that drawing it without blending pays: the result is the same to the bit, but neither
// reads what is under it, and a rasteriser may drop what it hides.
bool drawsOpaque(const Command& c, const std::vector<Vertex>& vertices, const std::vector<uint16_t>& indices,
                 const Rect& shown, float pixelsPerPointX, float pixelsPerPointY) {
    if (c.kind != Kind::Triangles || !(c.blend == kBlendPremultiplied || c.blend == kBlendStraight)) return false;
    if (c.state && c.state.get() != ProgramCache::instance().sharedState(kProgramTextured)) return false;
    const Vertex* v = &vertices[c.firstVertex];
    Vec2 low = v[0].position, high = low, lowest = v[0].texCoord, highest = lowest;
    for (size_t k = 0; k < c.vertexCount; ++k) {
        if (v[k].color.a != 255) return false;
        low = Vec2(std::min(low.x, v[k].position.x), std::min(low.y, v[k].position.y));
        high = Vec2(std::max(high.x, v[k].position.x), std::max(high.y, v[k].position.y));
        lowest = Vec2(std::min(lowest.x, v[k].texCoord.x), std::min(lowest.y, v[k].texCoord.y));
        highest = Vec2(std::max(highest.x, v[k].texCoord.x), std::max(highest.y, v[k].texCoord.y));
    }
    if ((high.x - low.x) * pixelsPerPointX < kOpaqueMinPixels || (high.y - low.y) * pixelsPerPointY < kOpaqueMinPixels)
        return false;
    if (!c.texture) return true;
    // An upright quad is read only at the centres of the pixels inside it, at least half a pixel from the edges
    // that lie on pixel boundaries: a picture cut from a page does not reach the clear pixels around it.
    const std::optional<Quad> quad =
        c.vertexCount == 4 && c.indexCount == 6 ? uprightQuad(v, &indices[c.firstIndex]) : std::nullopt;
    if (quad) {
        // Pixel centres, in world points, lie half a pixel off the shown area's edge and a pixel apart; one that
        // falls on the picture's edge, give or take rounding, counts as inside.
        constexpr float kRounding = 1e-3f;
        auto innermost = [](float from, float to, float origin, float perPixel) {
            const float first = std::ceil((from - origin) * perPixel - 0.5f - kRounding) + 0.5f;
            const float last = std::floor((to - origin) * perPixel - 0.5f + kRounding) + 0.5f;
            return std::pair(origin + first / perPixel, origin + last / perPixel);
        };
        const auto [x0, x1] = innermost(low.x, high.x, shown.minX(), pixelsPerPointX);
        const auto [y0, y1] = innermost(low.y, high.y, shown.minY(), pixelsPerPointY);
        const std::optional<TexRange> range = texCoordsAt(v, *quad, Rect(x0, y0, x1 - x0, y1 - y0));
        if (range) lowest = range->lowest, highest = range->highest;
    }
    // Every point inside the triangles reads the texture between their corners' coordinates.
    return c.texture->isOpaqueWhereSampled(lowest, highest);
}

// Whether every pixel that the command draws reads its texture at the very centre of a texel: an upright quad, one
// texel to a pixel either way, its edges on the boundaries of pixels and of texels. Filtered linearly, such a pixel
// takes its texel's colour alone; sampled at the nearest texel it takes the same colour, for less of the rasteriser's
// work. Full-screen backgrounds drawn one to one are the common case.
bool readsTexelCentres(const Command& c, const std::vector<Vertex>& vertices, const std::vector<uint16_t>& indices,
                       const Rect& shown, float pixelsPerPointX, float pixelsPerPointY, const Rect& viewport) {
    if (c.kind != Kind::Triangles || !c.texture || c.vertexCount != 4 || c.indexCount != 6) return false;
    const TexParameters& parameters = c.texture->texParameters();
    if (parameters.minFilter != GL_LINEAR || parameters.magFilter != GL_LINEAR) return false;
    const Vertex* v = &vertices[c.firstVertex];
    const std::optional<Quad> quad = uprightQuad(v, &indices[c.firstIndex]);
    if (!quad) return false;
    const Vertex &lowerLeft = v[quad->at[0]], &lowerRight = v[quad->at[1]], &upperLeft = v[quad->at[2]],
                 &upperRight = v[quad->at[3]];
    // A hundredth of a pixel off leaves a linear filter's weights at nothing.
    constexpr float kExact = 1e-2f;
    auto whole = [](float value) { return std::abs(value - std::round(value)) <= kExact; };
    auto same = [](float a, float b) { return std::abs(a - b) <= kExact; };
    if (!whole(viewport.origin.x) || !whole(viewport.origin.y)) return false;
    const float width = static_cast<float>(c.texture->pixelsWide()),
                height = static_cast<float>(c.texture->pixelsHigh());
    // In pixels of the target and texels of the texture.
    const float left = (lowerLeft.position.x - shown.minX()) * pixelsPerPointX,
                right = (lowerRight.position.x - shown.minX()) * pixelsPerPointX,
                bottom = (lowerLeft.position.y - shown.minY()) * pixelsPerPointY,
                top = (upperLeft.position.y - shown.minY()) * pixelsPerPointY;
    const float u0 = lowerLeft.texCoord.x * width, u1 = lowerRight.texCoord.x * width,
                v0 = lowerLeft.texCoord.y * height, v1 = upperLeft.texCoord.y * height;
    // The texture runs along the quad's sides, not across them (a picture turned on its page does not).
    if (!same(upperLeft.texCoord.x * width, u0) || !same(lowerRight.texCoord.y * height, v0) ||
        !same(upperRight.texCoord.x * width, u1) || !same(upperRight.texCoord.y * height, v1))
        return false;
    return whole(left) && whole(right) && whole(bottom) && whole(top) && whole(u0) && whole(v0) &&
           same(std::abs(u1 - u0), right - left) && same(std::abs(v1 - v0), top - bottom);
}

// The place in draw order of the last command that covers the area whole where nothing may clip it: the triangles
// before it need not be drawn.
size_t firstUncovered(const std::vector<Command>& queue, const std::vector<size_t>& order,
                      const std::vector<Vertex>& vertices, const std::vector<uint16_t>& indices, const Rect& area,
                      const Size& pixels) {
    size_t first = 0;
    int open = 0;  // clips and the like that custom commands have begun and not ended yet
    for (size_t n = 0; n < queue.size(); ++n) {
        const Command& c = queue[order.empty() ? n : order[n]];
        if (c.kind == Kind::Custom) {
            if (c.scope == CustomScope::Unknown) break;
            if (c.scope == CustomScope::Opens) ++open;
            if (c.scope == CustomScope::Closes) --open;
            if (open < 0) break;
        } else if (open == 0 && coversWhole(c, vertices, indices, area, pixels)) {
            first = n;
        }
    }
    return first;
}

}  // namespace

Matrix4 orthographic(const Rect& world) {
    const float l = world.minX(), r = world.maxX(), b = world.minY(), t = world.maxY();
    Matrix4 m{};
    m[0] = 2 / (r - l);
    m[5] = 2 / (t - b);
    m[10] = -1;
    m[12] = -(r + l) / (r - l);
    m[13] = -(t + b) / (t - b);
    m[15] = 1;
    return m;
}

struct Renderer::State {
    std::vector<std::vector<Command>> queues{1};
    std::vector<size_t> open{0};  // the queues that receive commands, innermost last
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    std::vector<std::function<void()>> functions;

    std::vector<Target> targets{Target{}};
    float alphaTest = -1;
    bool rasterizing = true;
    Stats stats;
    RefPtr<Texture> white;
    GLuint vertexBuffer = 0, indexBuffer = 0;

    // The batch being gathered.
    // A batch is a run of the frame's vertices as long as its commands lie side by side; else a copy.
    const std::vector<Vertex>* frameVertices = nullptr;
    size_t batchFirst = 0, batchEnd = 0;
    bool batchCopied = false;
    std::vector<Vertex> batchVertices;
    std::vector<uint16_t> batchIndices;

    size_t batchSize() const { return batchCopied ? batchVertices.size() : batchEnd - batchFirst; }
    const Vertex* batchData() const { return batchCopied ? batchVertices.data() : frameVertices->data() + batchFirst; }
    // Textures of one picture draw from one GL texture; they go in one batch when their parameters agree too.
    GLuint batchTexture = 0;
    TexParameters batchParameters;
    Texture* batchTextureObject = nullptr;  // held by the frame's commands
    ProgramState* batchState = nullptr;
    BlendFunc batchBlend;
    bool batchOpen = false;
    BlendFunc glBlend;  // what GL has now, when known
    bool glBlendKnown = false;

    bool drawsToGl() const { return rasterizing || targets.size() > 1; }
};

Renderer::Renderer() : _state(std::make_unique<State>()) {}

Renderer::~Renderer() {
    if (_state->vertexBuffer) glDeleteBuffers(1, &_state->vertexBuffer);
    if (_state->indexBuffer) glDeleteBuffers(1, &_state->indexBuffer);
}

Texture* Renderer::whiteTexture() {
    if (!_state->white) {
        Image pixel{1, 1, true, {255, 255, 255, 255}};
        _state->white = Texture::create(pixel);
    }
    return _state->white.get();
}

void Renderer::addTriangles(float globalZ, Texture* texture, ProgramState* state, BlendFunc blend,
                            const Vertex* vertices, size_t vertexCount, const uint16_t* indices, size_t indexCount) {
    if (!vertexCount || !indexCount) return;
    State& s = *_state;
    Command command{Kind::Triangles, globalZ};
    command.texture = texture;
    command.state = state;
    command.blend = blend;
    command.firstVertex = s.vertices.size();
    command.vertexCount = vertexCount;
    command.firstIndex = s.indices.size();
    command.indexCount = indexCount;
    s.vertices.insert(s.vertices.end(), vertices, vertices + vertexCount);
    s.indices.insert(s.indices.end(), indices, indices + indexCount);
    s.queues[s.open.back()].push_back(std::move(command));
    ++s.stats.commands;
}

void Renderer::addQuads(float globalZ, Texture* texture, ProgramState* state, BlendFunc blend, const Vertex* vertices,
                        size_t quadCount) {
    if (!quadCount) return;
    State& s = *_state;
    const size_t firstIndex = s.indices.size();
    for (size_t q = 0; q < quadCount; ++q) {
        for (uint16_t i : kQuadIndices) s.indices.push_back(static_cast<uint16_t>(q * 4 + i));
    }
    Command command{Kind::Triangles, globalZ};
    command.texture = texture;
    command.state = state;
    command.blend = blend;
    command.firstVertex = s.vertices.size();
    command.vertexCount = quadCount * 4;
    command.firstIndex = firstIndex;
    command.indexCount = quadCount * 6;
    s.vertices.insert(s.vertices.end(), vertices, vertices + quadCount * 4);
    s.queues[s.open.back()].push_back(std::move(command));
    ++s.stats.commands;
}

void Renderer::addCustom(float globalZ, std::function<void()> function, CustomScope scope) {
    Command command{Kind::Custom, globalZ};
    command.scope = scope;
    command.index = _state->functions.size();
    _state->functions.push_back(std::move(function));
    _state->queues[_state->open.back()].push_back(std::move(command));
    ++_state->stats.commands;
}

void Renderer::beginGroup(float globalZ) {
    State& s = *_state;
    Command command{Kind::Group, globalZ};
    command.index = s.queues.size();
    s.queues.emplace_back();
    s.queues[s.open.back()].push_back(std::move(command));
    s.open.push_back(s.queues.size() - 1);
}

void Renderer::endGroup() {
    if (_state->open.size() > 1) {
        _state->open.pop_back();
    } else {
        logError("Renderer::endGroup without beginGroup");
    }
}

void Renderer::render() {
    State& s = *_state;
    if (s.queues.size() == 1 && s.queues[0].empty()) return;
    // Take everything queued, so that a custom command may queue and render again.
    std::vector<std::vector<Command>> queues;
    queues.swap(s.queues);
    std::vector<Vertex> vertices;
    vertices.swap(s.vertices);
    std::vector<uint16_t> indices;
    indices.swap(s.indices);
    std::vector<std::function<void()>> functions;
    functions.swap(s.functions);
    const std::vector<size_t> open = s.open;
    s.queues.resize(1);
    s.open = {0};
    if (open.size() > 1) logError("Renderer::render inside an open group: the group was closed");

    if (s.drawsToGl()) prepareGl();
    s.frameVertices = &vertices;
    std::function<void(size_t)> run = [&](size_t q) {
        std::vector<Command>& queue = queues[q];
        // Most frames draw everything at one global z: then the visit's order stands as it is.
        const bool sorted = std::is_sorted(queue.begin(), queue.end(),
                                           [](const Command& a, const Command& b) { return a.globalZ < b.globalZ; });
        std::vector<size_t> order;
        if (!sorted) {
            order.resize(queue.size());
            std::iota(order.begin(), order.end(), 0);
            std::stable_sort(order.begin(), order.end(),
                             [&](size_t a, size_t b) { return queue[a].globalZ < queue[b].globalZ; });
        }
        const bool mayCover = q == 0 && s.alphaTest < 0 && s.drawsToGl();
        // A copy: the custom commands of the queue may push targets and move the list.
        const Target target = s.targets.back();
        const Rect shown = shownArea(target.projection);
        const float pixelsX = shown.size.width > 0 ? std::abs(target.viewport.size.width / shown.size.width) : 0;
        const float pixelsY = shown.size.height > 0 ? std::abs(target.viewport.size.height / shown.size.height) : 0;
        const bool mayDropBlending = s.alphaTest < 0 && s.drawsToGl();
        const size_t firstShown =
            mayCover ? firstUncovered(queue, order, vertices, indices, shown, target.viewport.size) : 0;
        for (size_t n = 0; n < queue.size(); ++n) {
            Command& c = queue[sorted ? n : order[n]];
            if (c.kind == Kind::Triangles && n < firstShown) {
                ++s.stats.hidden;
                continue;
            }
            if (c.kind == Kind::Triangles) {
                Texture* texture = c.texture ? c.texture.get() : whiteTexture();
                ProgramState* state = c.state ? c.state.get() : ProgramCache::instance().sharedState(kProgramTextured);
                const bool opaque = mayDropBlending && drawsOpaque(c, vertices, indices, shown, pixelsX, pixelsY);
                const BlendFunc blend = opaque ? kBlendDisabled : c.blend;
                if (opaque) ++s.stats.opaque;
                TexParameters sampling = texture->texParameters();
                if (s.drawsToGl() &&
                    readsTexelCentres(c, vertices, indices, shown, pixelsX, pixelsY, target.viewport)) {
                    sampling.minFilter = sampling.magFilter = GL_NEAREST;
                    ++s.stats.texelExact;
                }
                const bool same = s.batchOpen && s.batchTexture == texture->name() && s.batchParameters == sampling &&
                                  s.batchState == state && s.batchBlend == blend;
                if (!same || s.batchSize() + c.vertexCount > kMaxBatchVertices) {
                    flush();
                    s.batchOpen = true;
                    s.batchTexture = texture->name();
                    s.batchParameters = sampling;
                    s.batchTextureObject = texture;
                    s.batchState = state;
                    s.batchBlend = blend;
                    s.batchFirst = s.batchEnd = c.firstVertex;
                    s.batchCopied = false;
                }
                const auto base = static_cast<uint16_t>(s.batchSize());
                if (!s.batchCopied && c.firstVertex == s.batchEnd) {
                    s.batchEnd += c.vertexCount;
                } else {
                    if (!s.batchCopied) {
                        s.batchVertices.assign(vertices.begin() + s.batchFirst, vertices.begin() + s.batchEnd);
                        s.batchCopied = true;
                    }
                    s.batchVertices.insert(s.batchVertices.end(), vertices.begin() + c.firstVertex,
                                           vertices.begin() + c.firstVertex + c.vertexCount);
                }
                for (size_t k = 0; k < c.indexCount; ++k) {
                    s.batchIndices.push_back(static_cast<uint16_t>(base + indices[c.firstIndex + k]));
                }
            } else if (c.kind == Kind::Custom) {
                flush();
                if (functions[c.index]) functions[c.index]();
            } else {
                flush();
                run(c.index);
            }
        }
    };
    run(0);
    flush();
    s.frameVertices = nullptr;
    // Keep the buffers' room for the next frame, unless a command queued anew meanwhile.
    vertices.clear();
    indices.clear();
    functions.clear();
    if (s.vertices.empty()) s.vertices.swap(vertices);
    if (s.indices.empty()) s.indices.swap(indices);
    if (s.functions.empty()) s.functions.swap(functions);
    if (s.queues.size() == 1 && s.queues[0].empty()) {
        queues.resize(1);
        queues[0].clear();
        s.queues.swap(queues);
    }
}

void Renderer::flush() {
    State& s = *_state;
    if (!s.batchOpen) return;
    s.batchOpen = false;
    if (s.batchIndices.empty()) return;
    ++s.stats.drawCalls;
    s.stats.vertices += static_cast<int>(s.batchSize());
    if (s.drawsToGl()) {
        ProgramState* state = s.batchState;
        GLProgram* program = state->program();
        if (s.alphaTest >= 0) {
            program = ProgramCache::instance().get(kProgramAlphaTest);
            program->use();
            glUniform1f(program->uniformLocation(kUniformAlphaThreshold), s.alphaTest);
        } else {
            state->apply();
        }
        const GLint projection = program->uniformLocation(kUniformProjection);
        if (projection >= 0) glUniformMatrix4fv(projection, 1, GL_FALSE, s.targets.back().projection.data());
        const GLint sampler = program->uniformLocation(kUniformTexture);
        if (sampler >= 0) glUniform1i(sampler, 0);
        glActiveTexture(GL_TEXTURE0);
        s.batchTextureObject->bind(s.batchParameters);
        // Replacing what is there needs no blending at all, which spares the rasteriser reading it. Blending is on
        // again after the draw, as custom commands expect it.
        const bool replaces = s.batchBlend == kBlendDisabled;
        if (replaces) {
            glDisable(GL_BLEND);
        } else if (!s.glBlendKnown || !(s.glBlend == s.batchBlend)) {
            glBlendFunc(s.batchBlend.src, s.batchBlend.dst);
            s.glBlend = s.batchBlend;
            s.glBlendKnown = true;
        }
        if (!s.vertexBuffer) glGenBuffers(1, &s.vertexBuffer);
        if (!s.indexBuffer) glGenBuffers(1, &s.indexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, s.vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.batchSize() * sizeof(Vertex)), s.batchData(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.batchIndices.size() * sizeof(uint16_t)),
                     s.batchIndices.data(), GL_STREAM_DRAW);
        glEnableVertexAttribArray(kAttributePosition);
        glEnableVertexAttribArray(kAttributeColor);
        glEnableVertexAttribArray(kAttributeTexCoord);
        glVertexAttribPointer(kAttributePosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glVertexAttribPointer(kAttributeColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
        glVertexAttribPointer(kAttributeTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, texCoord)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(s.batchIndices.size()), GL_UNSIGNED_SHORT, nullptr);
        if (replaces) glEnable(GL_BLEND);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    s.batchVertices.clear();
    s.batchIndices.clear();
    s.batchCopied = false;
    s.batchFirst = s.batchEnd = 0;
}

void Renderer::setScreenTarget(const Target& target) { _state->targets.front() = target; }

void Renderer::prepareGl() {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    _state->glBlendKnown = false;
}

void Renderer::pushTarget(const Target& target) {
    flush();
    _state->targets.push_back(target);
    // Without rasterising, the first texture drawn into is where GL's state is first needed.
    if (!_state->rasterizing && _state->targets.size() == 2) prepareGl();
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    restoreViewport();
}

void Renderer::popTarget() {
    flush();
    if (_state->targets.size() <= 1) {
        logError("Renderer::popTarget without pushTarget");
        return;
    }
    _state->targets.pop_back();
    glBindFramebuffer(GL_FRAMEBUFFER, _state->targets.back().framebuffer);
    restoreViewport();
}

const Renderer::Target& Renderer::currentTarget() const { return _state->targets.back(); }

void Renderer::restoreViewport() {
    const Rect& v = _state->targets.back().viewport;
    glViewport(static_cast<GLint>(v.minX()), static_cast<GLint>(v.minY()), static_cast<GLsizei>(v.size.width),
               static_cast<GLsizei>(v.size.height));
}

void Renderer::setAlphaTest(float threshold) {
    flush();
    _state->alphaTest = threshold;
}

const Renderer::Stats& Renderer::stats() const { return _state->stats; }
void Renderer::addStats(int drawCalls, int vertices) {
    _state->stats.drawCalls += drawCalls;
    _state->stats.vertices += vertices;
}

void Renderer::resetStats() { _state->stats = {}; }

void Renderer::setRasterizing(bool on) { _state->rasterizing = on; }
bool Renderer::isRasterizing() const { return _state->rasterizing; }
bool Renderer::drawsToGl() const { return _state->drawsToGl(); }

}  // namespace marevo

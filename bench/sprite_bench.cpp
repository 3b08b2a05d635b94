// Measures what the engine adds to drawing: three full-screen blended pictures and 300 moving sprites drawn as engine
// nodes and, in the same run, as one raw GL call; then the processor's share (update and batching, no rasteriser)
// of 1,000 and 10,000 sprites that each run an action. Prints one line of JSON.
#include "engine/actions/action.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/base/time_source.h"
#include "engine/io/image.h"
#include "engine/render/program.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace marevo {
namespace {

constexpr int kPictures = 3;
constexpr int kMovers = 300;
constexpr int kMoverSize = 96;
constexpr int kWarmUpFrames = 10;
// Frames over all rounds: 140 / 7 gives 20 timed frames a round. Keep this and kCpuFrames
// multiples of kRounds, since the integer division drops the rest.
constexpr int kMeasuredFrames = 140;
// An odd number, so that the median is the time of a real round.
constexpr int kRounds = 7;
constexpr int kCpuFrames = 70;
constexpr int kWidth = 1363, kHeight = 768;

// One texture holds the three pictures and the sprite, so both sides can draw everything in one call.
constexpr int kAtlasHeight = kHeight * kPictures + kMoverSize;

// Rows 0 to 2303 hold the three pictures one under another; the last 96 rows hold the mover in
// their first 96 columns and are transparent beyond it.
Image atlasImage() {
    Image image{kWidth, kAtlasHeight, true, std::vector<uint8_t>(static_cast<size_t>(kWidth) * kAtlasHeight * 4)};
    for (int y = 0; y < kAtlasHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* p = &image.pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
            const int picture = y / kHeight;
            // Half-transparent pictures, premultiplied, so blending does real work.
            const uint8_t alpha = picture < kPictures ? 96 + 40 * picture : (x < kMoverSize ? 255 : 0);
            // Integer arithmetic, scaled first to 0..254 and then by alpha: x = 681 gives 127, and
            // with the first picture's alpha of 96 the stored red is 47.
            p[0] = static_cast<uint8_t>((x * 255 / kWidth) * alpha / 255);
            p[1] = static_cast<uint8_t>(((y % kHeight) * 255 / kHeight) * alpha / 255);
            p[2] = static_cast<uint8_t>((picture * 80 + 60) * alpha / 255);
            p[3] = alpha;
        }
    }
    return image;
}

// Moves a node along a circle: an action that runs for as long as the bench does.
class Circle final : public IntervalAction {
public:
    static Circle* create(Vec2 centre, float radius, float phase) {
        Circle* circle = make<Circle>();
        // A million seconds, more than eleven days, so the action does not end during a run.
        circle->initWithDuration(1e6f);
        circle->_centre = centre;
        circle->_radius = radius;
        circle->_phase = phase;
        return circle;
    }
    // The copy starts afresh: it takes over the path but not the time already run.
    Circle* clone() const override { return create(_centre, _radius, _phase); }
    // The progress argument is left unused, because one frame is a vanishing fraction of so long a
    // duration. The elapsed seconds drive the angle instead, at 2 radians a second, or one turn in
    // about 3.14 seconds.
    void update(float) override {
        const float angle = _phase + getElapsed() * 2;
        getTarget()->setPosition(_centre + Vec2(std::cos(angle), std::sin(angle)) * _radius);
    }

private:
    Vec2 _centre;
    float _radius = 0, _phase = 0;
};

// Spreads the centres without random numbers, so that both sides get the same places. Number 32
// gives 1184 % 1163 = 21 and 1696 % 568 = 560, hence (121, 660). The margin of 100 is more than
// the radius of 40 plus half a mover, 48, so movers stay wholly on the screen.
Vec2 moverCentre(int i) { return Vec2(100 + (i * 37) % (kWidth - 200), 100 + (i * 53) % (kHeight - 200)); }

// The pictures go in before the movers, the same order in which RawDraw::draw lists its quads, so
// both sides blend the same layers.
Scene* buildScene(Texture* atlas, int movers) {
    Scene* scene = Scene::create();
    for (int p = 0; p < kPictures; ++p) {
        Sprite* picture = Sprite::createWithTexture(atlas, Rect(0, p * kHeight, kWidth, kHeight));
        // With the anchor at the corner, a picture left at the origin fills the screen.
        picture->setAnchorPoint(Vec2());
        scene->addChild(picture);
    }
    for (int i = 0; i < movers; ++i) {
        Sprite* mover = Sprite::createWithTexture(atlas, Rect(0, kHeight * kPictures, kMoverSize, kMoverSize));
        scene->addChild(mover);
        // The index serves as the phase in radians; radius and phase must match those in
        // RawDraw::draw, or the two sides draw different pictures.
        mover->runAction(Circle::create(moverCentre(i), 40, static_cast<float>(i)));
    }
    return scene;
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty; of seven
// values it returns the fourth.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Gives the mean milliseconds of one frame. The warm-up frames run first and are not timed, so
// first-use costs and the switch between the two sides stay out of the figure; frames must be
// above zero.
double millisecondsOf(const std::function<void()>& frame, int frames) {
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) frame();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
}

// The same picture through GL alone: one buffer of quads, one program, one draw call a frame.
struct RawDraw {
    GLProgram* program;
    Texture* atlas;
    GLuint vertexBuffer = 0, indexBuffer = 0;
    std::vector<Vertex> vertices;
    Matrix4 projection = orthographic(Rect(0, 0, kWidth, kHeight));
    // Counts warm-up frames too, so the movers go on smoothly from round to round.
    int frame = 0;

    void quad(Rect screen, Rect pixels) {
        const float tw = static_cast<float>(atlas->pixelsWide()), th = static_cast<float>(atlas->pixelsHigh());
        const Color4 white{255, 255, 255, 255};
        const float u0 = pixels.minX() / tw, u1 = pixels.maxX() / tw;
        const float vTop = pixels.minY() / th, vBottom = pixels.maxY() / th;
        // The lower screen edge takes the larger v, since atlas rows count downwards while the
        // screen's y counts upwards. The corners go in as lower left, lower right, upper left,
        // upper right, and the indices in draw rely on that order.
        vertices.push_back({{screen.minX(), screen.minY()}, white, {u0, vBottom}});
        vertices.push_back({{screen.maxX(), screen.minY()}, white, {u1, vBottom}});
        vertices.push_back({{screen.minX(), screen.maxY()}, white, {u0, vTop}});
        vertices.push_back({{screen.maxX(), screen.maxY()}, white, {u1, vTop}});
    }

    void draw(View& view) {
        ++frame;
        vertices.clear();
        for (int p = 0; p < kPictures; ++p) quad(Rect(0, 0, kWidth, kHeight), Rect(0, p * kHeight, kWidth, kHeight));
        // Repeats the formula of Circle::update, with the frame count standing in for the action's
        // elapsed time.
        const float seconds = frame * kStepSeconds;
        for (int i = 0; i < kMovers; ++i) {
            const float angle = static_cast<float>(i) + seconds * 2;
            const Vec2 at = moverCentre(i) + Vec2(std::cos(angle), std::sin(angle)) * 40;
            quad(Rect::around(at, Size(kMoverSize, kMoverSize)), Rect(0, kHeight * kPictures, kMoverSize, kMoverSize));
        }
        std::vector<uint16_t> indices;
        for (size_t q = 0; q < vertices.size() / 4; ++q) {
            // Two triangles, 0-1-2 and 3-2-1, which share a diagonal and wind the same way. The
            // 303 quads need indices up to 1211; 16 bits would reach 16,384 quads.
            for (uint16_t k : {0, 1, 2, 3, 2, 1}) indices.push_back(static_cast<uint16_t>(q * 4 + k));
        }
        // Engine frames run between the raw rounds and may leave other GL state, so each frame
        // sets again what it relies on.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glEnable(GL_BLEND);
        // The source factor is one because the atlas colours are already multiplied by alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        program->use();
        glUniformMatrix4fv(program->uniformLocation(kUniformProjection), 1, GL_FALSE, projection.data());
        glUniform1i(program->uniformLocation(kUniformTexture), 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, atlas->name());
        // Made on the first draw, when a GL context exists, and used again in later frames.
        if (!vertexBuffer) glGenBuffers(1, &vertexBuffer);
        if (!indexBuffer) glGenBuffers(1, &indexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                     indices.data(), GL_STREAM_DRAW);
        glEnableVertexAttribArray(kAttributePosition);
        glEnableVertexAttribArray(kAttributeColor);
        glEnableVertexAttribArray(kAttributeTexCoord);
        // The offsets refer to the buffer bound to GL_ARRAY_BUFFER at the time of the call, so the
        // vertex buffer must be bound before these lines.
        glVertexAttribPointer(kAttributePosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glVertexAttribPointer(kAttributeColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
        glVertexAttribPointer(kAttributeTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, texCoord)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, nullptr);
        // Waits until the drawing is done, as the engine's timed frame does, so that both times
        // include it and not just the issuing of commands.
        glFinish();
        view.swapBuffers();
    }
};

}  // namespace
}  // namespace marevo

int main() {
    using namespace marevo;
    SteppedTime time(1);
    setTimeSource(&time);
    View::Options options;
    options.offscreen = true;
    options.width = kWidth;
    options.height = kHeight;
    std::unique_ptr<View> created = View::create(options);
    if (!created) return 1;
    // Taken before the pointer moves into the director; the view itself stays where it is, so the
    // reference remains good.
    View& view = *created;
    Director& director = Director::instance();
    director.setView(std::move(created));

    // Held here because the raw draw and the later scenes need the atlas after the first scene has
    // been replaced.
    RefPtr<Texture> atlas = Texture::create(atlasImage());
    director.runWithScene(buildScene(atlas.get(), kMovers));
    RawDraw raw{ProgramCache::instance().get(kProgramTextured), atlas.get()};
    // Rounds of each in turn, so that other work on the machine weighs on both alike; the median round counts.
    std::vector<double> engineRounds, rawRounds;
    for (int round = 0; round < kRounds; ++round) {
        engineRounds.push_back(millisecondsOf(
            [&] {
                director.stepFrame();
                glFinish();
            },
            kMeasuredFrames / kRounds));
        rawRounds.push_back(millisecondsOf([&] { raw.draw(view); }, kMeasuredFrames / kRounds));
    }
    const double engineMs = median(engineRounds), rawMs = median(rawRounds);

    // Comes after the drawing rounds, which need the rasteriser; from here on only the processor's
    // work is timed.
    director.setRasterizing(false);
    auto cpu = [&](int sprites) {
        director.replaceScene(buildScene(atlas.get(), sprites));
        // One frame outside the rounds takes the cost of changing to the new scene.
        director.stepFrame();
        std::vector<double> rounds;
        for (int round = 0; round < kRounds; ++round) {
            rounds.push_back(millisecondsOf([&] { director.stepFrame(); }, kCpuFrames / kRounds));
        }
        return median(rounds);
    };
    const double cpu1k = cpu(1000);
    const double cpu10k = cpu(10000);

    // A ratio above 1 is the engine's extra cost: 2.0 ms against 1.6 ms gives 1.25.
    fmt::print(
        "{{\"engine_ms\":{:.3f},\"raw_ms\":{:.3f},\"ratio\":{:.3f},\"cpu_ms_1k\":{:.3f},\"cpu_ms_10k\":{:.3f}}}\n",
        engineMs, rawMs, engineMs / rawMs, cpu1k, cpu10k);
    atlas.reset();
    director.reset();
    // The time source is a local object, so it is detached before it goes out of scope.
    setTimeSource(nullptr);
    return loggedErrorCount() == 0 ? 0 : 1;
}

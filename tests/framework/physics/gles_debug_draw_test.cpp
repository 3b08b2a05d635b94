#include "framework/physics/gles_debug_draw.h"

#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "support/engine_stage.h"

#include <gtest/gtest.h>

namespace marevo::test {
namespace {

constexpr float kPointsPerMetre = 32;

/// A node that draws a world, and whatever else a test asks, through the debug drawer.
class WorldNode final : public Node {
public:
    WorldNode(b2World* world, GLESDebugDraw* debug) : _world(world), _debug(debug) {}
    void draw(Renderer& renderer, const Affine& transform, uint32_t) override {
        _debug->draw(_world, getGlobalZOrder(), renderer, transform);
    }

private:
    b2World* _world;
    GLESDebugDraw* _debug;
};

class GLESDebugDrawTest : public EngineStage {
protected:
    // The debug drawing goes straight to GL as the frame is drawn, so the screen is rasterised.
    void SetUp() override {
        EngineStage::SetUp();
        Director::instance().getRenderer().setRasterizing(true);
    }
    std::array<uint8_t, 4> screenAt(int x, int y) {
        auto screen = Director::instance().captureScreen();
        EXPECT_TRUE(screen);
        return screen ? pixelAt(*screen, x, screen->height - 1 - y) : std::array<uint8_t, 4>{};
    }
};

TEST_F(GLESDebugDrawTest, DrawsTheWorldsShapesWhereItsNodeIsAndCountsItsDrawCalls) {
    b2World world(b2Vec2(0, 0));
    b2BodyDef definition;
    definition.position = {2, 2};  // 64 points from the node's origin
    b2Body* box = world.CreateBody(&definition);
    b2PolygonShape square;
    square.SetAsBox(1, 1);  // 64 points across
    box->CreateFixture(&square, 1);
    GLESDebugDraw debug(kPointsPerMetre);
    debug.SetFlags(b2Draw::e_shapeBit);
    auto* node = make<WorldNode>(&world, &debug);
    node->setPosition({300, 200});
    scene()->addChild(node);
    step();
    // A static body is drawn half-filled in its colour: its inside is not the background, outside it is.
    EXPECT_NE(screenAt(364, 264), (std::array<uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(screenAt(364, 320), (std::array<uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(screenAt(250, 264), (std::array<uint8_t, 4>{0, 0, 0, 0}));

    Renderer& renderer = Director::instance().getRenderer();
    renderer.resetStats();
    step();
    EXPECT_GE(renderer.stats().drawCalls, 2);  // the fill and the outline
    EXPECT_GE(renderer.stats().vertices, 8);
}

TEST_F(GLESDebugDrawTest, FlatPolygonsAreOpaqueAndParticlesTakeTheirColourBytesAsShares) {
    b2World world(b2Vec2(0, 0));
    // Shapes are drawn from inside a world's drawing: this drawer draws the test's at each body's axes.
    struct Drawer final : public GLESDebugDraw {
        using GLESDebugDraw::GLESDebugDraw;
        void DrawTransform(const b2Transform&) override {
            const b2Vec2 square[4] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
            DrawFlatPolygon(square, 4, b2Color(0, 1, 0));
            const b2Vec2 centres[1] = {{5, 1}};
            const uint8_t red[1][4] = {{255, 0, 0, 255}};
            DrawParticles(centres, 0.25f, red, 1);  // 0.25 x 32 x 8 = 64 points across
            const b2Vec2 plain[1] = {{8, 1}};
            DrawParticles(plain, 0.25f, nullptr, 1);
        }
    } drawer(kPointsPerMetre);
    drawer.SetFlags(b2Draw::e_centerOfMassBit);
    b2BodyDef definition;
    world.CreateBody(&definition);
    auto* node = make<WorldNode>(&world, &drawer);
    node->setPosition({100, 100});
    scene()->addChild(node);
    step();
    EXPECT_EQ(screenAt(132, 132), (std::array<uint8_t, 4>{0, 255, 0, 255}));
    // Added onto black at alpha 0.35: a red of 1 gives about 89, never a red clamped at 255.
    const auto particle = screenAt(260, 132);
    EXPECT_NEAR(particle[0], 89, 2);
    EXPECT_EQ(particle[1], 0);
    const auto dim = screenAt(356, 132);
    EXPECT_NEAR(dim[0], 0.1 * 0.35 * 255, 2);
    EXPECT_NEAR(dim[2], 0.3 * 0.35 * 255, 2);
    EXPECT_FLOAT_EQ(GLESDebugDraw::smoothstep(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(GLESDebugDraw::smoothstep(0.25f), 0.15625f);
}

}  // namespace
}  // namespace marevo::test

#include "minigames/m020_corn_kernels.h"

#include "base/mg_stage.h"
#include "engine/physics/physics_world.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "support/error_log.h"
#include "support/paths.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

namespace marevo {
namespace {

// The cob comes down half a second after the game is in, in another half second.
constexpr float kCobIn = 1.1f;
constexpr float kSparkle = 0.8f;

class M020Test : public test::MgStage {
protected:
    M020* begun() {
        Director::instance().setRasterizing(false);
        particleFile("particles/step01.plist", kSparkle);
        _world = PhysicsWorld::create();
        scene()->setPhysics(_world.get());
        M020* game = begin(M020::create(63), _completed);
        seconds(kCobIn);
        return game;
    }
    static Vec2 onScreen(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    /// Down at the point, through the others a frame each, and up at the last.
    void rub(const std::vector<Vec2>& points) {
        touchBegin(1, points.front());
        step();
        for (size_t i = 1; i < points.size(); ++i) {
            touchMove(1, points[i]);
            step();
        }
        touchEnd(1, points.back());
        step();
    }
    void rubAll(M020* game) {
        std::vector<Vec2> path;
        for (GXSprite* kernel : game->getKernels()) path.push_back(onScreen(kernel));
        rub(path);
    }
    static int onCob(M020* game) {
        const auto& kernels = game->getKernels();
        return static_cast<int>(
            std::count_if(kernels.begin(), kernels.end(), [](GXSprite* k) { return k->isVisible(); }));
    }
    std::vector<Node*> fallen(M020* game) const {
        std::vector<Node*> kernels;
        for (Node* child : game->getLayerJson()->getChildren())
            if (child->getName() == "fallenKernel") kernels.push_back(child);
        return kernels;
    }
    RefPtr<PhysicsWorld> _world;
    int _completed = 0;
};

TEST_F(M020Test, EachKernelComesOffOnceHoweverLongTheFingerStaysOnIt) {
    M020* game = begun();
    ASSERT_NE(game, nullptr);
    ASSERT_GT(game->getKernelCount(), 40);
    EXPECT_EQ(game->getKernelCount(), static_cast<int>(game->getKernels().size()));
    // A middle kernel of the middle row: its neighbours' pictures do not reach its centre.
    GXSprite* kernel = game->getKernels()[game->getKernelCount() / 2];
    const Vec2 at = onScreen(kernel);
    rub({at, at, at + Vec2(1, 0), at, at + Vec2(0, 1)});
    EXPECT_EQ(game->getTaken(), 1);
    EXPECT_FALSE(kernel->isVisible());
    EXPECT_EQ(kernel->getUserTag(), 1);
    EXPECT_EQ(fallen(game).size(), 1u);
    rub({at, at + Vec2(1, 1)});
    EXPECT_EQ(game->getTaken(), 1);
}

TEST_F(M020Test, APointWhereKernelsOverlapTakesThemAllAtOnce) {
    M020* game = begun();
    ASSERT_NE(game, nullptr);
    // The first point that lies in more than one kernel's rectangle, found on the cob itself.
    const auto& kernels = game->getKernels();
    for (size_t i = 0; i + 1 < kernels.size(); ++i) {
        const Rect a = kernels[i]->getBoundingBox(), b = kernels[i + 1]->getBoundingBox();
        if (a.maxX() <= b.minX() || std::abs(a.center().y - b.center().y) > 1) continue;
        const Vec2 between((a.maxX() + b.minX()) / 2, a.center().y);
        const Vec2 at = kernels[i]->getParent()->convertToWorldSpace(between);
        rub({at});
        EXPECT_EQ(game->getTaken(), 2);
        return;
    }
    FAIL() << "no two neighbouring kernels overlap";
}

TEST_F(M020Test, TheGameEndsWhenTheLastKernelIsOffAndTheBowlHoldsThemAll) {
    M020* game = begun();
    ASSERT_NE(game, nullptr);
    rubAll(game);
    EXPECT_EQ(onCob(game), 0);
    EXPECT_EQ(game->getTaken(), game->getKernelCount());
    EXPECT_EQ(game->getScore(), 0);
    // The sparkle comes 1.2 s after the last kernel, and the game is done half a second after the sparkle.
    seconds(1.2f + kSparkle + 0.4f);
    EXPECT_EQ(_completed, 0);
    seconds(0.2f);
    EXPECT_EQ(_completed, 1);

    // Every kernel lies at rest inside the glass, below the rim and between its ends.
    seconds(3);
    GXLayerJson* layout = game->getLayerJson();
    const Vec2 left = onScreen(layout->getSubNode("verts01"));
    const Vec2 right = onScreen(layout->getSubNode("verts11"));
    float bottom = left.y;
    for (int n = 1; n <= 11; ++n)
        bottom = std::min(bottom, onScreen(layout->getSubNode(fmt::format("verts{:02d}", n))).y);
    const std::vector<Node*> kernels = fallen(game);
    ASSERT_EQ(static_cast<int>(kernels.size()), game->getKernelCount());
    for (Node* kernel : kernels) {
        const Vec2 at = onScreen(kernel);
        EXPECT_GT(at.x, left.x);
        EXPECT_LT(at.x, right.x);
        EXPECT_GT(at.y, bottom);
        EXPECT_LT(at.y, std::min(left.y, right.y));
        PhysicsBody* body = getPhysicsBody(kernel);
        ASSERT_NE(body, nullptr);
        EXPECT_LT(std::hypot(body->getVelocity().x, body->getVelocity().y), 5);
    }
}

TEST_F(M020Test, ACobWithAKernelMissingSaysSoAndStillEnds) {
    // The cob's layout with its fifth kernel misnamed: the cob still has as many children, one fewer kernels.
    std::ifstream baked(test::assetsFolder() + "/game/json/m020.json");
    std::string layout((std::istreambuf_iterator<char>(baked)), std::istreambuf_iterator<char>());
    const size_t at = layout.find("\"corn_05\"");
    ASSERT_NE(at, std::string::npos);
    layout.replace(at, 9, "\"corn_x5\"");
    _folder.write("game/json/m020.json", layout);
    test::ErrorLog log;
    M020* game = begun();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("corn_05"), std::string::npos);
    EXPECT_EQ(game->getKernelCount(), static_cast<int>(game->getCorn()->getChildrenCount()) - 1);
    rubAll(game);
    seconds(3);
    EXPECT_EQ(_completed, 1);
}

TEST_F(M020Test, LeavingTheSceneTakesTheFallingKernelsOutOfTheWorld) {
    M020* game = begun();
    ASSERT_NE(game, nullptr);
    rub({onScreen(game->getKernels()[3]), onScreen(game->getKernels()[20])});
    step();
    ASSERT_EQ(game->getWorld(), _world.get());
    EXPECT_EQ(_world->getGravity(), Vec2(0, -500));
    EXPECT_FALSE(_world->getAllBodies().empty());
    game->removeFromParent();
    step();
    EXPECT_TRUE(_world->getAllBodies().empty());
}

TEST_F(M020Test, TheFingerShowsTheRubWhenTheChildWaits) {
    M020* game = begun();
    ASSERT_NE(game, nullptr);
    GXSprite* finger = game->getFinger();
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->getOpacity(), 0);
    // The cob could not be rubbed on its way down; the first hint comes a second after it has arrived.
    seconds(0.8f);
    EXPECT_EQ(finger->getOpacity(), 0);
    seconds(0.25f);
    EXPECT_GT(finger->getOpacity(), 0);
    const Vec2 home = finger->getSavedPosition();
    seconds(0.8f);
    EXPECT_GT(finger->getPositionX(), home.x + 100);
    // A touch puts it away at once; it comes back 3 s after the finger is lifted.
    const Vec2 at = onScreen(game->getKernels()[0]);
    touchBegin(1, at);
    step();
    EXPECT_EQ(finger->getOpacity(), 0);
    EXPECT_EQ(finger->getPosition(), home);
    seconds(5);
    EXPECT_EQ(finger->getOpacity(), 0);
    touchEnd(1, at);
    seconds(2.8f);
    EXPECT_EQ(finger->getOpacity(), 0);
    seconds(0.4f);
    EXPECT_GT(finger->getOpacity(), 0);
}

TEST_F(M020Test, TheCobTakesNoTouchOnItsWayDown) {
    Director::instance().setRasterizing(false);
    _world = PhysicsWorld::create();
    scene()->setPhysics(_world.get());
    M020* game = begin(M020::create(63), _completed);
    ASSERT_NE(game, nullptr);
    seconds(0.7f);
    GXSprite* corn = game->getCorn();
    EXPECT_FALSE(corn->isEnabled());
    const Vec2 at = onScreen(game->getKernels()[10]);
    rub({at, at + Vec2(5, 0)});
    EXPECT_EQ(game->getTaken(), 0);
    seconds(0.5f);
    EXPECT_TRUE(corn->isEnabled());
    EXPECT_EQ(corn->getPosition(), corn->getSavedPosition());
}

}  // namespace
}  // namespace marevo

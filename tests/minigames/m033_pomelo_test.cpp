#include "minigames/m033_pomelo.h"

#include "base/mg_stage.h"
#include "engine/nodes/particle_system.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"

#include <algorithm>
#include <string>
#include <vector>

namespace marevo {
namespace {

// The pomelo swings in; a torn segment falls and settles in the bowl.
constexpr float kPomeloIn = 1;
constexpr float kSettle = 2;
// The next pomelo: the fade, a second, and its way in.
constexpr float kNextPomelo = 2.5f;
constexpr float kAfterEnd = 4;
constexpr float kAfterSparkle = 0.5f;
constexpr float kMargin = 0.1f;

class M033Test : public test::MgStage {
protected:
    M033* begun() {
        scene()->setPhysics(PhysicsWorld::create());
        M033* game = begin(M033::create(51), _completed);
        seconds(kPomeloIn);
        return game;
    }
    static Vec2 middleOf(Node* node) {
        const Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    /// Down on the segment, `by` downwards in moves of 5, and up, unless the segment has ended the touch.
    void pull(GXSprite* segment, float by) {
        const Vec2 from = middleOf(segment);
        touchBegin(1, from);
        step();
        for (float d = 5; d <= by + 0.01f; d += 5) {
            touchMove(1, from - Vec2(0, d));
            step();
        }
        touchEnd(1, from - Vec2(0, by));
        step();
    }
    /// The torn pieces: clones of the segments in the layout.
    static std::vector<Node*> pieces(M033* game) {
        std::vector<Node*> out;
        for (Node* child : game->getLayerJson()->getChildren())
            if (child->getName().rfind("pomelo_0", 0) == 0) out.push_back(child);
        return out;
    }
    /// Between the tops of the bowl's walls and below them.
    static bool inBowl(M033* game, Node* piece) {
        const Vec2 left = game->getLayerJson()->getSubNode("verts01")->getPosition();
        const Vec2 right = game->getLayerJson()->getSubNode("verts11")->getPosition();
        const Vec2 at = piece->getPosition();
        return at.x > left.x && at.x < right.x && at.y < std::min(left.y, right.y);
    }
    int _completed = 0;
};

TEST_F(M033Test, APullStretchesTheSegmentAndLettingGoSpringsItBack) {
    M033* game = begun();
    ASSERT_NE(game, nullptr);
    GXSprite* segment = game->getSegment(2);
    ASSERT_NE(segment, nullptr);
    const float rest = segment->getScaleY();
    // Upwards nothing happens.
    const Vec2 from = middleOf(segment);
    touchBegin(1, from);
    step();
    touchMove(1, from + Vec2(0, 40));
    step();
    EXPECT_FLOAT_EQ(segment->getScaleY(), rest);
    // 25 down: half the stretch.
    touchMove(1, from - Vec2(0, 25));
    step();
    EXPECT_FLOAT_EQ(segment->getScaleY(), 1.15f);
    EXPECT_FALSE(game->isTorn());
    touchEnd(1, from - Vec2(0, 25));
    seconds(0.4f);
    EXPECT_FLOAT_EQ(segment->getScaleY(), rest);
    EXPECT_TRUE(segment->isVisible());
    EXPECT_TRUE(pieces(game).empty());
}

TEST_F(M033Test, ASegmentTearsAtFiftyDuringTheMoveAndFallsIntoTheBowl) {
    M033* game = begun();
    ASSERT_NE(game, nullptr);
    GXSprite* segment = game->getSegment(1);
    const Vec2 from = middleOf(segment);
    touchBegin(1, from);
    step();
    touchMove(1, from - Vec2(0, 60));
    step();
    // Torn and stretched no further, and the touch is over without the finger lifting: the segment drops.
    EXPECT_FLOAT_EQ(segment->getScaleY(), 1.3f);
    step();
    EXPECT_FALSE(segment->isVisible());
    EXPECT_EQ(pieces(game).size(), 1u);
    seconds(kSettle);
    touchEnd(1, from - Vec2(0, 60));
    const std::vector<Node*> torn = pieces(game);
    ASSERT_EQ(torn.size(), 1u);
    PhysicsBody* body = getPhysicsBody(torn.front());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(game->getWorld()->getGravity(), Vec2(0, -100));
    // It lies in the bowl, between the rims, and the segment waits hidden at its place for the next pomelo.
    EXPECT_TRUE(inBowl(game, torn.front()));
    EXPECT_EQ(segment->getPosition(), segment->getSavedPosition());
    EXPECT_EQ(game->getSegmentsTorn(), 1);
}

TEST_F(M033Test, TwelveTearsOfThreePomelosEndTheGameWithoutPoints) {
    M033* game = begun();
    ASSERT_NE(game, nullptr);
    for (int pomelo = 1; pomelo <= M033::kPomelos; ++pomelo) {
        for (int n = 1; n <= M033::kSegments; ++n) {
            pull(game->getSegment(n), 70);
            seconds(0.5f);
        }
        EXPECT_EQ(game->getPomelosDone(), pomelo);
        EXPECT_EQ(game->getSegmentsTorn(), 0);
        if (pomelo < M033::kPomelos) {
            seconds(kNextPomelo);
            EXPECT_EQ(_completed, 0);
        }
    }
    // The step ends half a second after the sparkle's particles have lived out, not after its emitter stops.
    const ParticleSystem* sparkle = nullptr;
    for (int frame = 0; frame < kFramesPerSecond * kAfterEnd && !sparkle; ++frame) {
        step();
        for (Node* child : game->getChildren())
            if ((sparkle = dynamic_cast<ParticleSystem*>(child))) break;
    }
    ASSERT_NE(sparkle, nullptr);
    // The sparkle removes itself when done: read it now.
    const float life = sparkle->getLife();
    ASSERT_GT(life, sparkle->getDuration() + kMargin);
    const float due = life + kAfterSparkle;
    seconds(due - kMargin);
    EXPECT_EQ(_completed, 0);
    seconds(2 * kMargin);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), 0);
    const std::vector<Node*> torn = pieces(game);
    EXPECT_EQ(torn.size(), 12u);
    for (Node* piece : torn) {
        EXPECT_NE(getPhysicsBody(piece), nullptr);
        EXPECT_TRUE(inBowl(game, piece)) << piece->getPositionX() << ", " << piece->getPositionY();
    }
}

}  // namespace
}  // namespace marevo

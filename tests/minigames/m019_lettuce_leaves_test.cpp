#include "minigames/m019_lettuce_leaves.h"

#include "base/mg_stage.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"

#include <cstdio>

namespace marevo {
namespace {

// The head drops in within half a second.
constexpr float kHeadIn = 1;

class M019Test : public test::MgStage {
protected:
    M019* begun() {
        M019* game = begin(M019::create(50), _completed);
        seconds(kHeadIn);
        return game;
    }
    static GXSprite* leaf(M019* game, int number) {
        char name[32];
        std::snprintf(name, sizeof name, "leavel%02d", number);
        return dynamic_cast<GXSprite*>(game->getLayerJson()->getSubNode(name));
    }
    static Vec2 onScreen(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    /// Down on the leaf, held a while, then `by` in a few steps, and up.
    void pull(Node* node, Vec2 by, float hold) {
        const Vec2 from = onScreen(node);
        touchBegin(1, from);
        seconds(hold);
        for (int n = 1; n <= 5; ++n) {
            touchMove(1, from + by * (n / 5.f));
            step();
        }
        touchEnd(1, from + by);
        seconds(0.5f);
    }
    int _completed = 0;
};

TEST(M019Score, TheShareOfTornLeavesDecidesThePoints) {
    struct Case {
        int failures, leaves, points;
    };
    for (const Case& c : {Case{0, 3, 100}, Case{1, 3, 100}, Case{2, 3, 81}, Case{3, 6, 81}, Case{4, 6, 81},
                          Case{5, 6, 70}, Case{0, 0, 100}})
        EXPECT_EQ(M019::scoreFor(c.failures, c.leaves), c.points) << c.failures << " of " << c.leaves;
}

TEST_F(M019Test, OnlyTheNextLeafComesOffAndOnlyByAFullPull) {
    M019* game = begun();
    ASSERT_NE(game, nullptr);
    ASSERT_GT(game->getLeafCount(), 2);
    // The second leaf cannot be pulled before the first; a short pull only tilts the first, which turns back.
    pull(leaf(game, 2), Vec2(-200, 0), 0.3f);
    EXPECT_EQ(game->getCurrentLeaf(), 1);
    GXSprite* first = leaf(game, 1);
    const float rest = first->getRotation();
    pull(first, Vec2(60, 0), 0.3f);
    EXPECT_EQ(game->getCurrentLeaf(), 1);
    EXPECT_NEAR(first->getRotation(), rest, 0.5f);
    // Pulled the wrong way nothing happens; the right way it comes off into the bowl, whole.
    pull(first, Vec2(-200, 0), 0.3f);
    EXPECT_EQ(game->getCurrentLeaf(), 1);
    pull(first, Vec2(200, 0), 0.3f);
    EXPECT_EQ(game->getCurrentLeaf(), 2);
    EXPECT_EQ(game->getFailures(), 0);
    EXPECT_EQ(first->getParent(), game->getLayerJson());
}

TEST_F(M019Test, AHastyPullTearsEveryLeafButTheLast) {
    M019* game = begun();
    ASSERT_NE(game, nullptr);
    const int leaves = game->getLeafCount();
    for (int n = 1; n <= leaves; ++n) pull(leaf(game, n), Vec2(M019::directionOf(n) * 200.f, 0), 0);
    EXPECT_EQ(game->getFailures(), leaves - 1);
    seconds(3);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), M019::scoreFor(leaves - 1, leaves));
}

}  // namespace
}  // namespace marevo

#include "minigames/m007_slicing.h"

#include "base/mg_stage.h"
#include "engine/physics/physics_world.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "minigames/base/salad_choice.h"

#include <vector>

namespace marevo {
namespace {

// The count-down before the first toss, and the cutting window.
constexpr float kCountDown = 4.5f;
constexpr float kWindow = 5;

/// The salad scene as the slicing game sees it.
class SaladHost final : public Node, public SaladChoice {
public:
    explicit SaladHost(std::vector<int> chosen) : _chosen(std::move(chosen)) {}
    std::vector<int> getM034FoodIdxVec() const override { return _chosen; }
    void setM034FoodIdxVec(std::vector<int> chosen) override { _chosen = std::move(chosen); }

private:
    std::vector<int> _chosen;
};

class M007Test : public test::MgStage {
protected:
    void SetUp() override {
        test::MgStage::SetUp();
        _world = PhysicsWorld::create();
        scene()->setPhysics(_world.get());
    }
    M007* begun(eGameType dish, Node* host = nullptr) {
        auto* made = make<M007>(dish);
        (host ? host : scene())->addChild(made);
        made->setVisible(false);
        made->initGame();
        made->setOnComplete([this] { ++_completed; });
        made->beginGame();
        seconds(kCountDown);
        return made;
    }
    static GXSkeletonAnimation* flying(M007* game) {
        return game->getCurrentIndex() < game->getVegetables().size()
                   ? game->getVegetables()[game->getCurrentIndex()].get()
                   : nullptr;
    }
    static Vec2 middleOf(M007* game) { return flying(game)->getContentRectInWorld().center(); }
    /// Steps until the vegetable tops out, as a child would wait for it.
    void untilApex(M007* game) {
        for (int frame = 0; frame < 600; ++frame) {
            PhysicsBody* body = getPhysicsBody(flying(game));
            if (body && body->getVelocity().y <= 0) return;
            step();
        }
        FAIL() << "the vegetable never topped out";
    }
    /// One touch that passes back and forth through the vegetable: each turn inside it is one cut.
    void cut(M007* game, int cuts) {
        const Vec2 middle = middleOf(game);
        const float outside = flying(game)->getContentRectInWorld().size.width;
        touchBegin(1, middle + Vec2(outside, 0));
        step();
        for (int n = 0; n < cuts; ++n) {
            touchMove(1, middleOf(game) + Vec2(n % 2 ? 20.f : -20.f, 0));
            step();
        }
        touchEnd(1, middleOf(game));
        step();
    }
    RefPtr<PhysicsWorld> _world;
    int _completed = 0;
};

struct Grade {
    int cuts;
    int points;
    size_t next;  // the vegetable tossed after this one falls out
    int pieces;   // that burst out of it
};

class M007GradeTest : public M007Test, public ::testing::WithParamInterface<Grade> {};

// Seven cuts are a miss and the same vegetable comes again; from eight on the vegetable bursts, into fewer pieces
// the fewer the cuts.
TEST_P(M007GradeTest, ScoresTheCutsWhenTheWindowCloses) {
    M007* game = begun(22);
    untilApex(game);
    GXSkeletonAnimation* vegetable = flying(game);
    cut(game, GetParam().cuts);
    EXPECT_EQ(game->getCuts(), GetParam().cuts);
    seconds(kWindow + 1);
    EXPECT_EQ(game->getPoints(), GetParam().points);
    int shown = 0;
    for (Node* piece : vegetable->getChildren()) shown += piece->isVisible();
    EXPECT_EQ(shown, GetParam().pieces);
    seconds(4);
    EXPECT_EQ(game->getCurrentIndex(), GetParam().next);
    EXPECT_EQ(game->getScore(), 0) << "the points reach the score only at the end";
}

INSTANTIATE_TEST_SUITE_P(Cuts, M007GradeTest,
                         ::testing::Values(Grade{7, 0, 0, 0}, Grade{8, 60, 1, 5}, Grade{17, 60, 1, 5},
                                           Grade{18, 80, 1, 10}, Grade{29, 80, 1, 10}, Grade{30, 100, 1, 20}));

// A cut at the very top of the toss holds the vegetable there for the whole window instead of letting it drop.
TEST_F(M007Test, AFirstCutAtTheTopHoldsTheVegetableUntilTheWindowCloses) {
    M007* game = begun(22);
    untilApex(game);
    const float top = flying(game)->getPositionY();
    cut(game, 1);
    seconds(kWindow - 0.2f);
    EXPECT_TRUE(game->isWindowOpen());
    EXPECT_FALSE(game->isTossOver());
    EXPECT_NEAR(flying(game)->getPositionY(), top, 40);
    EXPECT_EQ(_world->getGravity(), Vec2(0, 0));
}

TEST_F(M007Test, OnlyAFastMoveOutOfTheVegetableCuts) {
    M007* game = begun(22);
    untilApex(game);
    const Rect area = flying(game)->getContentRectInWorld();
    const Vec2 middle = area.center();
    const float out = area.size.width / 2 + 2;
    // Down inside and held still: nothing yet; then a slow step out over the edge.
    touchBegin(1, middle + Vec2(out - 4, 0));
    step();
    touchMove(1, middle + Vec2(out + 1, 0));
    step();
    EXPECT_EQ(game->getCuts(), 0);
    touchEnd(1, middle + Vec2(out + 1, 0));
    step();
    // A fast one over the same edge cuts.
    const Vec2 now = flying(game)->getContentRectInWorld().center();
    touchBegin(2, now + Vec2(out - 20, 0));
    step();
    touchMove(2, now + Vec2(out + 20, 0));
    step();
    EXPECT_EQ(game->getCuts(), 1);
    touchEnd(2, now + Vec2(out + 20, 0));
    step();
}

// The salad scene's chosen ingredients are what is tossed; a salad dish outside its scene has nothing to toss and ends
// at once with no points.
TEST_F(M007Test, TossesTheChosenSaladIngredients) {
    auto* salad = make<SaladHost>(std::vector<int>{2, 7, 9});
    scene()->addChild(salad);
    M007* game = begun(52, salad);
    ASSERT_EQ(game->getVegetables().size(), 3u);
    EXPECT_EQ(game->getVegetables()[0]->getName(), "tomato");
    EXPECT_EQ(game->getVegetables()[1]->getName(), "mango");
    EXPECT_EQ(game->getVegetables()[2]->getName(), "orange");
}

TEST_F(M007Test, ASaladOutsideItsSceneEndsAtOnceWithNoPoints) {
    M007* game = begun(51);
    seconds(3);
    EXPECT_TRUE(game->getVegetables().empty());
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), 0);
}

TEST_F(M007Test, LeavingTheSceneTakesEveryBodyOutOfTheWorld) {
    M007* game = begun(31);
    untilApex(game);
    ASSERT_FALSE(_world->getAllBodies().empty());
    game->removeFromParent();
    step();
    EXPECT_TRUE(_world->getAllBodies().empty());
}

}  // namespace
}  // namespace marevo

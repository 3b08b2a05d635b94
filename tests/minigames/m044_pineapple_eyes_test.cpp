#include "minigames/m044_pineapple_eyes.h"

#include "base/mg_stage.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"

#include <cmath>

namespace marevo {
namespace {

class M044Test : public test::MgStage {
protected:
    void SetUp() override {
        MgStage::SetUp();
        Director::instance().setRasterizing(false);
    }
    // The pineapple in and the clamp resting at the edge.
    M044* begun() {
        M044* game = begin(make<M044>(71), _completed);
        seconds(2);
        return game;
    }
    static Vec2 worldOf(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    static Node* spot(M044* game, int n) {
        Node* eyes = game->getLayerJson()->getSubNode("pineapple_eye");
        return eyes->getChildByName("eye_0" + std::to_string(n));
    }
    // Where the finger puts the clamp so that its grabbing point lies on eye n.
    static Vec2 onEye(M044* game, int n) {
        return worldOf(spot(game, n)) - game->getClamp()->getChildByName("phy")->getPosition();
    }
    // A drag from where the clamp rests to `to`, `frames` frames long, the finger staying down.
    void sweep(M044* game, Vec2 to, int frames) {
        const Vec2 from = worldOf(game->getClamp());
        touchBegin(1, from);
        step();
        for (int i = 1; i <= frames; ++i) {
            touchMove(1, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            step();
        }
    }
    int _completed = 0;
};

TEST_F(M044Test, AnEyeIsTakenOnlyHalfASecondAfterTheClampIsTouched) {
    M044* game = begun();
    sweep(game, onEye(game, 1), 12);  // 0.2 s
    EXPECT_TRUE(game->isInputAllowed());
    EXPECT_FALSE(game->mayGrab());
    for (int i = 0; i < 30; ++i) {  // trembling on the eye past 0.5 s
        touchMove(1, onEye(game, 1) + Vec2(i % 2 ? 1.f : -1.f, 0));
        step();
    }
    EXPECT_FALSE(game->isInputAllowed());
    EXPECT_EQ(game->getClampIndex(), 0);
    touchEnd(1, onEye(game, 1));
}

TEST_F(M044Test, ReleasedAwayFromTheEyesTheClampGoesBackToItsPlace) {
    M044* game = begun();
    const Vec2 rest = worldOf(game->getClamp());
    sweep(game, rest + Vec2(0, -200), 40);
    touchEnd(1, rest + Vec2(0, -200));
    seconds(0.5f);
    EXPECT_NEAR(worldOf(game->getClamp()).x, rest.x, 1);
    EXPECT_NEAR(worldOf(game->getClamp()).y, rest.y, 1);
    EXPECT_NEAR(game->getClamp()->getRotation(), 10, 0.5f);
    EXPECT_TRUE(game->isInputAllowed());
}

TEST_F(M044Test, ThreeTapsOnTheClampTakeTheEyeOutAndATapDuringAShakeIsRefused) {
    M044* game = begun();
    sweep(game, onEye(game, 2), 40);
    touchEnd(1, onEye(game, 2));
    seconds(1.5f);
    ASSERT_TRUE(game->isInputAllowed());
    const Vec2 eye = worldOf(spot(game, 2));
    for (int shake = 1; shake <= M044::kShakesPerEye; ++shake) {
        touchBegin(1, eye);
        step();
        touchEnd(1, eye);
        step();
        // A second tap while it shakes counts nothing.
        touchBegin(2, eye);
        step();
        touchEnd(2, eye);
        seconds(0.5f);
        EXPECT_EQ(spot(game, 2)->getTag(), shake);
    }
    EXPECT_TRUE(game->isEyeOut(1));
    EXPECT_FALSE(game->isEyeOut(0));
}

}  // namespace
}  // namespace marevo

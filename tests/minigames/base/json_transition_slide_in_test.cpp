/*
 * Drives the JsonTransitionSlideIn singleton through its three ways of changing games: the slide,
 * the reveal of a first game and the swap. Each test builds hidden games in the stage's scene,
 * sets the one-shot callbacks, starts a transition and steps the clock to just before and just
 * after the moment something is due. The singleton outlives a scene, so the fixture destroys it
 * after each test and one test empties the scene in mid-slide.
 */
#include "minigames/base/json_transition_slide_in.h"

#include "mg_stage.h"

namespace marevo {
namespace {

// A game over a layout of its own with the named decorations.
class Decorated final : public MBase {
public:
    Decorated() : MBase(10, static_cast<eM_GameStep>(1)) {}
    void build(const std::vector<std::string>& names) {
        _layerJson = GXLayerJson::create("game/json/progressDefault.json");
        addChild(_layerJson);
        for (const std::string& name : names) {
            GXLayer* node = GXLayer::create();
            // Registered under its name for getSubNode and also made a child of the layout, so the
            // transition can find the node and the scene can draw it.
            _layerJson->addSubNode(name, node);
            _layerJson->addChild(node);
        }
    }
    // Count the calls of the two hooks below, which the swap makes on the old and the new game.
    int outs = 0, ins = 0;
    void transition_1_out(float) override { ++outs; }
    void transition_1_in(float) override { ++ins; }
};

class TransitionTest : public test::MgStage {
protected:
    // The singleton goes first, while the stage still stands; otherwise its callbacks, which
    // capture a finished test's locals, would reach the next test.
    void TearDown() override {
        JsonTransitionSlideIn::destroy();
        MgStage::TearDown();
    }
    // Returned hidden and owned by the scene, so a later isVisible() shows that the transition
    // itself revealed the game.
    Decorated* game(const std::vector<std::string>& names = {}) {
        auto* made = make<Decorated>();
        made->build(names);
        scene()->addChild(made);
        made->setVisible(false);
        return made;
    }
    JsonTransitionSlideIn& slide() { return *JsonTransitionSlideIn::getInstance(); }
};

TEST_F(TransitionTest, PopNodeNamesNeedAnAThreeDigitsAndAFifthCharacter) {
    struct Case {
        const char* name;
        bool pop;
    };
    // "a0010" passes because any fifth character will do, even a digit, while "a001" stops one
    // short. "a01x_y" fails on its third digit, and the capital A shows that case matters.
    for (Case c : {Case{"a001_bowl", true}, Case{"a0010", true}, Case{"a001", false}, Case{"b001_x", false},
                   Case{"a01x_y", false}, Case{"A001_x", false}, Case{"", false}})
        EXPECT_EQ(JsonTransitionSlideIn::isPopNodeKey(c.name), c.pop) << c.name;
    EXPECT_FALSE(JsonTransitionSlideIn::isPopNodeKey(nullptr));
}

TEST_F(TransitionTest, TheSlideMovesBothGamesOneWidthAndThenPopsTheNodesByNumber) {
    Decorated* old = game();
    Decorated* next = game({"a003_c", "a002_a", "plain", "a002_b"});
    old->setVisible(true);
    int finished = 0, popped = 0;
    slide().setOnTransitionFinish([&] { ++finished; });
    slide().setPopNodeShowFinish([&] { ++popped; });
    slide().transition(old, next, 0.5f);
    EXPECT_FLOAT_EQ(next->getPositionX(), window().width);
    EXPECT_TRUE(next->isVisible());
    // Sorted by number, not by the order of adding: both 2s come before the 3, and of equal
    // numbers the one added later, a002_b, is first. "plain" is left out.
    const auto& pops = slide().getPopNodes();
    ASSERT_EQ(pops.size(), 3u);
    EXPECT_EQ(pops[0].node, next->getLayerJson()->getSubNode("a002_b"));
    EXPECT_EQ(pops[1].node, next->getLayerJson()->getSubNode("a002_a"));
    EXPECT_EQ(pops[2].number, 3);
    EXPECT_FALSE(pops[0].node->isVisible());
    // 33 frames, three past the end of the 0.5 s slide.
    seconds(0.55f);
    EXPECT_FLOAT_EQ(next->getPositionX(), 0);
    EXPECT_FLOAT_EQ(old->getPositionX(), -window().width);
    EXPECT_TRUE(old->isVisible());
    EXPECT_EQ(finished, 1);
    seconds(0.2f);  // numbers 2 pop after 0.3 s
    EXPECT_FALSE(pops[0].node->isVisible());
    // The slide ends at 0.5 s and the 2s are due 0.3 s later, at 0.8 s: still hidden at 0.75 s,
    // shown at 0.95 s.
    seconds(0.2f);
    EXPECT_TRUE(pops[0].node->isVisible());
    EXPECT_TRUE(asked("P010:010"));
    seconds(2);
    EXPECT_EQ(popped, 1);

    // The one-shot callbacks do not come back at the next slide.
    Decorated* third = game();
    slide().transition(next, third, 0.5f);
    seconds(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(popped, 1);
}

TEST_F(TransitionTest, AGameWithoutALayoutIsNotMoved) {
    auto* bare = make<MBase>(10, static_cast<eM_GameStep>(1));
    scene()->addChild(bare);
    int finished = 0;
    slide().setOnTransitionFinish([&] { ++finished; });
    // Both forms refuse a game whose layout was not loaded, and the finish callback stays silent
    // as well.
    slide().transition(bare);
    slide().transition(game(), bare, 0.5f);
    seconds(1);
    EXPECT_EQ(finished, 0);
    EXPECT_FLOAT_EQ(bare->getPositionX(), 0);
}

TEST_F(TransitionTest, TheRevealShowsTheFirstGameAndItsPopNodes) {
    Decorated* first = game({"a001_x"});
    int finished = 0;
    slide().setOnTransitionFinish([&] { ++finished; });
    slide().transition(first);
    EXPECT_TRUE(first->isVisible());
    seconds(0.05f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(first->getLayerJson()->getSubNode("a001_x")->isVisible());
}

TEST_F(TransitionTest, TheSwapRemovesTheOldGameAndShowsTheNewOne) {
    Decorated* old = game();
    Decorated* next = game();
    int finished = 0;
    slide().setOnTransition_1Finish([&] { ++finished; });
    RefPtr<Decorated> held(old);  // the scene was its only owner
    slide().transition_1(old, next, 0.5f);
    EXPECT_EQ(old->outs, 1);
    // The new game is still hidden at 0.45 s and shown at 0.55 s, so the change falls at the end
    // of the 0.5 s, though the old game's out hook has run at once.
    seconds(0.45f);
    EXPECT_FALSE(next->isVisible());
    seconds(0.1f);
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(next->ins, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(old->getParent(), nullptr);
}

TEST_F(TransitionTest, LeavingInMidSlideDropsTheDeadScenesCallbacks) {
    Decorated* old = game();
    Decorated* next = game({"a001_x"});
    int stale = 0;
    slide().setOnTransitionFinish([&] { ++stale; });
    slide().setPopNodeShowFinish([&] { ++stale; });
    slide().transition(old, next, 0.5f);
    seconds(0.2f);
    // At 0.2 s of 0.5 s, so both callbacks are still pending when their games go.
    scene()->removeAllChildren();  // the player leaves the scene
    EXPECT_TRUE(slide().getPopNodes().empty());

    // The next scene's own slide runs only its own callbacks.
    Decorated* a = game();
    Decorated* b = game();
    int own = 0;
    slide().transition(a, b, 0.5f);
    // Set after the slide has begun, which is early enough because the callback is looked up when
    // the slide ends.
    slide().setOnTransitionFinish([&] { ++own; });
    seconds(1);
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(own, 1);
}

}  // namespace
}  // namespace marevo

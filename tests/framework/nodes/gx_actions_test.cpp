/*
 * Runs the framework's actions on sprites and counts whole steps to see when they take effect.
 * Times turn into steps at 60 a second, so a delay of 1 is 60 steps. In the delay tests a callback
 * in the chain notes the step it ran in, which is compared with the time asked for or drawn. For
 * the instant actions, state such as enabled flags, tags and order is read back from the nodes.
 */
#include "framework/nodes/gx_actions.h"
#include "framework/framework_stage.h"
#include "framework/nodes/gx_effects.h"
#include "framework/nodes/gx_sprite.h"

#include "engine/actions/actions.h"
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include <set>

namespace marevo {
namespace {

class ActionsTest : public test::FrameworkStage {
protected:
    void SetUp() override {
        FrameworkStage::SetUp();
        picture("dot.png", 4, 4, {255, 255, 255, 255});
    }
    GXSprite* sprite(Node* parent) {
        GXSprite* node = GXSprite::create("dot.png");
        parent->addChild(node);
        return node;
    }
    uint64_t steps() const { return Director::instance().getTotalFrames(); }
};

TEST_F(ActionsTest, ARandomDelayOfEqualBoundsWaitsExactlyThatLong) {
    GXSprite* node = sprite(scene());
    uint64_t calledAt = 0;
    const uint64_t start = steps();
    node->runAction(
        Sequence::create({GXActionDelayTimeRandom::create(1, 1), CallFunc::create([&] { calledAt = steps(); })}));
    step(70);
    EXPECT_EQ(calledAt - start, 60u) << "called in the step that ends the 60 steps of waiting";
}

TEST_F(ActionsTest, ARepeatedChainWaitsAFreshRandomTimeOnEveryRound) {
    // A fixed seed makes the draws the same on every run.
    seedRandom(3);
    GXSprite* node = sprite(scene());
    // Kept in a variable because each draw replaces its duration, which the callback right after
    // it reads for the round just ended.
    GXActionDelayTimeRandom* delay = GXActionDelayTimeRandom::create(0.5f, 2);
    struct Round {
        uint64_t step;
        float drawn;
    };
    std::vector<Round> rounds;
    node->runAction(RepeatForever::create(Sequence::create({delay, CallFunc::create([&] {
                                                                rounds.push_back({steps(), delay->getDuration()});
                                                            })})));
    // 2400 steps hold about 20 rounds even if every draw is near the upper bound of 120 steps,
    // well above the 12 asked for.
    step(60 * 40);
    ASSERT_GE(rounds.size(), 12u);
    std::set<float> drawn;
    // Starts at 1 because a round's length is measured from the round before it: a draw of 1.25
    // has to last 75 steps, give or take one.
    for (size_t i = 1; i < rounds.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(rounds[i].drawn, 0.5f);
        EXPECT_LT(rounds[i].drawn, 2.f);
        // Each round lasts as long as its own draw, not as long as the first one.
        EXPECT_NEAR(static_cast<double>(rounds[i].step - rounds[i - 1].step), rounds[i].drawn * 60, 1.01);
        drawn.insert(rounds[i].drawn);
    }
    EXPECT_GT(drawn.size(), 5u);
}

TEST_F(ActionsTest, InstantActionsSwitchFrameworkStateAtTheirPointOfTheChain) {
    GXSprite* node = sprite(scene());
    GXSprite* child = sprite(node);
    GXSprite* other = sprite(scene());
    struct Stops final : GXEffectPlayer {
        int playEffect(const std::string&, bool, float) override { return -1; }
        void stopEffect(unsigned id) override { stopped.push_back(id); }
        std::vector<unsigned> stopped;
    } sounds;
    GXEffectPlayer::install(&sounds);
    node->runAction(Sequence::create({DelayTime::create(0.5f), GXActionSetEnabled::create(false, true),
                                      GXActionSetZOrder::create(9), GXActionSetUserTag::create(4.5f),
                                      GXActionHide::create(other), GXActionStopEffect::create(12)}));
    // Half a second is 30 steps: after 29 nothing has changed, after 31 the instant actions behind
    // the delay have run.
    step(29);
    EXPECT_TRUE(child->isEnabled());
    step(2);
    EXPECT_FALSE(node->isEnabled());
    EXPECT_FALSE(child->isEnabled());
    EXPECT_EQ(node->getLocalZOrder(), 9);
    EXPECT_EQ(node->getUserTag(), 4.5f);
    EXPECT_FALSE(other->isVisible()) << "the node named at creation, not the one running it";
    EXPECT_TRUE(node->isVisible());
    EXPECT_THAT(sounds.stopped, ::testing::ElementsAre(12u));
    node->runAction(GXActionShow::create(other));
    step();
    EXPECT_TRUE(other->isVisible());
    // The player is a local, so it is uninstalled before it goes out of scope.
    GXEffectPlayer::install(nullptr);

    Node* plain = Node::create();  // no framework part: left alone
    scene()->addChild(plain);
    plain->runAction(Sequence::create({GXActionSetEnabled::create(false, true), GXActionSetUserTag::create(1)}));
    // Nothing is checked afterwards: the step only has to get through.
    step();
}

}  // namespace
}  // namespace marevo

/*
 * Plays keyframe timelines in a running scene and checks what the node shows after a counted
 * number of steps. Node and timeline carry the same tag, which is how the action, run on the
 * scene, finds the node to move. Tests add their keys, call run() and then start a range or a
 * pose. A step is a sixtieth of a second, one frame at speed 1, so steps read as frame numbers.
 */
#include "engine/timeline/action_timeline.h"
#include "engine/actions/easing.h"
#include "support/engine_stage.h"

#include <gmock/gmock.h>

#include <cstdint>

namespace marevo {
namespace {

constexpr int kTag = 7;

// The number is stored in the pointer value itself, so the result must never be dereferenced.
void* tagged(int tag) { return reinterpret_cast<void*>(static_cast<intptr_t>(tag)); }

PositionFrame* positionKey(int index, Vec2 at, bool tween = true, int tweenType = kTweenLinear) {
    auto* key = PositionFrame::create();
    key->setFrameIndex(index);
    key->setPosition(at);
    key->setTween(tween);
    key->setTweenType(tweenType);
    return key;
}

EventFrame* eventKey(int index, const std::string& name) {
    auto* key = EventFrame::create();
    key->setFrameIndex(index);
    key->setEvent(name);
    return key;
}

class ActionTimelineTest : public test::EngineStage {
protected:
    // The action is built but not started, so a test can still add keys, set listeners or clone
    // it. The two named ranges share frame 30, the end of one and the start of the other.
    void SetUp() override {
        EngineStage::SetUp();
        node = Node::create();
        node->setUserData(tagged(kTag));
        scene()->addChild(node);
        action = ActionTimeline::create();
        action->setDuration(60);
        moves = FrameTimeline::create();
        moves->setActionTag(kTag);
        action->addTimeline(moves);
        action->addAnimationInfo({"walk", 0, 30});
        action->addAnimationInfo({"rest", 30, 60});
    }
    ActionTimeline* run() {
        scene()->runAction(action);
        return action;
    }

    Node* node = nullptr;
    ActionTimeline* action = nullptr;
    FrameTimeline* moves = nullptr;
};

// Frame 10 is half way from 0 to 100, so 50. Frame 30 lies in the held stretch. Frame 50 is half
// way from 40 to 60, where quad in gives 0.25 and the position is 225.
TEST_F(ActionTimelineTest, KeysInterpolateEaseOrHoldBetweenFrames) {
    moves->addFrame(positionKey(0, Vec2(0, 0)));
    moves->addFrame(positionKey(20, Vec2(100, 0), false));    // held until frame 40
    moves->addFrame(positionKey(40, Vec2(200, 0), true, 4));  // quad in to frame 60
    moves->addFrame(positionKey(60, Vec2(300, 0)));
    run()->gotoFrameAndPlay(0, 60, false);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0) << "the start frame shows at once";
    step(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    step(20);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100) << "a key that does not tween holds";
    step(20);
    EXPECT_NEAR(node->getPositionX(), 200 + 100 * ease(Easing::QuadIn, 0.5f), 1e-3);
    step(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 300);
}

TEST_F(ActionTimelineTest, ARangeEndsOnItsLastFrameWithTheCallbackOnceOrEveryRound) {
    moves->addFrame(positionKey(0, Vec2(0, 0)));
    moves->addFrame(positionKey(30, Vec2(30, 0)));
    int ends = 0;
    run()->setLastFrameCallFunc([&] { ++ends; });
    action->play("walk", false);
    step(29);
    EXPECT_EQ(ends, 0);
    step();
    EXPECT_EQ(ends, 1) << "30 frames at 60 a second end in the 30th step";
    EXPECT_FALSE(action->isPlaying());
    step(60);
    EXPECT_EQ(ends, 1);

    action->play("walk", true);
    // Three rounds of 30 frames raise the count from 1 to 4. The last step ends a round and wraps
    // too, so x reads 0 and not the 30 of the last key.
    step(90);
    EXPECT_EQ(ends, 4) << "a loop calls back at the end of every round";
    EXPECT_TRUE(action->isPlaying());
    EXPECT_FLOAT_EQ(node->getPositionX(), 0) << "and goes round to the start";
}

TEST_F(ActionTimelineTest, EventsFireOncePerPassAndNotWhenPosing) {
    FrameTimeline* events = FrameTimeline::create();
    events->setActionTag(kTag);
    events->addFrame(eventKey(0, "start"));
    events->addFrame(eventKey(15, "step"));
    events->addFrame(eventKey(30, "end"));
    action->addTimeline(events);
    std::vector<std::string> heard;
    run()->setFrameEventCallFunc([&](EventFrame* frame) { heard.push_back(frame->getEvent()); });
    // Positions go from 14 to 16, so the key at 15 is heard only if the frames passed between two
    // steps are searched as well.
    action->setTimeSpeed(2);  // two frames a step: no key is stepped over unheard
    action->play("walk", false);
    step(20);
    EXPECT_THAT(heard, testing::ElementsAre("start", "step", "end"));
    heard.clear();
    // Frame 15 holds a key, so the silence comes from posing and not from a lack of events.
    action->gotoFrameAndPause(15);
    step(5);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ActionTimelineTest, PosingShowsAnyFrameAndHolds) {
    moves->addFrame(positionKey(0, Vec2(0, 0)));
    moves->addFrame(positionKey(60, Vec2(60, 120)));
    run()->gotoFrameAndPause(45);
    EXPECT_EQ(node->getPosition(), Vec2(45, 90));
    step(30);
    EXPECT_EQ(node->getPosition(), Vec2(45, 90));
    action->play("nothing", false);  // an unknown name logs and changes nothing
    EXPECT_EQ(action->getCurrentFrame(), 45);
}

TEST_F(ActionTimelineTest, ANodeThatGoesAwayLeavesItsTimelinesBoundToNothing) {
    moves->addFrame(positionKey(0, Vec2(0, 0)));
    moves->addFrame(positionKey(60, Vec2(60, 0)));
    run()->gotoFrameAndPlay(0, 60, true);
    step(5);
    node->removeFromParent();
    // After the drain the fixture's node pointer must not be used. The 75 steps in all pass the
    // end of the 60-frame loop, so the wrap runs without a node too.
    drainAutoreleasePool();
    EXPECT_EQ(moves->getNode(), nullptr);
    step(70);  // steps on without touching the dead node
}

TEST_F(ActionTimelineTest, ACloneCopiesContentButNotThePlayOrListeners) {
    moves->addFrame(positionKey(0, Vec2(0, 0)));
    moves->addFrame(positionKey(60, Vec2(60, 0)));
    action->setTimeSpeed(0.5f);
    action->setLastFrameCallFunc([] { FAIL() << "the clone has no listener"; });
    ActionTimeline* copy = action->clone();
    EXPECT_EQ(copy->getDuration(), 60);
    EXPECT_FLOAT_EQ(copy->getTimeSpeed(), 0.5f);
    EXPECT_TRUE(copy->isAnimationInfoExists("rest"));
    ASSERT_EQ(copy->getTimelines().at(kTag).size(), 1u);
    EXPECT_NE(copy->getTimelines().at(kTag)[0].get(), moves);
    // The original is never run, so the copy alone moves the node. At half speed 60 steps cover
    // the 30 frames of the range and reach its end, where a copied listener would fail the test.
    scene()->runAction(copy);
    copy->play("rest", false);
    step(60);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
}

// Number n belongs to family (n - 1) / 3, and the remainder picks in, out or in-out: 23 gives
// family 7 and remainder 1, the out form of elastic.
TEST(TweenProgressTest, NumbersNameTheEngineCurvesInFamiliesOfThree) {
    const struct {
        int type;
        Easing easing;
    } cases[] = {{1, Easing::SineIn},      {5, Easing::QuadOut},  {9, Easing::CubicInOut},  {18, Easing::ExpoInOut},
                 {23, Easing::ElasticOut}, {26, Easing::BackOut}, {30, Easing::BounceInOut}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(tweenProgress(c.type, {}, 0.3f), ease(c.easing, 0.3f)) << c.type;
    }
    EXPECT_FLOAT_EQ(tweenProgress(0, {}, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(tweenProgress(99, {}, 0.3f), 0.3f) << "unknown numbers are linear";
    EXPECT_NEAR(tweenProgress(kTweenCustom, {0.25f, 0.25f, 0.75f, 0.75f}, 0.3f), 0.3f, 1e-3)
        << "a straight custom curve";
    EXPECT_GT(tweenProgress(kTweenCustom, {0, 1, 0, 1}, 0.3f), 0.6f) << "a custom curve that rushes ahead";
}

}  // namespace
}  // namespace marevo

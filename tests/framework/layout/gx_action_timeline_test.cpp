/*
 * Checks how a layout's animation timeline is loaded, cloned, trimmed and played, mostly by
 * writing small JSON layouts and stepping the stage. A loaded layer keeps one template timeline
 * resting at frame 0, and a play runs a clone of it under kLayoutTimelineTag, on the layer or on a
 * given target. Timelines reach their nodes through action tags, so the tags in the JSON decide
 * what moves. At speed 1 a step advances one timeline frame, sixty to the second, so expected
 * positions can be read straight off the keys.
 */
#include "engine/actions/actions.h"
#include "framework/framework_stage.h"
#include "framework/layout/gx_layer_json_2x.h"
#include "layout_files.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

using test::layout2x;
using test::node2x;
using test::range2x;
using test::timeline2x;

// A timeline finds its node by this number, not by the node's name. twoSprites writes keys for kA
// alone, so the node with kB has to stay put when the layer itself plays.
constexpr int kA = 2, kB = 3;

// Doubled braces are fmt's escape for literal ones. Y is 0 in every key, which is why a relative
// play further down leaves its target's height unchanged.
std::string moveKey(int frame, float x) { return fmt::format(R"({{"FrameIndex": {}, "X": {}, "Y": 0}})", frame, x); }

class LayoutTimelineTest : public test::FrameworkStage {
protected:
    // Returns null for a rejected layout; otherwise the scene holds the layer. The default name is
    // the same for each call, so a later load in one test writes over the earlier file and has to
    // pick up the new text.
    GXLayerJson* load(const std::string& text, const std::string& name = "game/json/screen.json") {
        _folder.write(name, text);
        GXLayerJson* layer = GXLayerJson::create(name);
        if (layer) scene()->addChild(layer);
        return layer;
    }
    // Sprite "a" moves from 0 to 60 over the timeline; "b" is not animated. Ranges: show 0-30, idle 30-60.
    GXLayerJson* twoSprites(float speed = 1) {
        std::string text = layout2x({node2x("SpriteObjectData", "a", kA, R"("Position": {"X": 100, "Y": 5})"),
                                     node2x("SpriteObjectData", "b", kB)},
                                    60, timeline2x(kA, "Position", {moveKey(0, 0), moveKey(60, 60)}),
                                    range2x("show", 0, 30) + ", " + range2x("idle", 30, 60));
        // The searched text is exactly 12 characters long, and layout2x has to write it in just
        // this form: if find came back empty-handed, replace would throw std::out_of_range.
        text.replace(text.find("\"Speed\": 1.0"), 12, fmt::format("\"Speed\": {}", speed));
        return load(text);
    }
};

TEST_F(LayoutTimelineTest, TheTemplateRestsAtFrameZeroAndRangesHaveDurations) {
    GXLayerJson* layer = twoSprites();
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->getSubNode("a")->getPositionX(), 0) << "frame 0's key wins over the node's own value";
    ASSERT_NE(layer->getActionTimeline(), nullptr);
    EXPECT_EQ(layer->getActionTimeline()->getTag(), kLayoutTimelineTag);
    // The range covers 30 of 60 frames, so 30 / 60 = 0.5 s. An empty name stands for the whole
    // timeline, 60 / 60 = 1 s, and an unknown name gives 0 instead of failing.
    EXPECT_FLOAT_EQ(layer->getAnimationDuration("show"), 0.5f);
    EXPECT_FLOAT_EQ(layer->getAnimationDuration(""), 1);
    EXPECT_FLOAT_EQ(layer->getAnimationDuration("nothing"), 0);
    layer->removeFromParent();
    EXPECT_FLOAT_EQ(twoSprites(2)->getAnimationDuration("show"), 0.25f) << "twice the speed, half the time";

    // The keys and the range are present here and only the duration is 0. That alone leaves the
    // layer without a template, so a play returns null and even a listed range lasts 0 s.
    GXLayerJson* still = load(layout2x({node2x("SpriteObjectData", "a", kA)}, 0,
                                       timeline2x(kA, "Position", {moveKey(0, 0)}), range2x("show", 0, 30)));
    EXPECT_EQ(still->getActionTimeline(), nullptr) << "no duration, no timeline";
    EXPECT_EQ(still->playAnimation("show", false, false, nullptr, {}), nullptr);
    EXPECT_FLOAT_EQ(still->getAnimationDuration("show"), 0);
}

TEST_F(LayoutTimelineTest, APlayRunsAClonePastItsLastFrameCallbackAndThenLeavesTheLayer) {
    GXLayerJson* layer = twoSprites();
    int started = 0, ended = 0;
    // The arguments are the range name, whether to stop other plays, whether to loop, the target
    // (null for the layer itself) and the start callback. The callback gets the clone, so handlers
    // set on it do not touch the template.
    GXActionTimeline* played = layer->playAnimation("show", false, false, nullptr, [&](GXActionTimeline* clone) {
        ++started;
        clone->setLastFrameCallFunc([&] { ++ended; });
    });
    ASSERT_NE(played, nullptr);
    EXPECT_NE(played, layer->getActionTimeline());
    EXPECT_EQ(started, 1) << "the callback runs once, at the start";
    EXPECT_EQ(layer->getActionByTag(kLayoutTimelineTag), played);
    // Frame 29 is one short of the range's end. The next step reaches frame 30, which has to fire
    // the last-frame callback and take the action off the layer within that same step.
    step(29);
    EXPECT_EQ(ended, 0);
    step();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(layer->getActionByTag(kLayoutTimelineTag), nullptr) << "a finished play is removed";
    EXPECT_FLOAT_EQ(layer->getSubNode("a")->getPositionX(), 30);

    GXActionTimeline* looping = layer->playAnimation("idle", false, true, nullptr, {});
    // The range is 30 frames long, so 120 steps take the loop round four times; a play that ended
    // after one pass would be gone by now.
    step(120);
    EXPECT_EQ(layer->getActionByTag(kLayoutTimelineTag), looping) << "a loop stays until stopped";
    layer->stopAllAnimation();
    EXPECT_EQ(layer->getActionByTag(kLayoutTimelineTag), nullptr);

    int called = 0;
    // Without a name the play runs from 0 to 60 and not just over one range, so 60 steps bring "a"
    // to its last key at X 60.
    layer->playAnimation("", false, false, nullptr, [&](GXActionTimeline*) { ++called; });
    step(60);
    EXPECT_EQ(called, 0) << "no name plays everything and calls nobody";
    EXPECT_FLOAT_EQ(layer->getSubNode("a")->getPositionX(), 60);
}

TEST_F(LayoutTimelineTest, StoppingOthersStopsEarlierPlaysAndTheAnimatedNodesActions) {
    GXLayerJson* layer = twoSprites();
    layer->playAnimation("idle", false, true, nullptr, {});
    Node* a = layer->getSubNode("a");
    Node* b = layer->getSubNode("b");
    a->runAction(MoveBy::create(5, Vec2(10, 0)));
    b->runAction(MoveBy::create(5, Vec2(10, 0)));
    // The second argument is what stops the others. Of the two MoveBy actions only the one on "a"
    // goes, because "a" has keys in the timeline and "b" has none.
    GXActionTimeline* show = layer->playAnimation("show", true, false, nullptr, {});
    EXPECT_EQ(layer->getActionByTag(kLayoutTimelineTag), show);
    EXPECT_EQ(layer->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u) << "the game's own action on an animated node stops too";
    EXPECT_EQ(b->getNumberOfRunningActions(), 1u);
}

TEST_F(LayoutTimelineTest, OnlyTheLastNodeOfATagIsBoundAndNestedLayoutsAreLeftAlone) {
    _folder.write("game/json/inner.json", layout2x({node2x("SpriteObjectData", "inside", kA)}));
    // Three nodes carry the tag kA: two in this layout and "inside" in the nested one. The first
    // key has X 7, so whichever node the timeline is bound to shows 7 right after loading, before
    // any play.
    GXLayerJson* layer = load(layout2x(
        {node2x("SpriteObjectData", "first", kA), node2x("SpriteObjectData", "second", kA),
         node2x("ProjectNodeObjectData", "nested", 9, R"("FileData": )" + test::file2x("game/json/inner.json"))},
        60, timeline2x(kA, "Position", {moveKey(0, 7), moveKey(60, 67)})));
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->getSubNode("second")->getPositionX(), 7);
    EXPECT_FLOAT_EQ(layer->getSubNode("first")->getPositionX(), 0);
    GXLayerJson* nested = layer->getSubLayerJson("nested");
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(layer->getSubNode("inside"), nullptr) << "the nested layout keeps its own registry";
    EXPECT_FLOAT_EQ(nested->getSubNode("inside")->getPositionX(), 0);
}

TEST_F(LayoutTimelineTest, ANestedTimelineStartsWhenItsKeyIsPlayedInto) {
    _folder.write("game/json/inner.json",
                  layout2x({node2x("SpriteObjectData", "inside", kA)}, 20,
                           timeline2x(kA, "Position", {moveKey(0, 0), moveKey(20, 40)}), range2x("spin", 0, 20)));
    // The value of such a key is a command to the nested layout: at frame 10, run its range "spin"
    // once. The outer timeline addresses the nested node by tag 9.
    const std::string inner =
        R"({"FrameIndex": 10, "InnerActionType": "NoLoopAction", "CurrentAniamtionName": "spin"})";
    GXLayerJson* layer = load(layout2x(
        {node2x("ProjectNodeObjectData", "nested", 9, R"("FileData": )" + test::file2x("game/json/inner.json"))}, 60,
        timeline2x(9, "ActionValue", {inner}), range2x("all", 0, 60)));
    GXLayerJson* nested = layer->getSubLayerJson("nested");
    layer->playAnimation("all", false, false, nullptr, {});
    // Nine steps stop just before the key, and the tenth step starts the inner play. It carries no
    // layout tag, so a lookup by kLayoutTimelineTag would not find it.
    step(9);
    EXPECT_EQ(nested->getActionByTag(kInvalidActionTag), nullptr);
    step();
    EXPECT_NE(nested->getActionByTag(kInvalidActionTag), nullptr) << "started on the nested layout, untagged";
    step(10);
    // Ten steps after the start the inner timeline is at frame 10 of 20, so X is 40 * 10 / 20 =
    // 20.
    EXPECT_FLOAT_EQ(nested->getSubNode("inside")->getPositionX(), 20);
    step(10);
    EXPECT_FLOAT_EQ(nested->getSubNode("inside")->getPositionX(), 40);
}

TEST_F(LayoutTimelineTest, ALayoutThatNestsItselfStopsInsteadOfOverflowing) {
    _folder.write(
        "game/json/loop.json",
        layout2x({node2x("ProjectNodeObjectData", "me", 9, R"("FileData": )" + test::file2x("game/json/loop.json"))}));
    // The file names itself as its child, so loading has to end by a limit of its own. Reaching
    // the assertion at all is half the test.
    GXLayerJson* layer = GXLayerJson::create("game/json/loop.json");
    ASSERT_NE(layer, nullptr) << "the outer layers stand; the innermost is left empty";
}

TEST_F(LayoutTimelineTest, OnlyAndFramesOnlyKeepTheRangesTimelinesAndFrames) {
    GXActionTimeline* timeline = GXActionTimeline::create();
    timeline->setDuration(60);
    timeline->addAnimationInfo({"mid", 10, 40});
    // Builds a timeline with bare position keys, as only the frame indices matter here. The tag is
    // set before the timeline is added, because getTimelines() groups timelines by tag.
    auto addTimeline = [&](int tag, std::initializer_list<int> frames) {
        FrameTimeline* t = FrameTimeline::create();
        t->setActionTag(tag);
        for (int index : frames) {
            PositionFrame* key = PositionFrame::create();
            key->setFrameIndex(index);
            t->addFrame(key);
        }
        timeline->addTimeline(t);
        return t;
    };
    FrameTimeline* around = addTimeline(1, {0, 60});
    addTimeline(2, {50, 60});
    FrameTimeline* inside = addTimeline(3, {0, 20, 60});
    addTimeline(4, {});
    // The clone takes the milder trim first, which leaves the original whole for the stricter one
    // below. With false, whole timelines are dropped but the frames of the others stay.
    GXActionTimeline* only = timeline->clone();
    only->removeOtherAnimationTimeline("mid", false);
    EXPECT_EQ(only->getTimelines().count(2), 0u) << "a timeline after the range goes";
    EXPECT_EQ(only->getTimelines().at(1)[0]->getFrames().size(), 2u) << "one that spans it stays whole";
    EXPECT_EQ(only->getTimelines().count(4), 1u) << "one without frames stays";
    // With true, single frames outside 10 to 40 go as well: {0, 20, 60} shrinks to {20} and {0,
    // 60} to nothing. A timeline emptied this way still stays in the map.
    timeline->removeOtherAnimationTimeline("mid", true);
    EXPECT_TRUE(around->getFrames().empty()) << "its frames are all outside the range";
    ASSERT_EQ(inside->getFrames().size(), 1u);
    EXPECT_EQ(inside->getFrames()[0]->getFrameIndex(), 20);
    // An unknown range has to change nothing. Treating it as an empty range would clear the three
    // timelines that are left.
    timeline->removeOtherAnimationTimeline("unknown", true);
    EXPECT_EQ(timeline->getTimelines().size(), 3u);
}

TEST_F(LayoutTimelineTest, ATargetOrARelativePlayMovesOneNodeAlone) {
    GXLayerJson* layer = twoSprites();
    Node* b = layer->getSubNode("b");
    // With a target, the keys written for "a" drive "b" instead, and "a" keeps its resting
    // position.
    layer->playAnimation("show", false, false, b, {});
    EXPECT_EQ(b->getActionByTag(kLayoutTimelineTag) != nullptr, true) << "the target runs it";
    step(30);
    EXPECT_FLOAT_EQ(b->getPositionX(), 30);
    EXPECT_FLOAT_EQ(layer->getSubNode("a")->getPositionX(), 0);

    b->setPosition(100, 50);
    layer->playAnimationRelative(b, "idle", true, false, {});
    step(30);
    // The key values are added to the start position as they are: 100 + 60 = 160. Counting from
    // the range's own first frame, where X is 30, would end at 130.
    EXPECT_EQ(b->getPosition(), Vec2(160, 50)) << "keys counted from where the target stood";
    EXPECT_FLOAT_EQ(layer->getActionTimeline()->getTimelines().at(kA)[0]->getFrames()[1]->getFrameIndex(), 60);
}

TEST_F(LayoutTimelineTest, KeyKindsReadTheirValuesAndEventsReachTheListener) {
    // Most keys sit at frame 0, so their values show on the node as soon as the layout is loaded.
    // The unknown property at the end must not make the load fail.
    const std::string frames =
        timeline2x(kA, "Scale", {R"({"FrameIndex": 0, "X": 1, "Y": 1})", R"({"FrameIndex": 10})"}) + ", " +
        timeline2x(kA, "Alpha", {R"({"FrameIndex": 0, "Value": 10})"}) + ", " +
        timeline2x(kA, "CColor", {R"({"FrameIndex": 0, "Color": {"G": 0}})"}) + ", " +
        timeline2x(kA, "VisibleForFrame", {R"({"FrameIndex": 0, "Value": false})"}) + ", " +
        timeline2x(kA, "ZOrder", {R"({"FrameIndex": 0, "Value": 77})"}) + ", " +
        timeline2x(kA, "FrameEvent", {R"({"FrameIndex": 5, "Value": "ding"})"}) + ", " +
        timeline2x(kA, "Nonsense", {R"({"FrameIndex": 5})"});
    GXLayerJson* layer = load(layout2x({node2x("SpriteObjectData", "a", kA)}, 10, frames, range2x("go", 0, 10)));
    ASSERT_NE(layer, nullptr);
    Node* a = layer->getSubNode("a");
    EXPECT_EQ(a->getOpacity(), 10);
    EXPECT_EQ(a->getColor(), (Color3{255, 0, 255}));
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(a->getLocalZOrder(), 77);
    std::vector<std::string> heard;
    layer->playAnimation("go", false, false, nullptr, [&](GXActionTimeline* clone) {
        clone->setFrameEventCallFunc([&](EventFrame* event) { heard.push_back(event->getEvent()); });
    });
    // Ten steps reach the second scale key, and pass the event key at frame 5 once.
    step(10);
    EXPECT_FLOAT_EQ(a->getScaleX(), 0) << "a scale key without values scales to 0";
    EXPECT_THAT(heard, testing::ElementsAre("ding"));
}

TEST_F(LayoutTimelineTest, ANodeRemovedDuringAPlayIsLeftBehind) {
    GXLayerJson* layer = twoSprites();
    layer->playAnimation("show", false, true, nullptr, {});
    step(3);
    layer->getSubNode("a")->removeFromParent();
    // Draining the pool lets go of the removed node, so the steps that follow run against a node
    // that is really gone. They also carry the 30-frame loop past its wrap.
    drainAutoreleasePool();
    step(40);
    EXPECT_EQ(layer->getSubNode("a"), nullptr);
}

}  // namespace
}  // namespace marevo

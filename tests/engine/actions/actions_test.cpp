/*
 * Runs actions on nodes in a scene, moves the clock on by hand and compares what the nodes then
 * look like with values worked out beforehand. Two tables hold factories rather than finished
 * actions, so a loop can build a fresh action for a fresh gauge on each pass. There a gauge starts
 * from fixed values, a snapshot of it is taken, the action runs, and a second snapshot is held
 * against the expected one. The other tests mostly drive the fixture's own node. A step is a
 * sixtieth of a second, so step(30) is half a second, and step counts must change along with
 * durations.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <string>

#include "action_fixture.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"

namespace marevo {
namespace {

using Actions = test::ActionTest;

/// A node that shows a percentage, as a progress timer does.
class Gauge : public Node, public HasPercentage {
public:
    static Gauge* create() { return makeInit<Gauge>(); }
    float getPercentage() const override { return _percentage; }
    void setPercentage(float percentage) override { _percentage = percentage; }

private:
    float _percentage = 0;
};

/// Everything the actions change, to compare one node with another.
struct Look {
    Vec2 position;
    float scaleX, scaleY, rotationX, rotationY;
    int opacity;
    Color3 color;
    bool visible;
    float percentage;
};

// Fills Look by position, not by name: the order here must follow the order of its fields. Two
// swapped floats, such as the scales, would still compile and compare the wrong values.
Look lookOf(const Gauge& gauge) {
    return {gauge.getPosition(),      gauge.getScaleX(),        gauge.getScaleY(),
            gauge.getRotationSkewX(), gauge.getRotationSkewY(), gauge.getOpacity(),
            gauge.getColor(),         gauge.isVisible(),        gauge.getPercentage()};
}

// Answers with a bool instead of failing the test, because the reverse test needs to expect a
// difference. Floats may differ by less than 0.001, while opacity, colour and visibility must
// match exactly.
bool sameLook(const Look& a, const Look& b) {
    auto near = [](float x, float y) { return std::abs(x - y) < 1e-3f; };
    return near(a.position.x, b.position.x) && near(a.position.y, b.position.y) && near(a.scaleX, b.scaleX) &&
           near(a.scaleY, b.scaleY) && near(a.rotationX, b.rotationX) && near(a.rotationY, b.rotationY) &&
           a.opacity == b.opacity && a.color == b.color && a.visible == b.visible && near(a.percentage, b.percentage);
}

// Checks field by field, so a failure names the property that went wrong and not just that two
// looks differ. Scale is held to a tighter limit than position, as its values are much smaller.
void expectSameLook(const Look& seen, const Look& expected) {
    EXPECT_NEAR(seen.position.x, expected.position.x, 1e-3f);
    EXPECT_NEAR(seen.position.y, expected.position.y, 1e-3f);
    EXPECT_NEAR(seen.scaleX, expected.scaleX, 1e-5f);
    EXPECT_NEAR(seen.scaleY, expected.scaleY, 1e-5f);
    EXPECT_NEAR(seen.rotationX, expected.rotationX, 1e-3f);
    EXPECT_NEAR(seen.rotationY, expected.rotationY, 1e-3f);
    EXPECT_EQ(seen.opacity, expected.opacity);
    EXPECT_EQ(seen.color, expected.color);
    EXPECT_EQ(seen.visible, expected.visible);
    EXPECT_NEAR(seen.percentage, expected.percentage, 1e-4f);
}

// The expected values in kZeroDurations are worked out from these numbers, so changing one means
// changing those too: a scale of 1.5 doubled is 3, and a rotation of 30 plus 45 is 75. The colour
// leaves room on both sides: tinting it by (50, -100, 20) gives (150, 50, 220), which is not
// clamped and so can be undone exactly.
Gauge* gaugeIn(Scene* scene) {
    Gauge* gauge = Gauge::create();
    gauge->setPosition(10, 20);
    gauge->setScale(1.5f);
    gauge->setRotation(30);
    gauge->setOpacity(100);
    gauge->setColor({100, 150, 200});
    gauge->setPercentage(40);
    scene->addChild(gauge);
    return gauge;
}

struct Reversible {
    const char* name;
    // Builds a new action at each call, so no action is created before the test body runs.
    std::function<FiniteTimeAction*()> make;
};

// An entry must last half a second or nothing, must have a reverse, and must visibly change the
// gauge of gaugeIn. The composites are sized for this: four repeats of 0.125 s, or two halves of
// 0.25 s in the sequence. The progress entry has to start at 40, the gauge's own percentage, or
// its reverse would not lead back to the look before.
const Reversible kReversible[] = {
    {"move by", [] { return MoveBy::create(0.5f, Vec2(30, -12)); }},
    {"jump by", [] { return JumpBy::create(0.5f, Vec2(40, 5), 25, 3); }},
    {"bezier by",
     [] {
         return BezierBy::create(0.5f, {Vec2(10, 40), Vec2(30, -20), Vec2(50, 10)});
     }},
    {"scale by", [] { return ScaleBy::create(0.5f, 2, 0.5f); }},
    {"rotate by", [] { return RotateBy::create(0.5f, 400, -30); }},
    {"tint by", [] { return TintBy::create(0.5f, 50, -100, 20); }},
    {"progress", [] { return ProgressFromTo::create(0.5f, 40, 90); }},
    {"eased", [] { return Ease::create(MoveBy::create(0.5f, Vec2(30, 30)), Easing::BackOut); }},
    {"elastic", [] { return Ease::create(ScaleBy::create(0.5f, 3), Easing::ElasticIn, 0.4f); }},
    {"repeat", [] { return Repeat::create(MoveBy::create(0.125f, Vec2(5, 0)), 4); }},
    {"spawn",
     [] {
         return Spawn::create({MoveBy::create(0.5f, Vec2(5, 5)), RotateBy::create(0.25f, 90)});
     }},
    {"sequence",
     [] {
         return Sequence::create({ScaleBy::create(0.25f, 2), TintBy::create(0.25f, 10, 10, 10)});
     }},
    {"hide", [] { return Hide::create(); }},
    {"toggle", [] { return ToggleVisibility::create(); }},
};

TEST_F(Actions, AReverseUndoesItsActionAndACloneDoesItAgain) {
    for (const Reversible& each : kReversible) {
        SCOPED_TRACE(each.name);
        Gauge* first = gaugeIn(scene());
        Gauge* second = gaugeIn(scene());
        // Both gauges start alike, so this one snapshot serves as the starting look of either.
        const Look before = lookOf(*first);
        FiniteTimeAction* action = each.make();
        // The reverse is taken before the action has run, so it can't depend on anything the
        // action learns from its target at the start.
        FiniteTimeAction* back = action->reverse();
        ASSERT_NE(back, nullptr);
        // Each action lasts half a second or nothing; the pause keeps the reverse for later.
        run(Sequence::create({action, DelayTime::create(1), back}), first);
        // The clone is made after the original was handed over to run, and must still perform the
        // whole change on another node.
        run(action->clone(), second);
        // 45 steps are 0.75 s: past the end of the longest action at 0.5 s, and well before the
        // pause ends, which is at 1 s for an instant action and 1.5 s for the others.
        step(45);
        expectSameLook(lookOf(*first), lookOf(*second));
        // Guards against an entry that does nothing, for which the other two comparisons would
        // pass without proving anything.
        EXPECT_FALSE(sameLook(lookOf(*first), before));
        // 45 and 75 steps make 2 s, which is the action, the pause and the reverse: 0.5 + 1 + 0.5.
        step(75);
        expectSameLook(lookOf(*first), before);
    }
}

// An action that names its end value can't know where it will start from, so its reverse is null
// and callers have to check for that. The fades are the exception, since fading in and fading out
// are each other's opposite.
TEST_F(Actions, MovesToAPlaceHaveNoReverseAndFadesReverseEachOther) {
    EXPECT_EQ(MoveTo::create(1, Vec2(1, 1))->reverse(), nullptr);
    EXPECT_EQ(ScaleTo::create(1, 2)->reverse(), nullptr);
    EXPECT_EQ(FadeTo::create(1, 9)->reverse(), nullptr);
    EXPECT_NE(dynamic_cast<FadeOut*>(FadeIn::create(1)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<FadeIn*>(FadeOut::create(1)->reverse()), nullptr);
    // One child without a reverse is enough to leave the whole sequence without one, even though
    // the MoveBy could be reversed.
    EXPECT_EQ(Sequence::create({MoveBy::create(1, Vec2(1, 1)), MoveTo::create(1, Vec2())})->reverse(), nullptr);
}

struct Instant {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    std::function<void(Look&)> change;  // what it does to the gauge of gaugeIn
};

// Each change states the end value for a gauge fresh from gaugeIn. Relative actions count from its
// start: the repeat moves x from 10 by three times 1 to 13, and the spawn raises y from 20 to 21
// while the opacity goes to 255.
const Instant kZeroDurations[] = {
    {"move to", [] { return MoveTo::create(0, Vec2(5, 6)); },
     [](Look& l) {
         l.position = {5, 6};
     }},
    {"move by", [] { return MoveBy::create(0, Vec2(1, 1)); },
     [](Look& l) {
         l.position = {11, 21};
     }},
    {"jump to", [] { return JumpTo::create(0, Vec2(3, 3), 50, 2); },
     [](Look& l) {
         l.position = {3, 3};
     }},
    {"bezier to",
     [] {
         return BezierTo::create(0, {Vec2(0, 90), Vec2(90, 0), Vec2(7, 8)});
     },
     [](Look& l) {
         l.position = {7, 8};
     }},
    {"scale to", [] { return ScaleTo::create(0, 3, 4); }, [](Look& l) { l.scaleX = 3, l.scaleY = 4; }},
    {"scale by", [] { return ScaleBy::create(0, 2); }, [](Look& l) { l.scaleX = l.scaleY = 3; }},
    {"rotate to", [] { return RotateTo::create(0, 90); }, [](Look& l) { l.rotationX = l.rotationY = 90; }},
    {"rotate by", [] { return RotateBy::create(0, 45); }, [](Look& l) { l.rotationX = l.rotationY = 75; }},
    {"fade to", [] { return FadeTo::create(0, 10); }, [](Look& l) { l.opacity = 10; }},
    {"fade out", [] { return FadeOut::create(0); }, [](Look& l) { l.opacity = 0; }},
    {"tint to",
     [] {
         return TintTo::create(0, {1, 2, 3});
     },
     [](Look& l) {
         l.color = {1, 2, 3};
     }},
    {"progress to", [] { return ProgressTo::create(0, 70); }, [](Look& l) { l.percentage = 70; }},
    {"repeat", [] { return Repeat::create(MoveBy::create(0, Vec2(1, 0)), 3); }, [](Look& l) { l.position.x = 13; }},
    {"eased", [] { return Ease::create(ScaleTo::create(0, 2), Easing::BounceOut); },
     [](Look& l) { l.scaleX = l.scaleY = 2; }},
    {"spawn",
     [] {
         return Spawn::create({MoveBy::create(0, Vec2(0, 1)), FadeIn::create(0)});
     },
     [](Look& l) { l.position.y = 21, l.opacity = 255; }},
    {"place", [] { return Place::create(Vec2(-4, 4)); },
     [](Look& l) {
         l.position = {-4, 4};
     }},
    {"hide", [] { return Hide::create(); }, [](Look& l) { l.visible = false; }},
};

TEST_F(Actions, ZeroDurationsEndAtTheFirstStepWithTheEndValue) {
    for (const Instant& each : kZeroDurations) {
        SCOPED_TRACE(each.name);
        Gauge* gauge = gaugeIn(scene());
        // Starts from the untouched look, so properties that the entry doesn't mention are checked
        // to have stayed as they were.
        Look expected = lookOf(*gauge);
        each.change(expected);
        run(each.make(), gauge);
        // One step has to suffice: with no duration to divide by, the action must go straight to
        // its end value and be gone afterwards.
        step();
        expectSameLook(lookOf(*gauge), expected);
        EXPECT_EQ(running(gauge), 0u);
    }
}

// The moves work on the position they find rather than overwrite it with one computed from the
// start, so several of them and an outside change can share a node. In x the sum is 100 + 60 - 10
// + 5 = 155. In y the jump adds nothing in the end, as its hop comes down again, which leaves 100
// + 30 + 5 = 135.
TEST_F(Actions, ConcurrentMovesAndADragAddUp) {
    node->setPosition(100, 100);
    run(MoveBy::create(1, Vec2(60, 0)));
    run(MoveBy::create(0.5f, Vec2(0, 30)));
    run(JumpBy::create(1, Vec2(-10, 0), 40, 1));
    step(30);
    node->setPosition(node->getPosition() + Vec2(5, 5));  // a finger drags it meanwhile
    step(30);
    EXPECT_NEAR(node->getPositionX(), 100 + 60 - 10 + 5, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 100 + 30 + 5, 1e-3f);

    // A move to a place goes there unless it is dragged on the way, which carries the place along.
    run(MoveTo::create(0.5f, Vec2(7.3f, 9.1f)));
    step(30);
    // Compared exactly: an undisturbed move must land on the named floats, without the rounding
    // left by adding up thirty small parts.
    EXPECT_EQ(node->getPosition(), Vec2(7.3f, 9.1f));
    run(MoveTo::create(0.5f, Vec2(0, 0)));
    step(10);
    // Dragged after 10 of the 30 steps. The move doesn't pull the node back but ends 10 above its
    // target, at (0, 10).
    node->setPosition(node->getPosition() + Vec2(0, 10));
    step(20);
    EXPECT_NEAR(node->getPositionX(), 0, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), 10, 1e-4f);
}

TEST_F(Actions, CurvesAndHopsPassTheirPoints) {
    run(Ease::create(MoveBy::create(1, Vec2(100, 0)), Easing::QuadIn));
    step(30);
    // Halfway in time the quadratic curve has covered 0.5 * 0.5 = 0.25 of the 100.
    EXPECT_NEAR(node->getPositionX(), 25, 1e-2f);
    step(30);
    EXPECT_EQ(node->getPositionX(), 100);

    // The next action starts from wherever the node stands, so it is put back to the origin before
    // the points are checked.
    node->setPosition(0, 0);
    // Two hops in one second take half a second each, so the first one peaks at step 15 and lands
    // at step 30.
    run(JumpBy::create(1, Vec2(60, 0), 20, 2));
    step(15);  // the top of the first hop
    EXPECT_NEAR(node->getPositionY(), 20, 1e-2f);
    step(15);  // landing between the hops
    EXPECT_NEAR(node->getPositionY(), 0, 1e-2f);
    step(30);
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));

    node->setPosition(0, 0);
    run(BezierTo::create(1, {Vec2(0, 100), Vec2(100, 100), Vec2(100, 0)}));
    step(30);  // the middle of that arch: (1/8 0 + 3/8 0 + 3/8 100 + 1/8 100, 3/8 100 + 3/8 100)
    EXPECT_NEAR(node->getPositionX(), 50, 1e-2f);
    EXPECT_NEAR(node->getPositionY(), 75, 1e-2f);
}

// From 350 to 10 the plain difference is -340, but the short way is +20, so halfway the angle
// reads 360. At the end it is set to the 10 that was asked for, not the 370 that the turn adds up
// to.
TEST_F(Actions, RotateToTakesTheShortWayAndEndsOnTheNamedAngle) {
    node->setRotation(350);
    run(RotateTo::create(1, 10));
    step(30);
    EXPECT_NEAR(node->getRotation(), 360, 1e-3f);
    step(30);
    EXPECT_EQ(node->getRotation(), 10);

    // The two axes choose their way separately. X goes from 10 to 350 by -20 and passes 0; Y goes
    // from 10 to -90 by -100 and passes -40.
    run(RotateTo::create(1, 350, -90));
    step(30);
    EXPECT_NEAR(node->getRotationSkewX(), 0, 1e-3f);
    EXPECT_NEAR(node->getRotationSkewY(), -40, 1e-3f);
    step(30);
    EXPECT_EQ(node->getRotationSkewX(), 350);
    EXPECT_EQ(node->getRotationSkewY(), -90);
}

// The sums 250 + 20 and 10 - 30 leave the range of a byte, and must stop at 255 and 0 instead of
// wrapping round to 14 and 236.
TEST_F(Actions, ColoursStayWithinTheirBytes) {
    node->setColor({250, 10, 100});
    run(TintBy::create(0.5f, 20, -30, 0));
    step(30);
    EXPECT_EQ(node->getColor(), (Color3{255, 0, 100}));
    node->setOpacity(0);
    run(FadeTo::create(1, 200));
    step(30);
    EXPECT_EQ(node->getOpacity(), 100);
}

TEST_F(Actions, AProgressActionOnANodeWithoutAPercentageNamesIt) {
    std::vector<std::string> errors;
    setLogSink([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) errors.push_back(text);
    });
    node->setName("plate");
    run(ProgressTo::create(0.1f, 50));
    step(10);
    // The sink refers to the local vector, so it is taken out before the assertion below, which
    // may leave the function early.
    setLogSink({});
    // Ten steps cover the whole 0.1 s, yet the message must come once and not at each step.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("plate"));
}

TEST_F(Actions, ACallMayRemoveItsOwnNode) {
    bool after = false;
    // The move ends at step 6 and the calls follow in that same step, so the sequence has to
    // notice between two instant actions that its node has gone.
    run(Sequence::create({MoveBy::create(0.1f, Vec2(1, 0)), CallFunc::create([&] { node->removeFromParent(); }),
                          CallFunc::create([&] { after = true; })}));
    step(6);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getPosition(), Vec2(1, 0));
    step(10);
    EXPECT_FALSE(after);  // removed with clean-up: its actions ended

    // Held by a RefPtr because the node is still examined after its removal from the scene.
    RefPtr<Node> other = Node::create();
    scene()->addChild(other);
    run(Sequence::create({DelayTime::create(0.1f), RemoveSelf::create()}), other);
    // Five steps are short of the 0.1 s delay; the sixth completes it and removes the node.
    step(5);
    EXPECT_EQ(other->getParent(), scene());
    step();
    EXPECT_EQ(other->getParent(), nullptr);
    EXPECT_EQ(running(other), 0u);
}

}  // namespace
}  // namespace marevo

/*
 * Drives the touch model of framework nodes with simulated fingers and checks what it reports and
 * where the node ends up. The fixture makes 100 x 100 boxes whose callbacks count into a Heard,
 * and the tests then send begin, move, end and cancel for a numbered finger. Taps, drags and
 * pinches come first, then the hooks that refuse or end a touch, then nodes that die, leave, hide
 * or are disabled in the middle of one. All nodes share GXBase::globalMovingTouchId, which must be
 * back at -1 once no touch is held. The last test needs no stage and checks flick detection on a
 * bare event.
 */
#include "framework/framework_stage.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"

#include "engine/base/ref.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include <cmath>

namespace marevo {
namespace {

// A box centred here covers x 350 to 450 and y 250 to 350, which the anchor and custom rect tests
// count on.
constexpr Vec2 kCentre{400, 300};
constexpr float kSide = 100;
// The colour a white box shows while it is pressed. Its opacity drops to 200 along with it, and
// both return when the press ends or stops counting as a click.
constexpr Color3 kPressTint{166, 166, 166};

// Counts what the touch model reports of one node.
struct Heard {
    // The callbacks keep a reference to this object, so it must outlive every touch on its node.
    // Tests that loop over cases remove the node at the end of each round, before that round's
    // counts go away.
    int clicks = 0, doubleClicks = 0, moving = 0, moveEnded = 0, ended = 0, cancelled = 0;
    // Where the touch was at each ended report, which can differ from the place of the real
    // release when a touch is ended early.
    std::vector<Vec2> endedAt;
};

class TouchTest : public test::FrameworkStage {
protected:
    void SetUp() override {
        FrameworkStage::SetUp();
        picture("box.png", static_cast<int>(kSide), static_cast<int>(kSide), {200, 50, 50, 255});
    }

    // A 100 x 100 sprite centred on `at` in the scene, with every report counted in `heard`.
    GXSprite* box(Heard& heard, Vec2 at = kCentre) {
        GXSprite* sprite = GXSprite::create("box.png");
        sprite->setPosition(at);
        scene()->addChild(sprite);
        sprite->setOnTouchEnded([&heard](Node*, GXTouchEvent* event) {
            ++heard.ended;
            heard.endedAt.push_back(event->touch->getLocation());
        });
        sprite->setOnTouchCancelled([&heard](Node*, GXTouchEvent*) { ++heard.cancelled; });
        return sprite;
    }
    // The double-click callback is optional because its mere presence changes the reports: without
    // it, quick taps are all plain clicks.
    static void listenClicks(GXBase* node, Heard& heard, bool doubleToo) {
        node->setOnClick([&heard](Node*, GXTouchEvent*) { ++heard.clicks; });
        if (doubleToo) node->setOnDoubleClick([&heard](Node*, GXTouchEvent*) { ++heard.doubleClicks; });
    }
    // A box with these callbacks follows the finger, and the drag tests switch moving on in no
    // other way.
    static void listenMoves(GXBase* node, Heard& heard) {
        node->setOnMoving([&heard](Node*, GXTouchEvent*) { ++heard.moving; });
        node->setOnMoveEnded([&heard](Node*, GXTouchEvent*) { ++heard.moveEnded; });
    }
};

TEST_F(TouchTest, TapsCloserThanTheDoubleClickSpeedBecomeDoubleClicksOnlyWithADoubleClickCallback) {
    struct Case {
        bool doubleCallback;
        int64_t firstGap, secondGap;
        int clicks, doubleClicks;
    };
    // Each of the three taps is reported as exactly one click or one double click, so the two
    // counts add up to 3 in every row. A gap of 250 ms still makes a pair and 251 does not. The
    // first tap clicks at once, without waiting for a possible second.
    const Case cases[] = {
        {true, 250, 250, 1, 2},  // a third quick tap is again a double click
        {true, 251, 251, 3, 0},  // a millisecond too slow
        {true, 250, 300, 2, 1},  // a pair, then a lone tap
        {false, 10, 10, 3, 0},   // without the callback every tap is a click
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.doubleCallback << " " << c.firstGap << " " << c.secondGap);
        Heard heard;
        GXSprite* node = box(heard);
        listenClicks(node, heard, c.doubleCallback);
        step();
        // The gap runs from the end of one tap to the end of the next; the taps take no time of their own.
        tap(1, kCentre);
        _clock.skipMilliseconds(c.firstGap);
        tap(1, kCentre);
        _clock.skipMilliseconds(c.secondGap);
        tap(1, kCentre);
        EXPECT_EQ(heard.clicks, c.clicks);
        EXPECT_EQ(heard.doubleClicks, c.doubleClicks);
        EXPECT_EQ(heard.ended, 3);
        node->removeFromParent();
    }
}

TEST_F(TouchTest, AFingerThatStraysFifteenUnitsNoLongerClicksEvenBackHomeAndLetsGoOfThePressedLook) {
    struct Case {
        Vec2 stray;
        bool clicks;
    };
    // The stray is measured on each axis and not as a distance: (14.9, -14.9) is about 21 units
    // away and still clicks, while 15 on one axis is already too far.
    const Case cases[] = {{{14, 0}, true}, {{14.9f, -14.9f}, true}, {{15, 0}, false}, {{0, -15}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.stray.x << "," << c.stray.y);
        Heard heard;
        GXSprite* node = box(heard);
        listenClicks(node, heard, false);
        step();
        touchBegin(1, kCentre);
        EXPECT_EQ(node->getColor(), kPressTint);
        EXPECT_EQ(node->getOpacity(), 200);
        touchMove(1, kCentre + c.stray);
        EXPECT_EQ(node->getColor() == kPressTint, c.clicks) << "the pressed look goes with the click";
        // The finger comes back before the release, so a check of the end point alone would still
        // click. The loss of the click has to be remembered from the step that strayed.
        touchMove(1, kCentre);
        touchEnd(1, kCentre);
        EXPECT_EQ(heard.clicks, c.clicks ? 1 : 0);
        EXPECT_EQ(node->getColor(), kWhite);
        EXPECT_EQ(node->getOpacity(), 255);
        node->removeFromParent();
    }
}

TEST_F(TouchTest, ADragMovesTheNodeWhereTheWillMoveToHookLeavesTheProposedPlace) {
    Heard heard;
    GXSprite* node = box(heard);
    listenMoves(node, heard);
    std::vector<Vec2> proposed;
    // The proposed place is handed over in the event and read back after the hook, so changing it
    // here moves the node somewhere else. The four steps of 20 take x to 480 while y stays at 123.
    node->setOnWillMoveTo([&](Node*, GXTouchEvent* event) {
        proposed.push_back(event->location);
        event->location.y = 123;  // a game that keeps the piece on a rail
        return true;
    });
    step();
    drag(1, kCentre, kCentre + Vec2(80, 40), 4);
    ASSERT_EQ(proposed.size(), 4u);
    EXPECT_EQ(proposed[0], kCentre + Vec2(20, 10)) << "the first proposal follows the finger";
    EXPECT_EQ(node->getPosition(), Vec2(480, 123));
    EXPECT_EQ(heard.moving, 4);
    EXPECT_EQ(heard.moveEnded, 1);
    EXPECT_EQ(heard.ended, 1);
    // The id is shared by all nodes, so one left set here would reach into touches on other nodes
    // and into later tests.
    EXPECT_EQ(GXBase::globalMovingTouchId, -1) << "the held touch is given back";
}

TEST_F(TouchTest, ARefusedStepStaysPutWithoutAMovingCallAndLaterStepsAreStillOffered) {
    for (bool relative : {true, false}) {
        SCOPED_TRACE(relative);
        Heard heard;
        GXSprite* node = box(heard);
        listenMoves(node, heard);
        node->setRelativeMove(relative);
        int offered = 0;
        // Only the second offer is refused. In relative mode the places are 410, refused, then 410
        // + 10 = 420; in absolute mode the third is 400 + 30 = 430.
        node->setOnWillMoveTo([&](Node*, GXTouchEvent*) { return ++offered != 2; });
        step();
        touchBegin(1, kCentre);
        touchMove(1, kCentre + Vec2(10, 0));
        touchMove(1, kCentre + Vec2(20, 0));  // refused
        EXPECT_EQ(node->getPosition(), kCentre + Vec2(10, 0));
        EXPECT_EQ(heard.moving, 1);
        touchMove(1, kCentre + Vec2(30, 0));
        touchEnd(1, kCentre + Vec2(30, 0));
        // Relative steps lose what was refused; the absolute mode is start plus the whole movement.
        EXPECT_EQ(node->getPosition(), kCentre + Vec2(relative ? 20 : 30, 0));
        EXPECT_EQ(offered, 3);
        node->removeFromParent();
    }
}

TEST_F(TouchTest, TheMoveAbleRectClampsEachAxisAndAZeroRectLimitsNothing) {
    struct Case {
        Rect rect;
        bool horizontal, vertical;
        Vec2 expected;
    };
    const Vec2 pull(300, 300);
    // The free end point is (700, 600). The second rect allows x from 200 to 200 and y from 100 to
    // 200, which gives (200, 200). Only a rect that is zero throughout means no limit, and a
    // direction that is switched off keeps its starting value.
    const Case cases[] = {
        {Rect(), true, true, kCentre + pull},
        {Rect(200, 100, 0, 100), true, true, Vec2(200, 200)},  // width 0 pins x to the rect's x
        {Rect(0, 0, 500, 500), true, true, Vec2(500, 500)},
        {Rect(), false, true, Vec2(kCentre.x, kCentre.y + pull.y)},
    };
    for (const Case& c : cases) {
        Heard heard;
        GXSprite* node = box(heard);
        listenMoves(node, heard);
        node->setMoveAbleRect(c.rect);
        node->setHorizontalMove(c.horizontal);
        node->setVerticalMove(c.vertical);
        step();
        drag(1, kCentre, kCentre + pull, 3);
        EXPECT_EQ(node->getPosition(), c.expected);
        node->removeFromParent();
    }
}

TEST_F(TouchTest, APinchScalesWithinTheLimitsKeepingSignAndRatio) {
    struct Case {
        Vec2 startScale;
        float from, to;  // the second finger's way, right of the first
        Vec2 expected;
    };
    // With the first finger at x 30, the distance grows from 200 to 1270 or shrinks from 1270 to
    // 10. Both go far beyond the limits, so the scale stops at 2 or at 0.5, and a mirrored node
    // stays mirrored at -0.5.
    const Case cases[] = {
        {{1, 1}, 230, 1300, {2, 2}},
        {{1, 1}, 1300, 40, {0.5f, 0.5f}},
        {{-1, -1}, 1300, 40, {-0.5f, -0.5f}},
    };
    for (const Case& c : cases) {
        Heard heard;
        GXSprite* node = box(heard, Vec2(30, 300));
        node->setZoomAble(true);
        node->setScale(c.startScale.x, c.startScale.y);
        step();
        touchBegin(1, Vec2(30, 300));
        // The box covers x from -20 to 80, so the second finger lands outside it and still takes
        // part in the pinch.
        touchBegin(2, Vec2(c.from, 300));
        for (int i = 1; i <= 30; ++i) touchMove(2, Vec2(c.from + (c.to - c.from) * i / 30.f, 300));
        touchEnd(2, Vec2(c.to, 300));
        touchEnd(1, Vec2(30, 300));
        EXPECT_FLOAT_EQ(node->getScaleX(), c.expected.x);
        EXPECT_FLOAT_EQ(node->getScaleY(), c.expected.y);
        EXPECT_EQ(heard.clicks, 0);
        node->removeFromParent();
    }
    // Different scales keep their ratio while no limit is hit.
    Heard heard;
    GXSprite* node = box(heard, Vec2(30, 300));
    node->setZoomAble(true);
    node->setScale(1, 0.8f);
    step();
    touchBegin(1, Vec2(30, 300));
    touchBegin(2, Vec2(230, 300));
    // The first move only sets the distance to compare with, 210 here. The next one makes it 310,
    // about 1.48 times as far, which is below the limit of 2, so both axes grow freely.
    touchMove(2, Vec2(240, 300));  // only measures
    touchMove(2, Vec2(340, 300));
    EXPECT_GT(node->getScaleX(), 1.1f);
    EXPECT_FLOAT_EQ(node->getScaleY() / node->getScaleX(), 0.8f);
}

// Rotation starts from the third step of the second finger. The angle is the true one all round: a finger passing
// exactly left of or below the other turns the node as smoothly as anywhere else.
TEST_F(TouchTest, APinchTurnsTheNodeByTheFingersTrueAngleAndSkipsFingersOnOneSpot) {
    struct Case {
        Vec2 steps[3];  // the second finger's offsets from the first, turning counter-clockwise
    };
    // Each row turns 9.83 degrees from the second offset to the third. In the row through straight
    // left, atan2 jumps from 180 to about -170 there, so a plain difference of the two angles
    // would spin the node almost all the way round.
    const Case cases[] = {
        {{{150, -26}, {150, 0}, {150, 26}}},     // through the x axis
        {{{-150, 26}, {-150, 0}, {-150, -26}}},  // through straight left
        {{{-26, -150}, {0, -150}, {26, -150}}},  // through straight down
        {{{26, 150}, {0, 150}, {-26, 150}}},     // through straight up
    };
    const Vec2 first(600, 400);
    // Rotation counts clockwise and the finger turns the other way, so from 0 the node arrives at
    // 360 - 9.83 = 350.17, not at a negative angle.
    const float expected = 360 - toDegrees(std::atan2(26.f, 150.f));  // the last step turns 9.83 degrees
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.steps[1].x << "," << c.steps[1].y);
        Heard heard;
        GXSprite* node = box(heard, first);
        node->setRotateAble(true);
        step();
        touchBegin(1, first);
        // The finger starts far from the first offset. That jump must not turn the node, which is
        // why the turn counts only from the third move.
        touchBegin(2, first + Vec2(300, 300));
        for (Vec2 offset : c.steps) touchMove(2, first + offset);
        EXPECT_NEAR(node->getRotation(), expected, 0.01);
        touchMove(2, first);  // onto the first finger: no angle, so no turn
        EXPECT_NEAR(node->getRotation(), expected, 0.01);
        touchEnd(2, first);
        touchEnd(1, first);
        node->removeFromParent();
    }
}

TEST_F(TouchTest, APinchAboutTheFingersReanchorsTheNodeWithoutMovingItOnScreen) {
    Heard heard;
    GXSprite* node = box(heard);
    node->setZoomAble(true, true);
    // Taken before any finger is down, to compare with the rect after the anchor has changed.
    const Rect before = node->getContentRectInWorld();
    step();
    touchBegin(1, Vec2(360, 280));
    touchBegin(2, Vec2(380, 300));
    // The middle of the fingers is (370, 290), which lies 20 and 40 units inside the box's lower
    // left corner at (350, 250). Over a side of 100 that is an anchor of (0.2, 0.4). The position
    // moves to the same point, and so the picture stays where it was.
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0.2f, 0.4f));
    EXPECT_EQ(node->getPosition(), Vec2(370, 290));
    EXPECT_EQ(node->getContentRectInWorld(), before);
}

TEST_F(TouchTest, ARefusingTouchAbleHookLeavesNothingBehind) {
    Heard below, above;
    GXSprite* under = box(below);
    listenClicks(under, below, false);
    // Added after the other box on the same spot, so this one lies on top and is offered the touch
    // first.
    GXSprite* node = box(above);
    listenClicks(node, above, false);
    bool refuse = true;
    node->setOnTouchAble([&](Node*, GXTouchEvent*) { return !refuse; });
    step();
    tap(1, kCentre);
    EXPECT_EQ(above.clicks + above.ended, 0);
    EXPECT_EQ(below.clicks, 1) << "the refused touch goes on to the node below";
    EXPECT_EQ(node->getColor(), kWhite);
    // The same node takes the next touch normally, so the refusal left no state that could block
    // it. The box below hears nothing more.
    refuse = false;
    tap(1, kCentre);
    EXPECT_EQ(above.clicks, 1);
    EXPECT_EQ(below.clicks, 1);
}

TEST_F(TouchTest, TheFreeTouchesEventEndsADragOnTheNextFrameAndTheRealReleaseIsIgnored) {
    Heard heard;
    GXSprite* node = box(heard);
    listenMoves(node, heard);
    step();
    touchBegin(1, kCentre);
    touchMove(1, kCentre + Vec2(30, 0));
    // The event stops the drag at once, but the move-ended and ended reports wait for the next
    // frame. That is why the move after it has no effect and nothing has ended before step().
    Director::instance().getEventDispatcher().dispatchCustomEvent("_kpGetFreeStartedGXBase");
    touchMove(1, kCentre + Vec2(60, 0));
    EXPECT_EQ(node->getPositionX(), kCentre.x + 30) << "no step after the forced end";
    EXPECT_EQ(heard.ended, 0);
    step();
    EXPECT_EQ(heard.moveEnded, 1);
    ASSERT_EQ(heard.ended, 1);
    EXPECT_EQ(heard.endedAt[0], kCentre + Vec2(30, 0)) << "where the finger was when the touch was ended";
    // The finger is lifted only now, and its touch was already reported as ended. Handling it
    // again would count both reports twice.
    touchEnd(1, kCentre + Vec2(60, 0));
    EXPECT_EQ(heard.ended, 1);
    EXPECT_EQ(heard.moveEnded, 1);
}

TEST_F(TouchTest, ATouchEndedByItsTouchAbleHookStaysClaimedAndReportsNothing) {
    Heard below, above;
    GXSprite* under = box(below);
    listenClicks(under, below, false);
    GXSprite* node = box(above);
    listenClicks(node, above, false);
    listenMoves(node, above);
    // The touch is ended while the node is still being asked whether it takes it, and then it is
    // accepted. Nothing has started by then, so there is nothing to report, but the claim holds
    // and the box below stays silent.
    node->setOnTouchAble([](Node*, GXTouchEvent* event) {
        event->owner->endThisTouch(event->touch);
        return true;
    });
    step();
    touchBegin(1, kCentre);
    touchMove(1, kCentre + Vec2(40, 0));
    // Leaves time for an end that might have been put off to a later frame; none may come.
    step(2);
    touchEnd(1, kCentre + Vec2(40, 0));
    EXPECT_EQ(above.clicks + above.moving + above.moveEnded + above.ended, 0);
    EXPECT_EQ(below.clicks + below.ended, 0) << "swallowed all the same";
    EXPECT_EQ(node->getPosition(), kCentre);
}

TEST_F(TouchTest, ANodeThatDiesGivesBackItsTouchItsListenersAndItsPendingEnd) {
    // Its owner registers the listeners itself and at a fixed priority, so leaving the scene drops nothing.
    Heard heard, other;
    RefPtr<GXSprite> node = box(heard);
    listenMoves(node, heard);
    node->setAutoRegisterTouchEventListener(false, false);
    // The priority must be set before the listener is added, because a node that already listens
    // in scene-graph order ignores it.
    node->setTouchPriority(-5);
    node->addTouchEventListener(true, false);
    GXSprite* second = box(other, Vec2(900, 300));
    listenClicks(second, other, false);
    step();
    touchBegin(1, kCentre);
    touchMove(1, kCentre + Vec2(30, 0));
    // Puts an end on hold for the next frame. The node dies before that frame, so it goes with a
    // held touch, a registered listener and a pending report all at once.
    node->endThisTouch(Director::instance().getView()->getAllTouches().front());
    node->removeFromParent();
    node.reset();
    drainAutoreleasePool();
    step();  // the pending end is gone with the node
    touchMove(1, kCentre + Vec2(60, 0));
    touchEnd(1, kCentre + Vec2(60, 0));
    EXPECT_EQ(heard.ended, 0);
    // A touch still held in the dead node's name could keep this box from being touched, so its
    // click shows that the shared state was given back.
    tap(2, Vec2(900, 300));
    EXPECT_EQ(other.clicks, 1) << "no held touch is left behind";
}

TEST_F(TouchTest, ACallbackThatFreesItsNodeLetsTheStepFinish) {
    Heard heard;
    GXSprite* node = box(heard);
    listenClicks(node, heard, false);
    listenMoves(node, heard);
    // Replaces the counting click callback. The test holds no reference of its own, so leaving the
    // scene here can free the node while its release is still being handled, and the remaining
    // reports must still go through.
    node->setOnClick([](Node* self, GXTouchEvent*) { self->removeFromParent(); });
    step();
    tap(1, kCentre);
    EXPECT_EQ(heard.ended, 1) << "the touch-ended callback still comes";
    EXPECT_EQ(GXBase::globalMovingTouchId, -1);
}

TEST_F(TouchTest, OneNodeAtATimeIsTheRuleOfTheNodeThatIsTouchedNext) {
    for (bool secondOnce : {true, false}) {
        Heard first, second;
        GXSprite* a = box(first);
        listenMoves(a, first);
        GXSprite* b = box(second, Vec2(900, 300));
        listenClicks(b, second, false);
        // Finger 1 holds the first box, whose own flag is on in both rounds. The second box clicks
        // or not by its own flag alone.
        b->setTouchOneNodeOnce(secondOnce);
        a->setTouchOneNodeOnce(true);
        step();
        touchBegin(1, kCentre);
        tap(2, Vec2(900, 300));
        EXPECT_EQ(second.clicks, secondOnce ? 0 : 1);
        touchEnd(1, kCentre);
        a->removeFromParent();
        b->removeFromParent();
    }
}

TEST_F(TouchTest, DisablingRefusesNewTouchesButNeverEndsTheRunningOne) {
    Heard heard;
    GXSprite* node = box(heard);
    listenMoves(node, heard);
    step();
    touchBegin(1, kCentre);
    // The enabled state is looked at when a touch begins. The running drag therefore goes on to
    // 450 and reports its end, while the new drag from there does not start.
    node->setEnabled(false, true);
    touchMove(1, kCentre + Vec2(50, 0));
    touchEnd(1, kCentre + Vec2(50, 0));
    EXPECT_EQ(node->getPositionX(), kCentre.x + 50);
    EXPECT_EQ(heard.moveEnded, 1);
    drag(1, node->getPosition(), node->getPosition() + Vec2(50, 0));
    EXPECT_EQ(node->getPositionX(), kCentre.x + 50) << "a disabled node takes no new touch";
}

TEST_F(TouchTest, HiddenNodesAndNodesUnderHiddenParentsTakeNoTouchUnlessAsked) {
    for (bool invisibleTouchAble : {false, true}) {
        Heard heard;
        GXLayer* parent = GXLayer::create();
        scene()->addChild(parent);
        GXSprite* node = GXSprite::create("box.png");
        node->setPosition(kCentre);
        parent->addChild(node);
        listenClicks(node, heard, false);
        node->setInvisibleTouchAble(invisibleTouchAble);
        // Only the parent is hidden and the node's own flag stays visible, so the touch check has
        // to look up the tree.
        parent->setVisible(false);
        step();
        tap(1, kCentre);
        EXPECT_EQ(heard.clicks, invisibleTouchAble ? 1 : 0);
        parent->removeFromParent();
    }
}

TEST_F(TouchTest, ANodeThatLeavesItsParentDropsItsTouchAndTakesOnlyNewOnesWhenBack) {
    Heard heard;
    RefPtr<GXSprite> node = box(heard);
    listenMoves(node, heard);
    step();
    touchBegin(1, kCentre);
    touchMove(1, kCentre + Vec2(20, 0));
    // The RefPtr keeps the node alive outside the scene, so it is the leaving and not the node's
    // death that gives the held touch back.
    node->removeFromParent(false);
    EXPECT_EQ(GXBase::globalMovingTouchId, -1);
    scene()->addChild(node);
    step();
    // Finger 1 is still down from before, but the node has dropped it. It stays at 420 and reports
    // no end until finger 2 starts a new drag, which takes it to 430.
    touchMove(1, kCentre + Vec2(40, 0));
    touchEnd(1, kCentre + Vec2(40, 0));
    EXPECT_EQ(node->getPositionX(), kCentre.x + 20);
    EXPECT_EQ(heard.moveEnded + heard.ended, 0);
    drag(2, node->getPosition(), node->getPosition() + Vec2(10, 0));
    EXPECT_EQ(node->getPositionX(), kCentre.x + 30);
    EXPECT_EQ(heard.ended, 1);
}

TEST_F(TouchTest, ANodeThatDoesNotSwallowLetsTheNodeBelowHearTheSameTouch) {
    for (bool swallow : {true, false}) {
        Heard below, above;
        GXSprite* under = box(below);
        listenClicks(under, below, false);
        GXSprite* node = box(above);
        listenClicks(node, above, false);
        node->setTouchSwallowsTouches(swallow);  // the same finger is no second touch for the rule of one
        step();
        tap(1, kCentre);
        // The upper box clicks in both rounds. Swallowing decides only whether the touch goes on
        // to the one below.
        EXPECT_EQ(above.clicks, 1);
        EXPECT_EQ(below.clicks, swallow ? 0 : 1);
        node->removeFromParent();
        under->removeFromParent();
    }
}

TEST_F(TouchTest, ACancelledTouchIsReportedThenEndsAsARelease) {
    Heard heard;
    GXSprite* node = box(heard);
    listenClicks(node, heard, false);
    step();
    touchBegin(1, kCentre);
    // The cancel is reported first and the touch then takes the way of a normal release. An ended
    // report or a click therefore does not prove that the finger was lifted; only the cancelled
    // callback tells the two apart.
    touchCancel(1, kCentre);
    EXPECT_EQ(heard.cancelled, 1);
    EXPECT_EQ(heard.ended, 1);
    EXPECT_EQ(heard.clicks, 1) << "a cancelled touch that stayed put still clicks";
}

TEST_F(TouchTest, APriorityIsTakenOnlyBeforeAScenePriorityListenerExists) {
    Heard heard;
    GXSprite* node = box(heard);
    listenClicks(node, heard, false);  // registers in scene-graph order
    node->setTouchPriority(-3);
    EXPECT_EQ(node->getTouchPriority(), 0);
    Heard later;
    GXSprite* fresh = GXSprite::create("box.png");
    // This node has no listener yet, so it takes the value that the first node ignored.
    fresh->setTouchPriority(-3);
    EXPECT_EQ(fresh->getTouchPriority(), -3);
}

TEST_F(TouchTest, TheCustomRectReplacesTheContentInItsOwnSpace) {
    struct Case {
        Rect rect;
        bool inNode;
        Vec2 at;
        bool hits;
    };
    // In the node's own space the small rect covers (350, 250) to (360, 260) on screen, so (355,
    // 255) hits and the centre misses. The third rect is in world space and takes a tap far away
    // from the picture.
    const Case cases[] = {
        {Rect(0, 0, 10, 10), true, kCentre + Vec2(-45, -45), true},
        {Rect(0, 0, 10, 10), true, kCentre, false},
        {Rect(700, 600, 50, 50), false, Vec2(720, 620), true},
    };
    for (const Case& c : cases) {
        Heard heard;
        GXSprite* node = box(heard);
        listenClicks(node, heard, false);
        node->setCustomizeTouchRect(c.rect, c.inNode);
        step();
        tap(1, c.at);
        EXPECT_EQ(heard.clicks, c.hits ? 1 : 0);
        node->cancelCustomizeTouchRect();
        // The centre missed in the second row, so a click on the same spot now can come only from
        // the content rect.
        tap(1, kCentre);
        EXPECT_EQ(heard.clicks, c.hits ? 2 : 1) << "the content rect again";
        node->removeFromParent();
    }
}

TEST(TouchEventTest, FlicksNeedDistanceAStraightPathAndTheRatio) {
    struct Case {
        Vec2 offset, maxOffset;
        bool left, right, up, down;
    };
    // The direction comes from the sign of the final offset, while the largest offsets are kept
    // without a sign. The sixth row ends level with its start but strayed 60 across, more than the
    // 50 allowed. A path of exactly 30 down is long enough.
    const Case cases[] = {
        {{-40, 0}, {40, 0}, true, false, false, false},  // a cross offset of 0 passes the ratio
        {{40, 1}, {40, 1}, false, true, false, false},
        {{40, 10}, {40, 10}, false, true, false, false},   // 4 is above 20 / 50
        {{-12, 40}, {12, 40}, false, false, true, false},  // too steep for sideways, upward it is
        {{1, 60}, {1, 60}, false, false, true, false},
        {{40, 0}, {40, 60}, false, false, false, false},  // strayed too far across on the way
        {{0, -30}, {0, 30}, false, false, false, true},
        {{5, 8}, {5, 8}, false, false, false, false},  // too short
    };
    for (const Case& c : cases) {
        GXTouchEvent event;
        event.worldOffset = c.offset;
        event.maxWorldOffset = c.maxOffset;
        SCOPED_TRACE(::testing::Message() << c.offset.x << "," << c.offset.y);
        EXPECT_EQ(event.isDragOutLeft(20, 50, 10), c.left);
        EXPECT_EQ(event.isDragOutRight(20, 50, 10), c.right);
        EXPECT_EQ(event.isDragOutUp(30, 50, 10), c.up);
        EXPECT_EQ(event.isDragOutDown(30, 50, 10), c.down);
    }
}

}  // namespace
}  // namespace marevo

/*
 * Plays each gesture of a hand in a running session and checks the touches a scene receives. The
 * fixture hangs a listener on its own scene, and the listener writes positions and frame counts
 * into one shared record. A gesture steps the game until it is over, so the record is complete
 * when the call returns and the tests read it straight away.
 */
#include "hand.h"

#include "engine/input/event_dispatcher.h"
#include "engine/input/listeners.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

namespace marevo::playtest {
namespace {

// Every place each finger was seen at, frame by frame, and how many frames each finger was down.
struct Witness {
    // Keyed by touch id: the first point is where the finger went down, the last where it lifted
    // or was cancelled.
    std::map<int, std::vector<Vec2>> path;
    // A held count is written only when a touch ends, so a finger that never lifts reads as 0 and
    // fails the check for two frames.
    std::map<int, uint64_t> downAt, heldFrames;
};

class HandTest : public ::testing::Test {
protected:
    void SetUp() override {
        session = std::make_unique<Session>(Options{});
        Scene* scene = Scene::create();
        auto* listener = TouchAllAtOnceListener::create();
        auto frame = [] { return Director::instance().getTotalFrames(); };
        listener->onTouchesBegan = [this, frame](const std::vector<Touch*>& touches, Event*) {
            for (Touch* t : touches)
                seen.path[t->getId()].push_back(t->getLocation()), seen.downAt[t->getId()] = frame();
        };
        listener->onTouchesMoved = [this](const std::vector<Touch*>& touches, Event*) {
            for (Touch* t : touches) seen.path[t->getId()].push_back(t->getLocation());
        };
        // Ending and cancelling share one handler, as the cancelled gesture would otherwise leave
        // no held count.
        listener->onTouchesEnded =
            listener->onTouchesCancelled = [this, frame](const std::vector<Touch*>& touches, Event*) {
                for (Touch* t : touches) {
                    seen.path[t->getId()].push_back(t->getLocation());
                    seen.heldFrames[t->getId()] = frame() - seen.downAt[t->getId()];
                }
            };
        Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);
        Director::instance().runWithScene(scene);
        session->step();
    }
    // Members are destroyed in reverse order, `seen` before `session`; ending the session here
    // keeps the record alive for as long as the listener may write to it.
    void TearDown() override { session.reset(); }

    std::unique_ptr<Session> session;
    Witness seen;
};

TEST_F(HandTest, EveryGestureMovesAtAHandsSpeedInsideTheVisibleArea) {
    const Rect screen = Director::instance().getView()->getVisibleRect();
    // Points well off the screen must be brought inside it.
    const Vec2 off(-400, screen.maxY() + 300), far(screen.maxX() + 500, -200), middle = screen.center();
    const struct {
        const char* name;
        std::function<void(Hand&)> gesture;
        float speedUp;  // a swipe is quicker than the hand's usual pace
    } gestures[] = {
        {"tap", [&](Hand& h) { h.tap(off); }, 1},
        {"hold", [&](Hand& h) { h.hold(middle, 0.5f); }, 1},
        {"drag", [&](Hand& h) { h.drag(off, far); }, 1},
        {"drop halfway", [&](Hand& h) { h.dropHalfway(off, far); }, 1},
        {"rub", [&](Hand& h) { h.rub(middle, 150, 1); }, 1},
        {"stir", [&](Hand& h) { h.stir(middle, 500, 2); }, 1},
        {"swipe", [&](Hand& h) { h.swipe(middle, Vec2(3000, 0)); }, 2},
        {"three fingers",
         [&](Hand& h) {
             // Each finger's goal is another's start, and two of the three points lie off the
             // screen.
             h.multiDrag({off, middle, far}, {far, off, middle});
         },
         1},
        {"cancelled", [&](Hand& h) { h.cancelled(far); }, 1},
    };
    for (const Pace& pace : {kQuickHand, kSlowHand}) {
        for (const auto& g : gestures) {
            // Each new hand numbers its fingers from 1 again, so an old path would run on into the
            // new one and the jump between them would count as a stride.
            seen = {};
            Hand hand(*session, pace);
            g.gesture(hand);
            // With no touch recorded the loops below would check nothing and pass.
            ASSERT_FALSE(seen.path.empty()) << g.name;
            for (const auto& [id, path] : seen.path) {
                for (size_t i = 0; i < path.size(); ++i) {
                    EXPECT_TRUE(screen.contains(path[i])) << g.name << " at " << path[i].x << "," << path[i].y;
                    if (i == 0) continue;
                    const Vec2 stride = path[i] - path[i - 1];
                    // The quick hand may move 28 points between two records and 56 in a swipe, the
                    // slow one 10 and 20; the 0.01 absorbs float rounding.
                    EXPECT_LE(std::hypot(stride.x, stride.y), pace.pointsPerFrame * g.speedUp + 0.01f) << g.name;
                }
                EXPECT_GE(seen.heldFrames[id], 2u) << g.name << ": a touch lasts several frames";
            }
        }
    }
}

TEST_F(HandTest, ATapLastsItsPaceAndALongDragTakesItsTime) {
    Hand hand(*session, kSlowHand);
    hand.tap(Vec2(300, 300));
    EXPECT_GE(seen.heldFrames.begin()->second, static_cast<uint64_t>(kSlowHand.tapFrames - 1));

    seen = {};
    const uint64_t before = Director::instance().getTotalFrames();
    // 1000 points at the slow hand's 10 per frame take at least 100 frames.
    hand.drag(Vec2(100, 300), Vec2(1100, 300));
    EXPECT_GE(Director::instance().getTotalFrames() - before, static_cast<uint64_t>(1000 / kSlowHand.pointsPerFrame));
    EXPECT_NEAR(seen.path.begin()->second.back().x, 1100, 0.01f);
}

}  // namespace
}  // namespace marevo::playtest

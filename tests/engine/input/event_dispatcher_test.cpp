/*
 * Drives the dispatcher with touches, keys and custom events on a staged scene and checks who
 * hears what, in which order. Touches come from the stage's helpers, keys go in through the view,
 * and custom events are dispatched directly. Listeners note what they hear in a list that the
 * tests compare as a whole, so an extra call fails a test just as a missing one does.
 */
#include "engine/input/event_dispatcher.h"

#include "engine/scene/node.h"
#include "support/engine_stage.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace marevo {
namespace {

using test::EngineStage;
using ::testing::ElementsAre;

class DispatcherTest : public EngineStage {
protected:
    EventDispatcher& dispatcher() { return Director::instance().getEventDispatcher(); }

    // A one-by-one listener on a new node of the scene that writes its name for every phase.
    TouchOneByOneListener* listen(const std::string& name, int localZ, bool claims, bool swallows,
                                  Node** nodeOut = nullptr) {
        Node* node = Node::create();
        scene()->addChild(node, localZ);
        auto* listener = TouchOneByOneListener::create();
        listener->setSwallowTouches(swallows);
        // Name and claims are captured by value because the listener runs long after listen() has
        // returned.
        listener->onTouchBegan = [=, this](Touch*, Event*) {
            heard.push_back(name + " began");
            return claims;
        };
        listener->onTouchMoved = [=, this](Touch*, Event*) { heard.push_back(name + " moved"); };
        listener->onTouchEnded = [=, this](Touch*, Event*) { heard.push_back(name + " ended"); };
        // Ties the listener's turn to its node, so localZ decides who is asked first.
        dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        if (nodeOut) *nodeOut = node;
        return listener;
    }

    std::vector<std::string> heard;
};

// Top is asked first but returns false, so its swallow flag has no effect. Middle claims and
// swallows, which keeps the touch from bottom, and the later move and end go to middle alone.
TEST_F(DispatcherTest, TopmostClaimsFirstAndASwallowingClaimEndsTheRound) {
    listen("bottom", 0, true, false);
    listen("middle", 1, true, true);
    listen("top", 2, false, true);
    touchBegin(1, {10, 10});
    touchMove(1, {20, 10});
    touchEnd(1, {20, 10});
    EXPECT_THAT(heard, ElementsAre("top began", "middle began", "middle moved", "middle ended"));
}

TEST_F(DispatcherTest, FixedPrioritiesComeBeforeAndAfterTheSceneGraph) {
    listen("scene", 0, true, false);
    // Added as 5, then -5, so the expected order can't come from the order of adding: negative
    // priorities run before the scene graph and positive ones after it.
    for (int priority : {5, -5}) {
        auto* listener = TouchOneByOneListener::create();
        listener->onTouchBegan = [this, priority](Touch*, Event*) {
            heard.push_back("fixed " + std::to_string(priority));
            return false;
        };
        dispatcher().addEventListenerWithFixedPriority(listener, priority);
    }
    touchBegin(1, {1, 1});
    EXPECT_THAT(heard, ElementsAre("fixed -5", "scene began", "fixed 5"));
}

TEST_F(DispatcherTest, AllAtOnceListenersHearOnlyWhatWasNotSwallowed) {
    listen("claimer", 0, true, true);
    std::vector<int> seen;
    auto* all = TouchAllAtOnceListener::create();
    all->onTouchesBegan = [&](const std::vector<Touch*>& touches, Event*) {
        for (Touch* t : touches) seen.push_back(t->getId());
    };
    Node* node = Node::create();
    scene()->addChild(node, 5);
    dispatcher().addEventListenerWithSceneGraphPriority(all, node);
    touchBegin(1, {1, 1});  // claimed and swallowed
    EXPECT_TRUE(seen.empty());
    heard.clear();
    // The claimer's node was added first and has the lower z, so it is the front child. With its
    // listener gone, touch 2 reaches the all-at-once listener.
    dispatcher().removeEventListenersForTarget(scene()->getChildren().front());
    touchBegin(2, {1, 1});
    EXPECT_THAT(seen, ElementsAre(2));
}

TEST_F(DispatcherTest, ListenersComeAndGoDuringDispatch) {
    Node* topNode = nullptr;
    TouchOneByOneListener* bottom = listen("bottom", 0, false, false);
    listen("top", 1, false, false, &topNode);
    // The topmost removes the one below and adds a new one while the finger goes down.
    auto* remover = TouchOneByOneListener::create();
    remover->onTouchBegan = [&](Touch*, Event*) {
        heard.push_back("remover began");
        dispatcher().removeEventListener(bottom);
        listen("newcomer", 9, false, false);
        return false;
    };
    Node* removerNode = Node::create();
    scene()->addChild(removerNode, 3);
    dispatcher().addEventListenerWithSceneGraphPriority(remover, removerNode);
    // The remover at z 3 runs before top at 1 and bottom at 0. Bottom drops out of the round
    // already under way, while the newcomer, though highest at z 9, has to wait for the next
    // touch.
    touchBegin(1, {1, 1});
    EXPECT_THAT(heard, ElementsAre("remover began", "top began"));
    heard.clear();
    touchBegin(2, {1, 1});
    EXPECT_THAT(heard, ElementsAre("newcomer began", "remover began", "top began"));
}

TEST_F(DispatcherTest, ChangingZOrderDoesNotEndATouch) {
    Node* node = nullptr;
    listen("held", 0, true, true, &node);
    listen("cover", 1, false, false);
    touchBegin(1, {1, 1});
    // Lifts the held node from below the cover (z 1) to above it in the middle of a touch. The
    // claim belongs to the listener that made it, so the move and the end still arrive there.
    node->setLocalZOrder(10);
    scene()->sortAllChildren();
    touchMove(1, {2, 2});
    touchEnd(1, {2, 2});
    EXPECT_THAT(heard, ElementsAre("cover began", "held began", "held moved", "held ended"));
}

TEST_F(DispatcherTest, TouchesCanBeCopiedKeptAndListed) {
    RefPtr<Touch> kept;
    RefPtr<Touch> copy;
    auto* listener = TouchOneByOneListener::create();
    listener->onTouchBegan = [&](Touch* touch, Event*) {
        // Only the first touch is stored, so touch 5 does not replace touch 4.
        if (!kept) {
            kept = touch;
            copy = touch->copy();
        }
        return true;
    };
    dispatcher().addEventListenerWithFixedPriority(listener, -1);
    touchBegin(4, {100, 200});
    touchBegin(5, {300, 200});
    EXPECT_EQ(Director::instance().getView()->getAllTouches().size(), 2u);
    touchMove(4, {110, 200});
    // The kept touch is the live object and follows the finger from 100 to 110, giving a delta of
    // 10, while its start location stays at 100.
    EXPECT_NEAR(kept->getLocation().x, 110, 0.01f);
    EXPECT_NEAR(kept->getDelta().x, 10, 0.01f);
    EXPECT_NEAR(copy->getLocation().x, 100, 0.01f) << "a copy stays where it was";
    EXPECT_NEAR(kept->getStartLocation().x, 100, 0.01f);
    touchEnd(4, {110, 200});
    EXPECT_EQ(Director::instance().getView()->getAllTouches().size(), 1u);
}

TEST_F(DispatcherTest, ListenerOfANodeOutsideTheSceneHearsNothingUntilItIsBack) {
    Node* node = nullptr;
    listen("guest", 0, true, true, &node);
    // Holds a reference of the test's own, so the node outlives its removal from the scene and can
    // be added again.
    RefPtr<Node> hold(node);
    // The listener stays bound to the removed node and is merely passed over, which is why it
    // hears touch 2 without being registered again.
    node->removeFromParent(false);
    touchBegin(1, {1, 1});
    touchEnd(1, {1, 1});
    EXPECT_TRUE(heard.empty());
    scene()->addChild(node);
    touchBegin(2, {1, 1});
    EXPECT_THAT(heard, ElementsAre("guest began"));
}

TEST_F(DispatcherTest, KeysGoTopmostFirstAndStopWhereAskedTo) {
    for (int z : {0, 1}) {
        Node* node = Node::create();
        scene()->addChild(node, z);
        auto* keys = KeyListener::create();
        keys->onKeyReleased = [this, z](KeyCode key, Event* event) {
            heard.push_back((key == KeyCode::Back ? "back " : "other ") + std::to_string(z));
            // Only the upper node stops Menu. Back therefore reaches z 1 and then z 0, while Menu,
            // noted as "other", ends at z 1.
            if (z == 1 && key == KeyCode::Menu) event->stopPropagation();
        };
        dispatcher().addEventListenerWithSceneGraphPriority(keys, node);
    }
    Director::instance().getView()->handleKey(KeyCode::Back, false);
    Director::instance().getView()->handleKey(KeyCode::Menu, false);
    EXPECT_THAT(heard, ElementsAre("back 1", "back 0", "other 1"));
}

TEST_F(DispatcherTest, CustomEventsAreHeardAtOnceByNameWithTheirData) {
    int value = 41;
    std::vector<std::string> got;
    CustomListener* listener = dispatcher().addCustomEventListener("ping", [&](CustomEvent* event) {
        got.push_back(event->getEventName());
        // The user data is the caller's own pointer, so the callback raises the local value from
        // 41 to 42. This works because the dispatch calls its listeners before it returns.
        ++*static_cast<int*>(event->getUserData());
    });
    dispatcher().addCustomEventListener("other", [&](CustomEvent*) { got.push_back("other"); });
    dispatcher().dispatchCustomEvent("ping", &value);
    EXPECT_THAT(got, ElementsAre("ping"));
    EXPECT_EQ(value, 42);
    dispatcher().removeEventListener(listener);
    dispatcher().dispatchCustomEvent("ping", &value);
    EXPECT_EQ(value, 42);
}

}  // namespace
}  // namespace marevo

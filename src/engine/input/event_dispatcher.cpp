/*
 * Keeps the registered listeners in one unsorted list and works out who hears an event, and in
 * what order, anew for each dispatch. The sorted result is a separate list of counted references,
 * so handlers may add, remove or dispatch again while it is being walked; flags on each listener
 * are checked just before its call. Places of node listeners come from a walk over the running
 * scene that imitates drawing. Touches pass through the one-by-one listeners finger by finger, and
 * what nobody swallowed goes on to the all-at-once listeners.
 */
#include "engine/input/event_dispatcher.h"

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"

#include <algorithm>
#include <map>
#include <vector>

namespace marevo {

// The new listener is autoreleased: unless it is registered or put in a RefPtr before the pool is
// drained, it is gone after that.
TouchOneByOneListener* TouchOneByOneListener::create() { return make<TouchOneByOneListener>(); }
TouchAllAtOnceListener* TouchAllAtOnceListener::create() { return make<TouchAllAtOnceListener>(); }
KeyListener* KeyListener::create() { return make<KeyListener>(); }

CustomListener* CustomListener::create(const std::string& eventName, std::function<void(CustomEvent*)> callback) {
    CustomListener* listener = make<CustomListener>();
    listener->_eventName = eventName;
    listener->onEvent = std::move(callback);
    return listener;
}

namespace {

using Held = std::vector<RefPtr<EventListener>>;

// Where each node of the running scenes stands in drawing order: its global z, then the order of the visit.
struct DrawOrder {
    // A higher global z is drawn later; among equal ones, the higher visit number is.
    std::map<const Node*, std::pair<float, uint32_t>> places;
    uint32_t next = 0;

    // Numbers a whole subtree: children of negative local z, the node itself, then the other
    // children. With children at -1 and 2, the first gets 1, the node 2 and the last 3. The sort
    // must come first, since the first loop stops at the first child that is not negative.
    void walk(Node* node) {
        node->sortAllChildren();
        const auto& children = node->getChildren();
        size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) walk(children[i]);
        places[node] = {node->getGlobalZOrder(), ++next};
        for (; i < children.size(); ++i) walk(children[i]);
    }
};

// During a transition the outgoing scene is numbered before the incoming one, so listeners of the
// incoming scene hear first at equal global z. A node that is reached again by the last walk takes
// its later number.
DrawOrder currentDrawOrder() {
    DrawOrder order;
    Scene* running = Director::instance().getRunningScene();
    if (auto* transition = dynamic_cast<TransitionScene*>(running)) {
        if (transition->getOutScene()) order.walk(transition->getOutScene());
        if (transition->getInScene()) order.walk(transition->getInScene());
    }
    if (running) order.walk(running);
    return order;
}

}  // namespace

struct EventDispatcher::State {
    // Holds a reference to each registered listener, in order of registration.
    std::vector<RefPtr<EventListener>> listeners;
    uint64_t arrivals = 0;

    void add(EventListener* listener) {
        listener->_registered = true;
        listener->_arrival = ++arrivals;
        listeners.emplace_back(listener);
    }

    // The listeners that hear this kind of event now, in the order of hearing.
    Held ordered(EventListener::Kind kind, const std::string* customName) const {
        Held chosen;
        bool anyNode = false;
        for (const auto& listener : listeners) {
            if (listener->kind() != kind) continue;
            if (customName && static_cast<CustomListener*>(listener.get())->getEventName() != *customName) continue;
            chosen.push_back(listener);
            anyNode |= listener->getNode() != nullptr;
        }
        DrawOrder order;
        // The walk visits every node of the scene, so it is skipped when all chosen listeners have
        // a fixed priority.
        if (anyNode) order = currentDrawOrder();
        // The smallest tuple hears first. Global z and visit number are negated because the
        // topmost node must come first. Priorities -5, -1 and 3 with nodes numbered 4 and 9 at
        // global z 0 give the order -5, -1, node 9, node 4, 3.
        auto rank = [&](const EventListener* l) {
            // Negative priorities, then the scene graph, then positive ones.
            if (!l->getNode())
                return std::make_tuple(l->getFixedPriority() < 0 ? 0 : 2, float(l->getFixedPriority()), 0.0);
            auto found = order.places.find(l->getNode());
            // A node that the walk did not reach comes after the other nodes' listeners but still
            // before the positive priorities.
            auto place = found == order.places.end() ? std::pair<float, uint32_t>{-1e30f, 0} : found->second;
            return std::make_tuple(1, -place.first, -double(place.second));
        };
        std::stable_sort(chosen.begin(), chosen.end(),
                         [&](const RefPtr<EventListener>& a, const RefPtr<EventListener>& b) {
                             // Equal ranks, such as two listeners of one node or of one fixed
                             // priority, hear in order of registration.
                             auto ra = rank(a.get()), rb = rank(b.get());
                             if (ra != rb) return ra < rb;
                             return a->_arrival < b->_arrival;
                         });
        return chosen;
    }
};

EventDispatcher::EventDispatcher() : _state(std::make_unique<State>()) {}
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) return;
    if (listener->_registered) {
        logError("EventDispatcher: a listener can be registered once");
        return;
    }
    listener->_node = node;
    listener->_fixedPriority = 0;
    // A listener added before its node enters a running scene starts out paused and needs
    // resumeEventListenersForTarget to hear anything.
    listener->_paused = !node->isRunning();
    _state->add(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener) return;
    if (listener->_registered) {
        logError("EventDispatcher: a listener can be registered once");
        return;
    }
    if (priority == 0) {
        logError("EventDispatcher: a fixed priority cannot be 0, which is the scene graph's; 1 is used");
        priority = 1;
    }
    listener->_node = nullptr;
    listener->_fixedPriority = priority;
    listener->_paused = false;
    _state->add(listener);
}

CustomListener* EventDispatcher::addCustomEventListener(const std::string& name,
                                                        std::function<void(CustomEvent*)> callback) {
    CustomListener* listener = CustomListener::create(name, std::move(callback));
    // Priority 1 puts it after the listeners of nodes. The dispatcher's reference keeps the
    // returned pointer valid until the listener is removed.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->_registered) return;
    // The list may own the last reference. This one delays destruction, and with it that of
    // whatever the callbacks captured, until the list is whole again. Clearing the flag silences
    // the listener in a dispatch that is already under way and lets it be registered again later.
    RefPtr<EventListener> hold(listener);
    listener->_registered = false;
    listener->_node = nullptr;
    std::erase_if(_state->listeners, [&](const RefPtr<EventListener>& l) { return l.get() == listener; });
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    // Collected first, because each removal changes the list that the loop reads.
    Held matching;
    for (const auto& listener : _state->listeners) {
        if (listener->getNode() == node) matching.push_back(listener);
    }
    for (const auto& listener : matching) removeEventListener(listener.get());
    if (recursive) {
        for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
    }
}

void EventDispatcher::removeAllEventListeners() {
    Held all = _state->listeners;
    for (const auto& listener : all) removeEventListener(listener.get());
}

// Takes effect from the next ordering; a dispatch in progress keeps the order it has. A 0 is
// ignored here, whereas registration turns it into 1.
void EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
    if (!listener || !listener->_registered || listener->getNode() || fixedPriority == 0) return;
    listener->_fixedPriority = fixedPriority;
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    for (const auto& listener : _state->listeners) {
        if (listener->getNode() == node) listener->_paused = true;
    }
    if (recursive) {
        for (Node* child : node->getChildren()) pauseEventListenersForTarget(child, true);
    }
}

// Lifts only the pause: a listener switched off with setEnabled(false) stays silent.
void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    for (const auto& listener : _state->listeners) {
        if (listener->getNode() == node) listener->_paused = false;
    }
    if (recursive) {
        for (Node* child : node->getChildren()) resumeEventListenersForTarget(child, true);
    }
}

namespace {

// Asked again right before each call, since an earlier handler of the same event may have removed
// or disabled the listener.
bool hears(const EventListener* listener) { return listener->isRegistered() && listener->isEnabled(); }

}  // namespace

// Handlers run synchronously on the caller's stack. The casts below rely on each event and
// listener class passing its own kind to its base constructor.
void EventDispatcher::dispatchEvent(Event* event) {
    if (!event) return;
    switch (event->kind()) {
        case Event::Kind::Touch: {
            auto* touchEvent = static_cast<TouchEvent*>(event);
            using Phase = TouchEvent::Phase;
            const Phase phase = touchEvent->phase();
            const bool ending = phase == Phase::Ended || phase == Phase::Cancelled;
            // During a fade nothing new starts, but fingers that were claimed before may still be lifted.
            if (!_touchEnabled && !ending) return;

            // Keeps the touches alive through the whole dispatch, even if a handler drops the last
            // other reference.
            std::vector<RefPtr<Touch>> held(touchEvent->getTouches().begin(), touchEvent->getTouches().end());
            std::vector<Touch*> remaining;
            Held oneByOne = _state->ordered(EventListener::Kind::TouchOneByOne, nullptr);
            for (Touch* touch : touchEvent->getTouches()) {
                bool swallowed = false;
                for (const auto& base : oneByOne) {
                    auto* listener = static_cast<TouchOneByOneListener*>(base.get());
                    if (!hears(listener) || listener->_paused) {
                        // A listener that cannot hear the end still gives up its claim; otherwise
                        // a later finger with the same id would count as claimed.
                        if (ending) listener->_claimed.erase(touch->getId());
                        continue;
                    }
                    event->setCurrentTarget(listener->getNode());
                    bool claimed = listener->hasClaimed(touch);
                    if (phase == Phase::Began) {
                        // Checked once more because a handler earlier in this dispatch may have
                        // switched touches off.
                        if (!_touchEnabled || !listener->onTouchBegan) continue;
                        claimed = listener->onTouchBegan(touch, event);
                        // The handler may have removed its own listener. No claim is recorded
                        // then, but its answer still counts for swallowing below.
                        if (claimed && listener->isRegistered()) listener->_claimed.insert(touch->getId());
                    } else if (claimed) {
                        // Erased before the handler runs, so hasClaimed is already false inside
                        // it. The local flag stays true, so a swallowing listener swallows the end
                        // as well.
                        if (ending) listener->_claimed.erase(touch->getId());
                        const auto& handler = phase == Phase::Moved   ? listener->onTouchMoved
                                              : phase == Phase::Ended ? listener->onTouchEnded
                                                                      : listener->onTouchCancelled;
                        if (handler) {
                            // Calls a copy, so that a handler may replace or clear its own
                            // callback without destroying the function being run.
                            auto call = handler;
                            call(touch, event);
                        }
                    }
                    // Swallowing needs a claim: a swallowing listener that answered false lets the
                    // finger pass on to the next one.
                    if (claimed && listener->isSwallowTouches()) swallowed = true;
                    if (swallowed || event->isStopped()) break;
                }
                // Stopping the event also ends it for the fingers not yet handled and for the
                // all-at-once listeners.
                if (event->isStopped()) return;
                // If fingers 1 and 2 go down together and a button swallows 1, the all-at-once
                // listeners get a list with only 2.
                if (!swallowed) remaining.push_back(touch);
            }
            // While touches are off, an end or cancel goes no further than the one-by-one
            // listeners that claimed the finger.
            if (remaining.empty() || !_touchEnabled) return;
            for (const auto& base : _state->ordered(EventListener::Kind::TouchAllAtOnce, nullptr)) {
                auto* listener = static_cast<TouchAllAtOnceListener*>(base.get());
                if (!hears(listener) || listener->_paused) continue;
                event->setCurrentTarget(listener->getNode());
                const auto& handler = phase == Phase::Began   ? listener->onTouchesBegan
                                      : phase == Phase::Moved ? listener->onTouchesMoved
                                      : phase == Phase::Ended ? listener->onTouchesEnded
                                                              : listener->onTouchesCancelled;
                if (handler) {
                    auto call = handler;
                    call(remaining, event);
                }
                if (event->isStopped()) return;
            }
            return;
        }
        case Event::Kind::Key: {
            auto* keyEvent = static_cast<KeyEvent*>(event);
            // Keys have no claims: a press and its release are ordered separately, and each goes
            // down the list until a handler stops it.
            for (const auto& base : _state->ordered(EventListener::Kind::Key, nullptr)) {
                auto* listener = static_cast<KeyListener*>(base.get());
                if (!hears(listener) || listener->_paused) continue;
                event->setCurrentTarget(listener->getNode());
                const auto& handler = keyEvent->isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
                if (handler) {
                    auto call = handler;
                    call(keyEvent->key(), event);
                }
                if (event->isStopped()) return;
            }
            return;
        }
        case Event::Kind::Custom: {
            auto* custom = static_cast<CustomEvent*>(event);
            // Names must match exactly. A listener that belongs to a node misses the events sent
            // while it is paused; they are not kept for later.
            for (const auto& base : _state->ordered(EventListener::Kind::Custom, &custom->getEventName())) {
                auto* listener = static_cast<CustomListener*>(base.get());
                if (!hears(listener) || listener->_paused) continue;
                event->setCurrentTarget(listener->getNode());
                if (listener->onEvent) {
                    auto call = listener->onEvent;
                    call(custom);
                }
                if (event->isStopped()) return;
            }
            return;
        }
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& name, void* userData) {
    // The event lives on this stack frame, so a listener must not keep the pointer after its
    // handler returns.
    CustomEvent event(name, userData);
    dispatchEvent(&event);
}

}  // namespace marevo

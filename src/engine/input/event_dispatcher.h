// The event dispatcher: hands touches, keys and custom events to the listeners in order.
#pragma once

#include "engine/input/events.h"
#include "engine/input/listeners.h"

#include <memory>
#include <string>

namespace marevo {

/// Order of hearing: listeners of negative fixed priority (lowest first), then those of nodes in the running scene,
/// topmost first (the reverse of drawing order, global z included), then those of positive fixed priority. For
/// touches, all one-by-one listeners in that order come before all all-at-once ones. Listeners may be added and
/// removed while an event is dispatched: a removed one hears nothing more, an added one hears from the next event
/// on. A listener of a node that leaves the scene is paused until the node is back, and removed by the node's
/// cleanup or destruction.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// The dispatcher holds the listener until it is removed. A listener can be registered once.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    /// A custom listener of fixed priority 1; returned for removal.
    CustomListener* addCustomEventListener(const std::string& name, std::function<void(CustomEvent*)> callback);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    /// Changes a fixed priority (not 0); listeners of nodes keep their place.
    void setPriority(EventListener* listener, int fixedPriority);

    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);

    /// Switches touch dispatch off: a fade between scenes takes no touches. Fingers that go down meanwhile are
    /// claimed by nobody.
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    bool isTouchEnabled() const { return _touchEnabled; }

    void dispatchEvent(Event* event);
    /// Synchronous: every listener of the name has heard it when this returns.
    void dispatchCustomEvent(const std::string& name, void* userData = nullptr);

private:
    struct State;
    std::unique_ptr<State> _state;
    bool _touchEnabled = true;
};

}  // namespace marevo

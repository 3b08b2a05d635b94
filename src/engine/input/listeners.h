// Event listeners: what a node or any other code registers with the event dispatcher.
#pragma once

#include "engine/base/ref.h"
#include "engine/input/events.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace marevo {

class Node;

/// A listener is registered either for a node, heard in the node's scene-graph order and only while the node is in
/// a running scene, or with a fixed priority (not 0): negative ones before the scene graph, positive ones after.
class EventListener : public Ref {
public:
    enum class Kind { TouchOneByOne, TouchAllAtOnce, Key, Custom };
    Kind kind() const { return _kind; }

    /// A disabled listener hears nothing.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    bool isRegistered() const { return _registered; }
    /// The node it belongs to; null for a fixed priority.
    Node* getNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }

protected:
    explicit EventListener(Kind kind) : _kind(kind) {}

private:
    friend class EventDispatcher;
    Kind _kind;
    bool _enabled = true;
    bool _registered = false;
    bool _paused = false;   // its node is outside a running scene or paused
    Node* _node = nullptr;  // it unregisters itself before the node dies
    int _fixedPriority = 0;
    uint64_t _arrival = 0;
};

/// Hears one finger at a time. A listener claims a finger by answering true when it goes down; only the claiming
/// listeners hear that finger's moves and end, and a swallowing one keeps every later listener from hearing it.
class TouchOneByOneListener final : public EventListener {
public:
    static TouchOneByOneListener* create();
    TouchOneByOneListener() : EventListener(Kind::TouchOneByOne) {}

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }
    /// The fingers it has claimed and that are not lifted yet.
    bool hasClaimed(const Touch* touch) const { return _claimed.count(touch->getId()) > 0; }

private:
    friend class EventDispatcher;
    bool _swallow = false;
    std::set<int> _claimed;  // touch ids
};

/// Hears every finger that no one-by-one listener swallowed, all those of one step together.
class TouchAllAtOnceListener final : public EventListener {
public:
    static TouchAllAtOnceListener* create();
    TouchAllAtOnceListener() : EventListener(Kind::TouchAllAtOnce) {}

    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;
};

class KeyListener final : public EventListener {
public:
    static KeyListener* create();
    KeyListener() : EventListener(Kind::Key) {}

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

class CustomListener final : public EventListener {
public:
    static CustomListener* create(const std::string& eventName, std::function<void(CustomEvent*)> callback);
    CustomListener() : EventListener(Kind::Custom) {}

    const std::string& getEventName() const { return _eventName; }
    std::function<void(CustomEvent*)> onEvent;

private:
    std::string _eventName;
};

}  // namespace marevo

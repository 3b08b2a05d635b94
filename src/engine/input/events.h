// The events that the dispatcher carries: touches, keys and custom events by name.
#pragma once

#include "engine/input/touch.h"

#include <string>
#include <vector>

namespace marevo {

class Node;

/// What every event has: a kind and a way for a listener to keep the later ones from hearing it.
class Event {
public:
    enum class Kind { Touch, Key, Custom };
    explicit Event(Kind kind) : _kind(kind) {}
    virtual ~Event() = default;

    Kind kind() const { return _kind; }
    /// The listeners after this one do not hear the event.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }
    /// The node of the listener that hears the event now; null for a listener of fixed priority.
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* node) { _currentTarget = node; }

private:
    Kind _kind;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

class TouchEvent final : public Event {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };
    TouchEvent(Phase phase, std::vector<Touch*> touches)
        : Event(Kind::Touch), _phase(phase), _touches(std::move(touches)) {}
    Phase phase() const { return _phase; }
    const std::vector<Touch*>& getTouches() const { return _touches; }

private:
    Phase _phase;
    std::vector<Touch*> _touches;
};

/// The keys that the game hears: the device's back and menu keys, and what a desktop maps to them.
enum class KeyCode { Unknown, Back, Menu, Enter, Space, Left, Right, Up, Down };

class KeyEvent final : public Event {
public:
    KeyEvent(KeyCode key, bool pressed) : Event(Kind::Key), _key(key), _pressed(pressed) {}
    KeyCode key() const { return _key; }
    bool isPressed() const { return _pressed; }

private:
    KeyCode _key;
    bool _pressed;
};

/// An event by name, heard at once by the listeners of that name, with a pointer that the sender owns.
class CustomEvent final : public Event {
public:
    explicit CustomEvent(std::string name, void* userData = nullptr)
        : Event(Kind::Custom), _name(std::move(name)), _userData(userData) {}
    const std::string& getEventName() const { return _name; }
    void* getUserData() const { return _userData; }
    void setUserData(void* data) { _userData = data; }

private:
    std::string _name;
    void* _userData;
};

}  // namespace marevo

// Reference counting. Everything here belongs to the main thread.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace marevo {

class Ref;

namespace detail {
/// What weak references share with their object; it outlives the object while any of them is left.
struct Lifeline {
    int holders = 1;
    bool alive = true;
};
Lifeline* holdLifeline(const Ref* object);
void dropLifeline(Lifeline* line);
}  // namespace detail

/// An object that lives as long as somebody holds it. It starts with one reference, which `make` hands to the pool.
class Ref {
public:
    Ref();
    virtual ~Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    /// For the engine's own use: everything else holds a RefPtr.
    void retain() const { ++_references; }
    void release() const;
    /// Gives up one reference when the pool is next drained, at the end of the frame.
    void autorelease() const;
    int getReferenceCount() const { return _references; }

private:
    friend detail::Lifeline* detail::holdLifeline(const Ref*);
    mutable int _references = 1;
    mutable detail::Lifeline* _lifeline = nullptr;
};

/// Releases everything that was autoreleased, also what the releasing itself autoreleases.
void drainAutoreleasePool();

/// Constructs an autoreleased object.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// The body of a two-phase `create`: an autoreleased object on which `init(args...)` succeeded, or null.
template <class T, class... Args>
T* makeInit(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

/// Keeps its object alive. Converts to and from a plain pointer.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : _object(object), _counted(object) { hold(); }
    RefPtr(const RefPtr& other) : _object(other._object), _counted(other._counted) { hold(); }
    template <class U>
        requires std::convertible_to<U*, T*>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    ~RefPtr() {
        if (_counted) _counted->release();
    }
    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    operator T*() const { return _object; }
    void reset() { *this = nullptr; }

private:
    void hold() const {
        if (_counted) _counted->retain();
    }
    void swap(RefPtr& other) noexcept {
        std::swap(_object, other._object);
        std::swap(_counted, other._counted);
    }

    T* _object = nullptr;
    const Ref* _counted = nullptr;  // the same object, so that a field's type need only be declared
};

/// Reads as null from the moment its object starts to die. Converts to and from a plain pointer.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : _object(object), _line(detail::holdLifeline(object)) {}
    WeakRef(const RefPtr<T>& object) : WeakRef(object.get()) {}
    WeakRef(const WeakRef& other) : _object(other._object), _line(other._line) {
        if (_line) ++_line->holders;
    }
    ~WeakRef() { detail::dropLifeline(_line); }
    WeakRef& operator=(WeakRef other) noexcept {
        std::swap(_object, other._object);
        std::swap(_line, other._line);
        return *this;
    }

    T* get() const { return _line && _line->alive ? _object : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }
    void reset() { *this = nullptr; }

private:
    T* _object = nullptr;
    detail::Lifeline* _line = nullptr;
};

}  // namespace marevo

#include "engine/base/ref.h"

#include <vector>

namespace marevo {
namespace {

// A destructor may hold its own object for a moment; that must not delete it a second time.
constexpr int kDying = 1 << 24;

std::vector<const Ref*>& pool() {
    static auto* objects = new std::vector<const Ref*>;  // outlives every static that may still autorelease
    return *objects;
}

}  // namespace

Ref::Ref() = default;

Ref::~Ref() {
    if (_lifeline) _lifeline->alive = false;
    detail::dropLifeline(_lifeline);
}

void Ref::release() const {
    if (--_references > 0) return;
    _references = kDying;
    if (_lifeline) _lifeline->alive = false;
    delete this;
}

void Ref::autorelease() const { pool().push_back(this); }

void drainAutoreleasePool() {
    while (!pool().empty()) {
        for (const Ref* object : std::exchange(pool(), {})) object->release();
    }
}

detail::Lifeline* detail::holdLifeline(const Ref* object) {
    if (!object || object->_references > kDying / 2) return nullptr;
    if (!object->_lifeline) object->_lifeline = new Lifeline;
    ++object->_lifeline->holders;
    return object->_lifeline;
}

void detail::dropLifeline(Lifeline* line) {
    if (line && --line->holders == 0) delete line;
}

}  // namespace marevo

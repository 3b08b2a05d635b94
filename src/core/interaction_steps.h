// The pieces the animation presets are built from; for the presets' own source files.
#pragma once

#include "engine/actions/actions.h"
#include "engine/scene/node.h"
#include "framework/touch/gx_base.h"

#include <vector>

namespace marevo::presets {

/// The callback, or one that does nothing.
inline FiniteTimeAction* orNothing(CallFunc* call) {
    return call ? static_cast<FiniteTimeAction*>(call) : CallFunc::create([] {});
}

/// The framework part of a node, or null for a plain engine node.
inline GXBase* framework(Node* node) { return node ? GXBase::convertToGXBase(node) : nullptr; }

inline FiniteTimeAction* scaleAtOnce(float x, float y) { return ScaleTo::create(0, x, y); }
inline FiniteTimeAction* opacityAtOnce(uint8_t opacity) { return FadeTo::create(0, opacity); }

/// `step` run `times` times one after another.
inline FiniteTimeAction* times(FiniteTimeAction* step, int count) { return Repeat::create(step, count); }

inline Action* tagged(Action* action, int tag) {
    action->setTag(tag);
    return action;
}

}  // namespace marevo::presets

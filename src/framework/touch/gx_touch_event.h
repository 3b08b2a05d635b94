// The record that every touch callback of a framework node receives, and the kinds of those callbacks.
#pragma once

#include "engine/base/geometry.h"

#include <cstdint>
#include <functional>

namespace marevo {

class GXBase;
class Node;
class Touch;

/// One step of a touch as a framework node saw it. Built fresh for each callback and gone right after it: a
/// callback must not keep it.
struct GXTouchEvent {
    /// Where the finger is, in the parent's space. In drag steps it is the position proposed for the node, which a
    /// will-move-to callback may rewrite.
    Vec2 location;
    /// `location` minus where the touch began, in the parent's space.
    Vec2 offset;
    /// World location minus where the touch began in the world.
    Vec2 worldOffset;
    /// The largest absolute world offset of this touch so far, per axis.
    Vec2 maxWorldOffset;
    /// World movement since the previous step.
    Vec2 worldDelta;
    /// World movement since the drag last turned.
    Vec2 turnDelta;
    int64_t elapsedMs = 0;
    Touch* touch = nullptr;
    GXBase* owner = nullptr;

    /// Whether the running touch still counts as a click; false makes the coming release no click.
    bool isClick() const;
    void setIsClick(bool click);

    // Flick tests on the world offset. `ratio` over `crossLimit` is the least ratio of the main axis to the cross
    // axis; the cross axis must never have strayed `crossLimit` away; the main axis must be past `distance`.
    bool isDragOutLeft(float ratio, float crossLimit, float distance) const;
    bool isDragOutRight(float ratio, float crossLimit, float distance) const;
    bool isDragOutLeftRight(float ratio, float crossLimit, float distance) const;
    bool isDragOutUp(float ratio, float crossLimit, float distance) const;
    bool isDragOutDown(float ratio, float crossLimit, float distance) const;
    bool isDragOutUpDown(float ratio, float crossLimit, float distance) const;
    bool isDragOut(float ratio, float crossLimit, float distance) const;
};

/// Told of a touch step: the node that carries the interaction part, and the event.
using GXTouchCallback = std::function<void(Node*, GXTouchEvent*)>;
/// Asked about a touch step; false refuses it.
using GXTouchVetoCallback = std::function<bool(Node*, GXTouchEvent*)>;
/// Told of a change of the selected state.
using GXSelectedCallback = std::function<void(Node*, bool)>;

}  // namespace marevo

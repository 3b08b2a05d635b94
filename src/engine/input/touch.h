// A finger on the screen.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace marevo {

/// One finger from the moment it goes down until it is lifted. Locations are world (design) points, y up; the view's
/// own are pixels of the window, y down. A touch may be kept past its end, and `copy` makes an independent one that
/// stays as it is while the original moves.
class Touch : public Ref {
public:
    static Touch* create(int id, Vec2 location, Vec2 locationInView);
    /// A new, autoreleased touch with the same id and locations.
    Touch* copy() const;

    int getId() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    /// The movement of the last step.
    Vec2 getDelta() const { return _location - _previous; }
    Vec2 getLocationInView() const { return _locationInView; }
    Vec2 getPreviousLocationInView() const { return _previousInView; }
    Vec2 getStartLocationInView() const { return _startInView; }

    /// The view moves its touches with this.
    void moveTo(Vec2 location, Vec2 locationInView);

private:
    int _id = 0;
    Vec2 _location, _previous, _start;
    Vec2 _locationInView, _previousInView, _startInView;
};

}  // namespace marevo

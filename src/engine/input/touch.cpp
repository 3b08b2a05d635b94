/*
 * Keeps one finger's current, previous and start positions in two coordinate systems, both moved
 * on together.
 */
#include "engine/input/touch.h"

namespace marevo {

Touch* Touch::create(int id, Vec2 location, Vec2 locationInView) {
    Touch* touch = make<Touch>();
    touch->_id = id;
    // With all three equal at first, the delta is zero until the first move.
    touch->_location = touch->_previous = touch->_start = location;
    touch->_locationInView = touch->_previousInView = touch->_startInView = locationInView;
    return touch;
}

Touch* Touch::copy() const {
    Touch* touch = make<Touch>();
    touch->_id = _id;
    touch->_location = _location;
    touch->_previous = _previous;
    touch->_start = _start;
    touch->_locationInView = _locationInView;
    touch->_previousInView = _previousInView;
    touch->_startInView = _startInView;
    return touch;
}

void Touch::moveTo(Vec2 location, Vec2 locationInView) {
    // The old location must be saved before it is overwritten, or the delta would come out zero.
    _previous = _location;
    _previousInView = _locationInView;
    _location = location;
    _locationInView = locationInView;
}

}  // namespace marevo

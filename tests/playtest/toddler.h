// The toddler's mashing: a few seconds of hands everywhere, at random moments of an expert's play.
#pragma once

#include "hand.h"

namespace marevo::playtest {

class Session;

/// Between the expert's gestures, now and then: up to three fingers, taps, drags, cancelled touches, the back key,
/// going to the background and back. Anywhere on the visible area.
class Toddler {
public:
    explicit Toddler(Session& session);
    /// Mashes when the moment has come, then chooses the next moment.
    void mashIfDue();
    int mashes() const { return _mashes; }
    /// A child whose mashing has taken it out of what it was playing calms down: the quiet moments between its bouts
    /// grow longer, from now on. A goal that any bout can undo (a boat, which the back key sends home) is still
    /// reached in the end.
    void calmDown();

private:
    void mashOnce();
    Vec2 anywhere();
    float between(float low, float high);

    Session& _session;
    Hand _hand;
    float _nextMash;
    float _calm = 1;  // how many times longer than at first the quiet moments are
    int _mashes = 0;
};

}  // namespace marevo::playtest

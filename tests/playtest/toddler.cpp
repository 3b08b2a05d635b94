#include "toddler.h"

#include "engine/scene/director.h"
#include "engine/scene/view.h"
#include "session.h"

#include <random>

namespace marevo::playtest {

namespace {

// Seconds of game time between two bouts of mashing, and the length of one.
constexpr float kCalmLeast = 0.5f, kCalmMost = 4;
constexpr float kFirstCalmMost = 1.5f;  // a short run is mashed too
constexpr float kMashLeast = 1.5f, kMashMost = 4;
constexpr float kCalming = 2;  // each time the toddler calms down, its quiet moments grow by this factor
constexpr int kMostFingers = 3;
constexpr int kToddlerFingers = 100;  // its fingers' ids start here, apart from the expert's
constexpr Pace kToddlerHand{40, 4, 2};

}  // namespace

Toddler::Toddler(Session& session) : _session(session), _hand(session, kToddlerHand, kToddlerFingers) {
    _nextMash = between(kCalmLeast, kFirstCalmMost);
}

float Toddler::between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(_session.chance());
}

Vec2 Toddler::anywhere() {
    const Rect seen = Director::instance().getView()->getVisibleRect();
    return seen.origin + Vec2(between(0, seen.size.width), between(0, seen.size.height));
}

void Toddler::mashIfDue() {
    if (_session.gameSeconds() < _nextMash) return;
    ++_mashes;
    const float end = _session.gameSeconds() + between(kMashLeast, kMashMost);
    while (_session.gameSeconds() < end) mashOnce();
    _nextMash = _session.gameSeconds() + _calm * between(kCalmLeast, kCalmMost);
}

void Toddler::calmDown() {
    _calm *= kCalming;
    _nextMash = _session.gameSeconds() + _calm * between(kCalmLeast, kCalmMost);
}

void Toddler::mashOnce() {
    enum { Tap, Drag, Fingers, Cancel, Back, Away, Kinds };
    switch (std::uniform_int_distribution<int>(0, Kinds - 1)(_session.chance())) {
        case Tap: _hand.tap(anywhere()); break;
        case Drag: _hand.drag(anywhere(), anywhere()); break;
        case Fingers: {
            const int count = std::uniform_int_distribution<int>(2, kMostFingers)(_session.chance());
            std::vector<Vec2> from, to;
            for (int i = 0; i < count; ++i) from.push_back(anywhere()), to.push_back(anywhere());
            _hand.multiDrag(from, to);
            break;
        }
        case Cancel: _hand.cancelled(anywhere()); break;
        case Back: _hand.press(KeyCode::Back); break;
        case Away: _session.toBackgroundAndBack(); break;
    }
}

}  // namespace marevo::playtest

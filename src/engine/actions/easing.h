// Easing curves: how an action's progress from 0 to 1 is bent in time.
#pragma once

namespace marevo {

/// Each family eases in (slow start), out (slow end) or in and out. The curve of an out is the in turned about the
/// middle, so an eased action and its reverse retrace one path.
enum class Easing {
    Linear,
    RateIn,
    RateOut,
    RateInOut,  // a power of the progress: the rate
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    CircIn,
    CircOut,
    CircInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,  // oscillates past its ends: the period, in units of the duration
    BackIn,
    BackOut,
    BackInOut,  // overshoots a little and comes back
    BounceIn,
    BounceOut,
    BounceInOut,
};

inline constexpr float kDefaultRate = 2;
inline constexpr float kDefaultElasticPeriod = 0.3f;
/// How far the back family swings past its ends.
inline constexpr float kBackOvershoot = 1.70158f;

/// The eased progress. `parameter` is the rate of the rate family and the period of the elastic one; the others
/// ignore it. Progress 0 and 1, and anything beyond them, give exactly 0 and 1.
float ease(Easing easing, float progress, float parameter);
float ease(Easing easing, float progress);
/// The default parameter of the family: its rate, its period, or 0.
float defaultParameter(Easing easing);
/// The curve that runs this one backwards in time: in and out change places.
Easing reversed(Easing easing);

}  // namespace marevo

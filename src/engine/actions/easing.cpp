#include "engine/actions/easing.h"

#include <cmath>

#include "engine/base/geometry.h"

namespace marevo {
namespace {

// Every family is written once, as its in curve; the out curve is the in turned about the middle, and the in-out
// curve is the in over the first half and the out over the second.
float inCurve(Easing family, float t, float parameter) {
    switch (family) {
        case Easing::RateIn: return std::pow(t, parameter);
        case Easing::SineIn: return 1 - std::cos(t * kPi / 2);
        case Easing::QuadIn: return t * t;
        case Easing::CubicIn: return t * t * t;
        case Easing::QuartIn: return t * t * t * t;
        case Easing::QuintIn: return t * t * t * t * t;
        case Easing::ExpoIn: return t <= 0 ? 0 : std::pow(2.f, 10 * (t - 1));
        case Easing::CircIn: return 1 - std::sqrt(1 - t * t);
        case Easing::ElasticIn: {
            if (t <= 0 || t >= 1) return t;
            const float period = parameter;
            const float shift = period / 4;
            const float late = t - 1;
            return -std::pow(2.f, 10 * late) * std::sin((late - shift) * 2 * kPi / period);
        }
        case Easing::BackIn: {
            const float overshoot = parameter;
            return t * t * ((overshoot + 1) * t - overshoot);
        }
        case Easing::BounceIn: {
            // The bounces as they land at the end, played from the end.
            float u = 1 - t;
            constexpr float kSpring = 7.5625f, kSpan = 2.75f;
            float out;
            if (u < 1 / kSpan) {
                out = kSpring * u * u;
            } else if (u < 2 / kSpan) {
                u -= 1.5f / kSpan;
                out = kSpring * u * u + 0.75f;
            } else if (u < 2.5f / kSpan) {
                u -= 2.25f / kSpan;
                out = kSpring * u * u + 0.9375f;
            } else {
                u -= 2.625f / kSpan;
                out = kSpring * u * u + 0.984375f;
            }
            return 1 - out;
        }
        default: return t;
    }
}

constexpr float kBackInOutWidening = 1.525f;

enum class Shape { In, Out, InOut };

struct Form {
    Easing family;  // the in curve of the family
    Shape shape;
};

Form formOf(Easing easing) {
    if (easing == Easing::Linear) return {Easing::Linear, Shape::In};
    // The enumeration lists each family as in, out, in-out, starting right after Linear.
    const int index = static_cast<int>(easing) - static_cast<int>(Easing::RateIn);
    return {static_cast<Easing>(static_cast<int>(Easing::RateIn) + index / 3 * 3), static_cast<Shape>(index % 3)};
}

}  // namespace

float ease(Easing easing, float progress, float parameter) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    const auto [family, shape] = formOf(easing);
    // In and out over half the time each, the back family swings wider, so that its overshoot still shows.
    if (family == Easing::BackIn)
        parameter = shape == Shape::InOut ? kBackOvershoot * kBackInOutWidening : kBackOvershoot;
    auto in = [&](float t) { return inCurve(family, t, parameter); };
    auto out = [&](float t) { return 1 - in(1 - t); };
    switch (shape) {
        case Shape::In: return in(progress);
        case Shape::Out: return out(progress);
        case Shape::InOut: return progress < 0.5f ? in(2 * progress) / 2 : (1 + out(2 * progress - 1)) / 2;
    }
    return progress;
}

float ease(Easing easing, float progress) { return ease(easing, progress, defaultParameter(easing)); }

float defaultParameter(Easing easing) {
    switch (formOf(easing).family) {
        case Easing::RateIn: return kDefaultRate;
        case Easing::ElasticIn: return kDefaultElasticPeriod;
        default: return 0;
    }
}

Easing reversed(Easing easing) {
    const auto [family, shape] = formOf(easing);
    if (easing == Easing::Linear || shape == Shape::InOut) return easing;
    return static_cast<Easing>(static_cast<int>(family) + (shape == Shape::In ? 1 : 0));
}

}  // namespace marevo

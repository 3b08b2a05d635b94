// Colours as bytes and as fractions.
#pragma once

#include <cstdint>

namespace marevo {

// Keeps colours as bytes or as fractions and converts between them. Widening a Color3 makes it
// opaque unless an alpha is given, and rgb drops the alpha again.
struct Color3 {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3&) const = default;
};

struct Color4 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    static constexpr Color4 of(Color3 c, uint8_t alpha = 255) { return {c.r, c.g, c.b, alpha}; }
    constexpr Color3 rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4&) const = default;
};

/// Components from 0 to 1.
struct ColorF {
    float r = 0, g = 0, b = 0, a = 0;
    static constexpr ColorF of(Color4 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }
    constexpr Color4 bytes() const { return {byte(r), byte(g), byte(b), byte(a)}; }
    constexpr bool operator==(const ColorF&) const = default;

private:
    // Clamps before the cast, so out-of-range values cannot wrap; NaN fails both tests and gives
    // 0. A half comes to 128.
    static constexpr uint8_t byte(float v) { return v >= 1 ? 255 : v > 0 ? static_cast<uint8_t>(v * 255 + 0.5f) : 0; }
};

inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};

}  // namespace marevo

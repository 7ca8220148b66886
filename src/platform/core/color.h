#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace kb {

/// Red, green, blue and alpha, each from 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }

    /// The same but for rounding.
    bool operator==(const Color& o) const {
        const Color d = *this - o;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10F;
    }
};

/// A colour as textures store it.
struct Texel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Texel of(const Color& c) {
        const auto byte = [](float x) { return static_cast<std::uint8_t>(std::lrint(clamp01(x) * 255)); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    Color color() const { return {r / 255.F, g / 255.F, b / 255.F, a / 255.F}; }
    bool operator==(const Texel&) const = default;
};

}  // namespace kb

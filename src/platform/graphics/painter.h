#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/texture.h"

namespace kb {

enum class Align { Center, Left, Right };
constexpr auto enumNames(Align) {
    return "center left right";
}

struct TextStyle {
    float size = 24;  ///< Height of a line, in pixels.
    Color color;
    Color outline{0, 0, 0, 0};
    Align align = Align::Center;
    bool wrap = true;    ///< Breaks lines at spaces to stay within the box.
    bool shrink = true;  ///< Gets smaller when it would not fit otherwise.
};

/// A text as the interface last drew it.
struct ShownText {
    std::string text;
    float size = 0;    ///< Of the font, once shrunk to fit: the height of its em in pixels.
    Bounds block;      ///< What its lines take, in pixels.
    bool cut = false;  ///< It did not fit its box, or stuck out of the screen.
};

/// Where a rectangle lies on the screen: `corner` + x · `across` + y · `up` in pixels, for x and y from 0 to 1.
struct Quad {
    Vec2 corner, across, up;
};

/// Draws the interface, in pixels from the lower left and in the order of the calls.
class Painter {
public:
    /// A sprite without a texture is plain colour. Its border is drawn at `borderScale` pixels to the texel.
    virtual void image(const Sprite& sprite, const Quad& quad, Color color, float borderScale) = 0;
    /// UTF-8, upright, centred in the height of the box.
    virtual void text(std::string_view text, const Bounds& box, const TextStyle& style) = 0;
    /// Nothing outside shows until the next call.
    virtual void clip(const std::optional<Bounds>& area) = 0;

protected:
    ~Painter() = default;
};

}  // namespace kb

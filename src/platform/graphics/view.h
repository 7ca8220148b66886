#pragma once

#include "platform/graphics/quad_canvas.h"

namespace kb {

class Font;

/// What a renderer draws with, and how the world lies on the screen.
struct View {
    QuadCanvas& canvas;
    Font& font;
    Vec2 eye;     ///< The world point in the middle of the screen.
    Vec2 middle;  ///< Of the screen, in pixels.
    float scale;  ///< Pixels to the unit.

    Vec2 toScreen(Vec2 world) const { return (world - eye) * scale + middle; }
    Bounds world() const { return {eye - middle / scale, eye + middle / scale}; }
};

}  // namespace kb

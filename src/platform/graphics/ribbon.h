#pragma once

#include "platform/graphics/quad_canvas.h"

namespace kb {

/// A point that a ribbon passes through.
struct RibbonPoint {
    Vec2 position;  ///< In pixels, as is the width.
    float width;
    Color color;
    float along;  ///< In repeats of the texture.
};

/// Draws a band through the points, mitred at gentle bends and bevelled at sharp ones. Without a texture it is plain
/// colour with soft edges.
void drawRibbon(QuadCanvas& canvas, std::vector<RibbonPoint> points, const TexturePtr& texture, Blend blend);

}  // namespace kb

#pragma once

#include "platform/graphics/painter.h"
#include "platform/graphics/quad_canvas.h"

namespace kb {

/// The smallest upright rectangle round a quad.
Bounds boundsOf(const Quad& quad);

/// Stretches a sprite over a quad, but for its border, which is drawn at so many pixels to the texel across and up.
void drawStretched(QuadCanvas& canvas, const Sprite& sprite, const Quad& quad, Ink ink, Vec2 borderScale);

/// Repeats a sprite so many times across and up a quad, starting `offset` repeats into it.
void drawRepeated(QuadCanvas& canvas, const Sprite& sprite, const Quad& quad, Ink ink, Vec2 repeats, Vec2 offset);

}  // namespace kb

/*
 * Draws the interface's pictures and texts onto a quad canvas. A text is wrapped, shrunk if its
 * style allows, placed in its box and noted for the caller if a list was given. Its outline is
 * drawn first, so that the fill covers the inner part of it.
 */
#include "platform/graphics/canvas_painter.h"

#include "platform/graphics/panels.h"
#include "platform/graphics/text_block.h"

namespace kb {
namespace {

constexpr float smallestText = 6;  // Pixels.
constexpr float shrinkStep = 0.94F;

/// Wraps the block and returns the height of its lines in pixels.
float fit(TextBlock& block, Vec2 room, const TextStyle& style) {
    // Each smaller size must be wrapped anew, since the room is measured in multiples of the size.
    // From 20 the tries are 20, 18.8, 17.67 and so on; the first at or below 6 is taken even if it
    // overflows.
    for (float size = style.size;; size *= shrinkStep) {
        block.wrap(style.wrap ? room.x / size : infinity);
        const Vec2 excess = block.size() * size - room;
        if (!style.shrink || size <= smallestText || std::max(excess.x, excess.y) <= 0.5F) return size;
    }
}

}  // namespace

void CanvasPainter::image(const Sprite& sprite, const Quad& quad, Color color, float borderScale) {
    drawStretched(canvas_, sprite, quad, canvas_.ink(color), Vec2(borderScale));
}

void CanvasPainter::text(std::string_view text, const Bounds& box, const TextStyle& style) {
    // Written as a negation so that a size that is not a number is turned away too.
    if (!(style.size > 0 && style.size < infinity) || !canvas_.shows(box)) return;
    TextBlock block(font_, text);
    const float size = fit(block, box.size(), style);
    Vec2 corner = box.min + (box.size() - block.size() * size) * Vec2(shareToTheLeft(style.align), 0.5F);
    const float baseline = corner.y + (1 - font_.ascent()) * size;
    // Moves the block so that its lowest baseline lies on a whole pixel: one at 10.3 goes down by
    // 0.3.
    corner.y += std::round(baseline) - baseline;

    if (shown_) {
        constexpr float slack = 0.5F;  // Pixels.
        const Bounds lines{corner, corner + block.size() * size}, screen{Vec2(0), canvas_.size()};
        const bool within = glm::all(glm::greaterThanEqual(lines.min + slack, glm::max(box.min, screen.min))) &&
                            glm::all(glm::lessThanEqual(lines.max - slack, glm::min(box.max, screen.max)));
        shown_->push_back({std::string(text), size / font_.lineHeight(), lines, !within});
    }

    const Quad frame{corner, {size, 0}, {0, size}};
    block.draw(canvas_, frame, style.align, canvas_.ink(style.outline), true);
    block.draw(canvas_, frame, style.align, canvas_.ink(style.color), false);
}

void CanvasPainter::clip(const std::optional<Bounds>& area) {
    canvas_.clip(area);
}

}  // namespace kb

/*
 * Centres a string on its object's position and draws it, outline first. draw tests a rough square
 * before it builds a TextBlock and the block's true bounds after, so most of the work is skipped
 * for text out of view.
 */
#include "platform/graphics/panels.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/text_block.h"
#include "platform/graphics/view.h"
#include "platform/scene/type.h"

namespace kb {

void TextRenderer::describe(Type<TextRenderer>& type) {
    type.base<Renderer>().field("text", &TextRenderer::text).field("size", &TextRenderer::size);
    type.field("width", &TextRenderer::width).field("outline", &TextRenderer::outline);
}

void TextRenderer::draw(const View& view) const {
    const Pose pose = object().drawnPose();
    const Vec2 line = glm::abs(Vec2(pose.scale)) * size * view.scale;  // Readable also when mirrored.
    const Vec2 middle = view.toScreen(pose.position);
    // Allows one line height for each byte, and UTF-8 has at least one byte for each letter.
    const float furthest = std::max(line.x, line.y) * static_cast<float>(text.size());
    if (!view.canvas.shows({middle - furthest, middle + furthest})) return;

    TextBlock block(view.font, text);
    // The block measures in line heights: 3 units at size 0.5 are 6.
    block.wrap(width > 0 ? width / size : infinity);
    const Vec2 right = pose.rotation * Vec3(line.x, 0, 0), up = pose.rotation * Vec3(0, line.y, 0);
    const Vec2 across = right * block.size().x, high = up * block.size().y;
    const Vec2 corner = middle - (across + high) / 2.F;
    if (!view.canvas.shows(boundsOf({corner, across, high}))) return;
    const Quad frame{corner, right, up};
    // Goes first so that the letters lie on top, and fades with their alpha.
    if (outline.a > 0)
        block.draw(view.canvas, frame, Align::Center, view.canvas.ink(outline.withAlpha(outline.a * color.a)), true);
    block.draw(view.canvas, frame, Align::Center, view.canvas.ink(color, blend), false);
}

}  // namespace kb

/*
 * Places a sprite on the screen and draws it stretched or repeated. draw works out the pose with
 * its growth and parallax, projects the sprite's two sides to pixels, gives up if the quad is out
 * of view, and leaves the filling to drawRepeated or drawStretched.
 */
#include "platform/graphics/panels.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/view.h"
#include "platform/scene/type.h"

namespace kb {

void SpriteRenderer::describe(Type<SpriteRenderer>& type) {
    type.base<Renderer>().field("sprite", &SpriteRenderer::sprite).field("size", &SpriteRenderer::size);
    type.field("repeat", &SpriteRenderer::repeat).field("scroll", &SpriteRenderer::scroll);
    type.field("parallax", &SpriteRenderer::parallax).field("billboard", &SpriteRenderer::billboard);
    type.field("viewSize", &SpriteRenderer::viewSize);
}

void SpriteRenderer::draw(const View& view) const {
    const Vec2 natural = sprite.localBounds().size();
    // Each side falls back alone: with only x set, the height stays natural.
    const Vec2 extent{size.x != 0 ? size.x : natural.x, size.y != 0 ? size.y : natural.y};
    Pose pose = object().drawnPose();
    if (viewSize > 0) {
        // It grows about the middle of the view, but keeps its footing on the ground at y = 0.
        const float growth = lerp(1.F, view.middle.y / view.scale / viewSize, parallax.x);
        // From the first of these x values the parallax added below leads exactly to eye.x, so
        // growth spreads out from there.
        pose.position.x = lerp(view.eye.x * (1 - parallax.x), pose.position.x, growth);
        pose.position.y *= growth;
        pose.scale *= growth;
    }
    const Quat rotation = billboard ? rotationOf(angleOf(pose.rotation)) : pose.rotation;
    // Depth is dropped, so a side turned away from the screen gets shorter.
    const Vec2 right = rotation * Vec3(pose.scale.x * view.scale, 0, 0);
    const Vec2 up = rotation * Vec3(0, pose.scale.y * view.scale, 0);
    const Vec2 origin = view.toScreen(Vec2(pose.position) + parallax * view.eye);
    const Vec2 low = -sprite.pivot * extent;
    const Quad quad{origin + right * low.x + up * low.y, right * extent.x, up * extent.y};
    if (!view.canvas.shows(boundsOf(quad))) return;

    const Ink ink = view.canvas.ink(color, blend);
    if (repeat && sprite) {
        // A negative size already mirrors the quad's sides, so the number of repeats is taken
        // without its sign.
        drawRepeated(view.canvas, sprite, quad, ink, glm::abs(extent) / natural, -scroll * clock().time / natural);
    } else {
        // Screen pixels for each texel, from the object's scale and not from size, so stretching
        // does not widen the border.
        const Vec2 borderScale = size == Vec2(0) ? Vec2(0) : Vec2(length(right), length(up)) / sprite.ppu;
        drawStretched(view.canvas, sprite, quad, ink, borderScale);
    }
}

}  // namespace kb

/*
 * Draws sprites, textures and text into the placement that the layout hands over. Each draw
 * returns early when its colour is fully transparent or its box has no area; otherwise it turns
 * the box from points into a screen quad or screen bounds for the painter. Lengths given in points
 * are scaled by the placement's pixels per point on the way.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/type.h"
#include "platform/ui/layout.h"

namespace kb {
namespace {

/// The largest box of the sprite's shape in the middle of the given one.
Bounds shapedLike(const Sprite& sprite, const Bounds& box) {
    const Region region = sprite.region();
    // An empty region has no shape to keep, and dividing by its size would fail.
    if (region.empty()) return box;
    const Vec2 shape(region.w, region.h), room = box.size() / shape;
    // The tighter direction decides: a 200 by 100 region in a 100 by 100 box has room (0.5, 1), so
    // it is drawn 100 by 50.
    const Vec2 half = shape * std::min(room.x, room.y) / 2.F;
    return {box.center() - half, box.center() + half};
}

}  // namespace

void Graphic::describe(Type<Graphic>& type) {
    type.field("color", &Graphic::color).field("blocks", &Graphic::blocks);
}

void Image::describe(Type<Image>& type) {
    type.base<Graphic>()
        .field("sprite", &Image::sprite)
        .field("keepAspect", &Image::keepAspect)
        .field("borderScale", &Image::borderScale);
}

void Image::draw(Painter& painter, const Placement& placement) const {
    if (color.a <= 0 || !hasArea(placement.box)) return;
    const Bounds box = keepAspect ? shapedLike(sprite, placement.box) : placement.box;
    painter.image(sprite, placement.quad(box), color, borderScale * placement.pixelsPerPoint());
}

void RawImage::describe(Type<RawImage>& type) {
    type.base<Graphic>()
        .field("texture", &RawImage::texture)
        .field("region", &RawImage::region)
        .field("placeholder", &RawImage::placeholder);
}

void RawImage::draw(Painter& painter, const Placement& placement) const {
    // A region that does not lie within the texture falls back to the empty one, which means the
    // whole texture.
    const Sprite shown = texture ? Sprite{texture, texture->contains(region) ? region : Region{}} : placeholder;
    if (!shown || color.a <= 0 || !hasArea(placement.box)) return;
    painter.image(shown, placement.quad(shapedLike(shown, placement.box)), color, placement.pixelsPerPoint());
}

void Text::describe(Type<Text>& type) {
    type.base<Graphic>()
        .field("text", &Text::text)
        .field("size", &Text::size)
        .field("align", &Text::align)
        .field("outline", &Text::outline)
        .field("wrap", &Text::wrap);
}

void Text::draw(Painter& painter, const Placement& placement) const {
    if (text.empty() || color.a <= 0 || !hasArea(placement.box)) return;
    // The outline fades along with the text: both at alpha 0.5 give an outline of 0.25.
    const TextStyle style{size * placement.pixelsPerPoint(), color, outline.withAlpha(outline.a * color.a), align,
                          wrap};
    // Upright screen bounds carry no mirroring or turn, unlike a quad.
    painter.text(text, placement.screenBounds(), style);
}

}  // namespace kb

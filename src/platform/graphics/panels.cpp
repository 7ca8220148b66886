#include "platform/graphics/panels.h"

namespace kb {
namespace {

constexpr int mostRepeatsOnScreen = 256;

/// A stretch of one side of a quad, and the stretch of the picture that it shows; all from 0 to 1.
struct Band {
    float from, to, pictureFrom, pictureTo;
};

void drawGrid(QuadCanvas& canvas, const Patch& patch, const Quad& quad, Ink ink, std::span<const Band> columns,
              std::span<const Band> rows) {
    // Neighbours work their common corners out from the same numbers, so no gap opens between them.
    const auto at = [&quad](float x, float y) { return quad.corner + quad.across * x + quad.up * y; };
    for (const Band& y : rows) {
        for (const Band& x : columns) {
            canvas.quad(patch, {{{at(x.from, y.from), {x.pictureFrom, y.pictureFrom}, ink},
                                 {at(x.to, y.from), {x.pictureTo, y.pictureFrom}, ink},
                                 {at(x.to, y.to), {x.pictureTo, y.pictureTo}, ink},
                                 {at(x.from, y.to), {x.pictureFrom, y.pictureTo}, ink}}});
        }
    }
}

std::array<Band, 3> slices(float border, float pictureBorder) {
    return {{{0, border, 0, pictureBorder},
             {border, 1 - border, pictureBorder, 1 - pictureBorder},
             {1 - border, 1, 1 - pictureBorder, 1}}};
}

/// The repeats of one side that lie between `from` and `to`.
std::vector<Band> repeatsBetween(float from, float to, float repeats, float offset) {
    std::vector<Band> bands;
    offset -= std::floor(offset);
    const float start = from * repeats + offset, end = to * repeats + offset;
    for (float whole = std::floor(start); whole < end && bands.size() < mostRepeatsOnScreen; ++whole) {
        const float a = std::max(whole, start), b = std::min(whole + 1, end);
        bands.push_back({(a - offset) / repeats, (b - offset) / repeats, a - whole, b - whole});
    }
    return bands;
}

/// The part of a quad, from 0 to 1 each way, outside which nothing of it is on the screen.
Bounds visiblePart(const Quad& quad, const Bounds& screen) {
    const float area = cross(quad.across, quad.up);
    Bounds part{Vec2(infinity), Vec2(-infinity)};
    for (const Vec2& corner : {screen.min, screen.max, {screen.min.x, screen.max.y}, {screen.max.x, screen.min.y}}) {
        const Vec2 offset = corner - quad.corner;
        const Vec2 within = Vec2(cross(offset, quad.up), cross(quad.across, offset)) / area;
        part = {glm::min(part.min, within), glm::max(part.max, within)};
    }
    return {glm::max(part.min, 0.F), glm::min(part.max, 1.F)};
}

bool worthDrawing(const QuadCanvas& canvas, const Quad& quad, Ink ink) {
    const float area = std::abs(cross(quad.across, quad.up));
    return ink.color != Texel{} && area > 0 && area < infinity && canvas.shows(boundsOf(quad));
}

}  // namespace

Bounds boundsOf(const Quad& quad) {
    const Vec2 middle = quad.corner + (quad.across + quad.up) / 2.F;
    const Vec2 reach = (glm::abs(quad.across) + glm::abs(quad.up)) / 2.F;
    return {middle - reach, middle + reach};
}

void drawStretched(QuadCanvas& canvas, const Sprite& sprite, const Quad& quad, Ink ink, Vec2 borderScale) {
    if (!worthDrawing(canvas, quad, ink)) return;
    const Vec2 pixels{length(quad.across), length(quad.up)};
    if (!sprite || !(sprite.border > 0 && borderScale.x > 0 && borderScale.y > 0)) {
        return canvas.quad(canvas.patch(sprite, pixels), quad.corner, quad.across, quad.up, ink);
    }

    const Vec2 texels{sprite.region().w, sprite.region().h};
    const Vec2 border = glm::min(Vec2(sprite.border), texels / 2.F);
    // Where opposite borders would overlap, all four shrink alike, and round corners stay round.
    const Vec2 room = pixels / (2.F * border * borderScale);
    borderScale *= std::min({room.x, room.y, 1.F});
    const Vec2 share = border * borderScale / pixels, pictureShare = border / texels;
    drawGrid(canvas, canvas.patch(sprite, texels * borderScale), quad, ink, slices(share.x, pictureShare.x),
             slices(share.y, pictureShare.y));
}

void drawRepeated(QuadCanvas& canvas, const Sprite& sprite, const Quad& quad, Ink ink, Vec2 repeats, Vec2 offset) {
    if (!worthDrawing(canvas, quad, ink) || !isFinite(repeats + offset)) return;
    const Bounds part = visiblePart(quad, {canvas.visible().min - 1.F, canvas.visible().max + 1.F});
    const Patch patch = canvas.patch(sprite, Vec2(length(quad.across), length(quad.up)) / repeats);
    drawGrid(canvas, patch, quad, ink, repeatsBetween(part.min.x, part.max.x, repeats.x, offset.x),
             repeatsBetween(part.min.y, part.max.y, repeats.y, offset.y));
}

}  // namespace kb

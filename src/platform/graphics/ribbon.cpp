/*
 * Turns a polyline into ribs, lines across the band at its points, and fills the stretch between
 * neighbouring ribs with canvas quads. drawRibbon first drops points that would give no direction,
 * lets ribsOf work out the joints, and then sends the stretches that show to drawTextured or
 * drawPlain.
 */
#include "platform/graphics/ribbon.h"

namespace kb {
namespace {

// Ends the loop in drawTextured even where whole is so large (16777216, say) that adding 1 no
// longer changes the float. Repeats beyond it are not drawn.
constexpr int mostRepeatsInASegment = 1024;
constexpr float shortestSegment = 0.01F;  // Pixels.
constexpr float sharpestMitre = -0.2F;    // Cosine of the turn.

/// A line across the ribbon.
struct Rib : RibbonPoint {
    Vec2 left;  ///< One pixel of width toward the left edge.

    Vec2 at(float pixels) const { return position + left * pixels; }
};

Rib between(const Rib& a, const Rib& b, float t) {
    return {{lerp(a.position, b.position, t), lerp(a.width, b.width, t), lerp(a.color, b.color, t),
             lerp(a.along, b.along, t)},
            lerp(a.left, b.left, t)};
}

// Needs at least two points, with neighbours apart, or there is no heading to take.
std::vector<Rib> ribsOf(std::span<const RibbonPoint> points) {
    const auto leftOf = [points](std::size_t segment) {
        const Vec2 heading = unit(points[segment + 1].position - points[segment].position);
        return Vec2(-heading.y, heading.x);
    };
    std::vector<Rib> ribs;
    ribs.reserve(points.size());
    Vec2 before = leftOf(0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 after = i + 1 < points.size() ? leftOf(i) : before;
        const float turn = dot(before, after);
        if (turn > sharpestMitre) {
            // This reaches 1 along both normals, so neither segment thins at the joint. At a right
            // angle turn is 0, and (0, 1) with (-1, 0) gives (-1, 1). It grows longer as turn
            // nears -1, hence the limit, where its length is about 1.58.
            ribs.push_back({points[i], (before + after) / (1 + turn)});
        } else {
            // Two ribs at one point: the stretch between them has no length, but fills the outer
            // wedge of the bend.
            ribs.push_back({points[i], before});
            ribs.push_back({points[i], after});
        }
        before = after;
    }
    return ribs;
}

bool shows(const QuadCanvas& canvas, const Rib& a, const Rib& b) {
    const Bounds spine = Bounds::between(a.position, b.position);
    const float reach = std::max(a.width, b.width) + 1;
    return canvas.shows({spine.min - reach, spine.max + reach});
}

/// A solid core with a pixel on each side that fades out. What is thinner than a pixel gets fainter instead.
void drawPlain(QuadCanvas& canvas, const Patch& white, const Rib& a, const Rib& b, Blend blend) {
    const auto cornersOf = [&](const Rib& rib) {
        // A width of 5 gives 4 solid pixels and two fades that count half each. A width of 0.4 has
        // no core, only the fades at 0.4 of the alpha.
        const float core = std::max(rib.width - 1, 0.F) / 2;
        const Ink solid = canvas.ink(rib.color.withAlpha(rib.color.a * clamp01(rib.width)), blend);
        const Ink clear = canvas.ink(rib.color.withAlpha(0), blend);
        const Vec2 spot{0.5F};
        return std::array<QuadCanvas::Corner, 4>{{{rib.at(-core - 1), spot, clear},
                                                  {rib.at(-core), spot, solid},
                                                  {rib.at(core), spot, solid},
                                                  {rib.at(core + 1), spot, clear}}};
    };
    const auto from = cornersOf(a), to = cornersOf(b);
    for (int i = 0; i < 3; ++i) canvas.quad(white, {from[i], to[i], to[i + 1], from[i + 1]});
}

/// A picture on an atlas page cannot wrap round, so the segment is cut wherever a repeat ends.
void drawTextured(QuadCanvas& canvas, const Patch& patch, Rib a, Rib b, Blend blend) {
    // The cuts below need along to rise. Each rib takes its left with it, so the picture keeps its
    // sides.
    if (a.along > b.along) std::swap(a, b);
    Rib from = a;
    float whole = std::floor(a.along);
    for (int i = 0; i < mostRepeatsInASegment; ++i, ++whole) {
        const bool last = b.along <= whole + 1;
        // From 0.5 to 2.25 the pieces end at 1, 2 and 2.25. Equal ends count as last at once, so
        // this never divides by zero.
        const Rib to = last ? b : between(a, b, (whole + 1 - a.along) / (b.along - a.along));
        const auto corner = [&](const Rib& rib, float side) {
            return QuadCanvas::Corner{
                rib.at(rib.width * (side - 0.5F)), {clamp01(rib.along - whole), side}, canvas.ink(rib.color, blend)};
        };
        if (shows(canvas, from, to))
            canvas.quad(patch, {corner(from, 0), corner(to, 0), corner(to, 1), corner(from, 1)});
        if (last) return;
        from = to;
    }
}

/// How many pixels long and wide one repeat of the texture is.
Vec2 sizeOfARepeat(std::span<const RibbonPoint> points) {
    Vec2 size{0, points[0].width};
    for (std::size_t i = 1; i < points.size(); ++i) {
        size = {size.x + distance(points[i - 1].position, points[i].position), std::max(size.y, points[i].width)};
    }
    // 300 pixels with along going from 0 to 3 make 100 pixels a repeat.
    return {size.x / std::abs(points.back().along - points.front().along), size.y};
}

}  // namespace

void drawRibbon(QuadCanvas& canvas, std::vector<RibbonPoint> points, const TexturePtr& texture, Blend blend) {
    std::erase_if(points,
                  [](const RibbonPoint& p) { return !isFinite(p.position) || !isFinite(Vec2(p.width, p.along)); });
    const auto coincide = [](const RibbonPoint& a, const RibbonPoint& b) {
        return distance(a.position, b.position) < shortestSegment;
    };
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    if (points.size() < 2) return;

    const std::vector<Rib> ribs = ribsOf(points);
    Patch patch;
    for (std::size_t i = 1; i < ribs.size(); ++i) {
        if (!shows(canvas, ribs[i - 1], ribs[i])) continue;
        // Asked for at the first stretch that shows, so a ribbon out of sight asks the atlas for
        // nothing.
        if (!patch.page) patch = canvas.patch({texture}, sizeOfARepeat(points));
        if (texture) {
            drawTextured(canvas, patch, ribs[i - 1], ribs[i], blend);
        } else {
            drawPlain(canvas, patch, ribs[i - 1], ribs[i], blend);
        }
    }
}

}  // namespace kb

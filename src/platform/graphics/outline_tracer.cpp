#include "platform/graphics/outline_tracer.h"

#include "platform/graphics/bitmap.h"

namespace kb {
namespace {

using Path = std::vector<Vec2>;

constexpr float smallestArea = 8;  // Square texels.

float areaOf(const Path& path) {
    float twice = 0;
    for (std::size_t i = 2; i < path.size(); ++i) twice += cross(path[i - 1] - path[0], path[i] - path[0]);
    return twice / 2;
}

/// Appends the first point, and those before the last that lie further than the tolerance from a straight line.
void simplify(std::span<const Vec2> points, float tolerance, Path& kept) {
    const Vec2 chord = unit(points.back() - points.front());
    std::size_t furthest = 0;
    float widest = tolerance;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Vec2 offset = points[i] - points.front();
        const float gap = chord == Vec2(0) ? length(offset) : std::abs(cross(chord, offset));
        if (gap > widest) widest = gap, furthest = i;
    }
    if (furthest == 0) return kept.push_back(points.front());
    simplify(points.first(furthest + 1), tolerance, kept);
    simplify(points.subspan(furthest), tolerance, kept);
}

/// Walks along the edges of texels with the opaque ones on its left.
class Tracer {
public:
    Tracer(const Texture& texture, Region region)
        : texture_(texture), region_(region), walked_(static_cast<std::size_t>(region.w) * region.h) {}

    bool startsAt(Int2 texel) const { return solid(texel) && !solid(texel - Int2(0, 1)) && !walked_[indexOf(texel)]; }

    /// The corners met from the lower left of a texel until it is back there; the first is also the last.
    Path walk(Int2 start) {
        Path corners{start};
        Int2 at = start, heading{1, 0};
        do {
            if (heading.x == 1) walked_[indexOf(at)] = true;
            at += heading;
            const Int2 left{-heading.y, heading.x};
            const Int2 next = !solid(at + (heading + left - 1) / 2)  ? left
                              : solid(at + (heading - left - 1) / 2) ? -left
                                                                     : heading;
            if (next != heading) corners.emplace_back(at);
            heading = next;
        } while (at != start || heading.x != 1);
        return corners;
    }

private:
    bool solid(Int2 texel) const {
        return !overlapOf(region_, {texel.x, texel.y, 1, 1}).empty() && texture_.get(texel.x, texel.y).a >= 128;
    }
    int indexOf(Int2 texel) const { return (texel.y - region_.y) * region_.w + texel.x - region_.x; }

    const Texture& texture_;
    Region region_;
    std::vector<bool> walked_;  ///< Whose lower edge has been walked.
};

}  // namespace

std::vector<Path> traceOutlines(const Texture& texture, Region region) {
    region = overlapOf(region, texture.region());
    Tracer tracer(texture, region);
    std::vector<Path> outlines;
    for (int y = region.y; y < region.y + region.h; ++y) {
        for (int x = region.x; x < region.x + region.w; ++x) {
            if (!tracer.startsAt({x, y})) continue;
            const Path corners = tracer.walk({x, y});
            const float area = areaOf(corners);
            if (area < smallestArea) continue;
            Path outline;
            simplify(corners, std::clamp(std::sqrt(area) / 40, 1.F, 4.F), outline);
            if (outline.size() >= 3) outlines.push_back(std::move(outline));
        }
    }
    return outlines;
}

}  // namespace kb

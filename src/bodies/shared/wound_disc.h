#pragma once

#include "platform/graphics/texture.h"

namespace kb {

/// Calls `visit(x, y, distance)` for each texel of a wound, column by column. The disc lies round the truncated texel
/// point and lacks its last column and row; distances are to the exact point.
template <class Visit>
void walkWoundDisc(const Texture& texture, Vec2 point, int radius, Visit&& visit) {
    constexpr int farAway = 1 << 14;  // Beyond any texture, and small enough to square.
    if (!(length(point) < farAway)) return;
    radius = std::clamp(radius, 0, farAway);

    const Int2 center(point);
    const Int2 size(texture.width(), texture.height());
    const Int2 first = glm::clamp(center - radius, Int2(0), size);
    const Int2 end = glm::clamp(center + radius, Int2(0), size);
    for (int x = first.x; x < end.x; ++x) {
        for (int y = first.y; y < end.y; ++y) {
            const Int2 offset = Int2(x, y) - center;
            if (offset.x * offset.x + offset.y * offset.y <= radius * radius) visit(x, y, distance(Vec2(x, y), point));
        }
    }
}

/// The texel made opaque, with a share of the tint laid over it.
inline Texel tinted(Texel texel, const Color& tint, float share) {
    const Color under = texel.color();
    return Texel::of((under * (under.a * (1 - share)) + tint * share).withAlpha(1));
}

}  // namespace kb

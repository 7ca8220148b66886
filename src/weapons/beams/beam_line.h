#pragma once

#include "platform/graphics/renderer.h"

namespace kb {

/// Lays a line through world points. One that is `local` goes on moving with its weapon until it is laid again.
inline void layLine(LineRenderer& line, std::vector<Vec2> points) {
    if (line.local) {
        for (Vec2& point : points) point = line.object().toLocal(point);
    }
    line.points = std::move(points);
}

}  // namespace kb

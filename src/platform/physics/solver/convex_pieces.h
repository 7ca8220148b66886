#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"

namespace kb {

using Ring = std::vector<Vec2>;

/// Positive when the corners run anticlockwise.
float signedArea(std::span<const Vec2> ring);
/// Drops corners that crowd or line up with their neighbours, and makes the rest run anticlockwise.
void tidy(Ring& ring);
/// Whether an anticlockwise ring has every corner on the inner side of every edge.
bool isConvex(std::span<const Vec2> ring);
/// Cuts a tidy ring into few convex ones. Of a ring that crosses itself, some area is lost.
std::vector<Ring> convexPieces(const Ring& ring, std::size_t mostCorners);

}  // namespace kb

#pragma once

#include "platform/graphics/texture.h"

namespace kb {

/// The simplified, anticlockwise outlines of the opaque islands in a region, in texel coordinates of the whole texture.
/// Holes and specks are left out.
std::vector<std::vector<Vec2>> traceOutlines(const Texture& texture, Region region);

}  // namespace kb

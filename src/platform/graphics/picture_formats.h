#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/graphics/bitmap.h"

struct SDL_Surface;

namespace kb {

// These give nothing when the input is no picture, or one of absurd size.
std::optional<Bitmap> readPng(std::string_view bytes);
std::optional<Bitmap> rasteriseSvg(std::string_view text);
/// Frees the surface, which may be null.
std::optional<Bitmap> takeSurface(SDL_Surface* surface);

/// The texels come bottom row first. Empty on failure.
std::string writePng(Int2 size, std::span<const Texel> texels);

}  // namespace kb

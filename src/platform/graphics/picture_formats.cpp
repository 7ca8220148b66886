#include "platform/graphics/picture_formats.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/graphics/texture.h"

namespace kb {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

char* rowFromBottom(const SDL_Surface& surface, int y) {
    return static_cast<char*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

bool sensible(std::int64_t side) {
    return side >= 1 && side <= Texture::longestSide;
}

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(at, 4)) number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

/// Checks the size that the header claims, before the decoder sets memory aside for it.
bool plausiblePng(std::string_view bytes) {
    constexpr std::size_t headerSize = 33, largestFile = 1 << 27;
    return bytes.size() >= headerSize && bytes.size() <= largestFile && bytes.starts_with("\x89PNG\r\n\x1a\n") &&
           bytes.substr(12, 4) == "IHDR" && sensible(bigEndianAt(bytes, 16)) && sensible(bigEndianAt(bytes, 20));
}

std::optional<Bitmap> decode(std::string_view bytes, const char* format) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return stream ? takeSurface(IMG_LoadTyped_RW(stream, SDL_TRUE, format)) : std::nullopt;
}

}  // namespace

std::optional<Bitmap> takeSurface(SDL_Surface* surface) {
    const Surface original(surface, SDL_FreeSurface);
    if (!surface || !sensible(surface->w) || !sensible(surface->h)) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    Bitmap bitmap({rgba->w, rgba->h}, std::vector<Texel>(static_cast<std::size_t>(rgba->w) * rgba->h));
    for (int y = 0; y < rgba->h; ++y) std::memcpy(bitmap.row(y), rowFromBottom(*rgba, y), rgba->w * sizeof(Texel));
    return bitmap;
}

std::optional<Bitmap> readPng(std::string_view bytes) {
    return plausiblePng(bytes) ? decode(bytes, "PNG") : std::nullopt;
}

std::optional<Bitmap> rasteriseSvg(std::string_view text) {
    return decode(text, "SVG");
}

std::string writePng(Int2 size, std::span<const Texel> texels) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface) return {};
    for (int y = 0; y < size.y; ++y) {
        std::memcpy(rowFromBottom(*surface, y), &texels[static_cast<std::size_t>(y) * size.x], size.x * sizeof(Texel));
    }

    std::string bytes(texels.size_bytes() * 3 / 2 + 1024, '\0');  // Room even for noise, which does not compress.
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return {};
    const bool saved = IMG_SavePNG_RW(surface.get(), stream, SDL_FALSE) == 0;
    bytes.resize(saved ? SDL_RWtell(stream) : 0);
    SDL_RWclose(stream);
    return bytes;
}

}  // namespace kb

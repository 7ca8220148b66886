/*
 * Turns PNG and SVG bytes into bitmaps through SDL_image, and texels back into PNG bytes. Both
 * readers look at the claimed sizes in the raw bytes first and only then call `decode`, whose
 * surface `takeSurface` checks again and converts to RGBA where needed. SDL keeps the top row
 * first and bitmaps the bottom one, so reading and writing both go through `rowFromBottom`.
 */
#include "platform/graphics/picture_formats.h"

#include <SDL_image.h>

#include <cctype>
#include <charconv>
#include <cstring>

#include "platform/graphics/texture.h"

namespace kb {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Rows are `pitch` bytes apart, which may be more than the width needs; y = 0 gives the last row
// in memory.
char* rowFromBottom(const SDL_Surface& surface, int y) {
    return static_cast<char*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

bool sensible(std::int64_t side) {
    return side >= 1 && side <= Texture::longestSide;
}

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t number = 0;
    // The cast keeps bytes from 0x80 up from being sign-extended over the higher ones. The bytes
    // 00 00 01 00 give 256.
    for (const char byte : bytes.substr(at, 4)) number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

/// Checks the size that the header claims, before the decoder sets memory aside for it.
bool plausiblePng(std::string_view bytes) {
    constexpr std::size_t headerSize = 33, largestFile = 1 << 27;
    // The length is tested first, since `substr` throws when it starts past the end. Width and
    // height stand at bytes 16 and 20, right after the IHDR name.
    return bytes.size() >= headerSize && bytes.size() <= largestFile && bytes.starts_with("\x89PNG\r\n\x1a\n") &&
           bytes.substr(12, 4) == "IHDR" && sensible(bigEndianAt(bytes, 16)) && sensible(bigEndianAt(bytes, 20));
}

/// Whether all numbers in the text pass the test. Colours and other names after a # are none.
template <class Test>
bool allNumbers(std::string_view text, Test passes) {
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        if (*at == '#') {
            at = std::find_if_not(at + 1, end, [](unsigned char c) { return std::isalnum(c); });
        } else if (*at == '.' || std::isdigit(static_cast<unsigned char>(*at))) {
            double number = 0;
            // A minus sign was skipped as an ordinary character, so numbers are tested by their
            // magnitude.
            const auto [next, error] = std::from_chars(at, end, number);
            if (error == std::errc::result_out_of_range || !passes(number)) return false;
            // A lone dot parses as nothing; the step of at least one character keeps the loop from
            // standing still.
            at = std::max(next, at + 1);
        } else {
            ++at;
        }
    }
    return true;
}

/// What follows the name of an attribute, up to its closing quote. Empty if there is none.
std::string_view attribute(std::string_view text, std::string_view name) {
    const std::size_t found = text.find(name);
    if (found == std::string_view::npos) return {};
    text.remove_prefix(std::min(text.size(), found + name.size() + 1));
    return text.substr(0, text.find_first_of("\"'"));
}

/// The rasteriser sets memory aside for whatever size is claimed, and never comes to the end of a line whose dashes are
/// lost in the rounding of its length.
bool plausibleSvg(std::string_view text) {
    constexpr double farthest = 1e4, shortestDash = 0.01;
    const std::string_view fromRoot = text.substr(std::min(text.size(), text.find("<svg")));
    std::string root(fromRoot.substr(0, fromRoot.find('>')));
    // Attributes may be separated by line breaks; the leading space in the names below keeps
    // `stroke-width` from passing for `width`.
    std::ranges::replace_if(
        root, [](unsigned char c) { return std::isspace(c); }, ' ');
    for (const std::string_view side : {attribute(root, " width="), attribute(root, " height=")}) {
        double texels = 0;
        const char* const end = side.data() + side.size();
        const std::string_view unit(std::from_chars(side.data(), end, texels).ptr, end);
        // Negated so that not-a-number fails as well. A missing side leaves 0 and fails too, as do
        // units such as % or cm.
        if (!(texels >= 1 && texels <= Texture::longestSide) || !(unit.empty() || unit == "px")) return false;
    }

    constexpr std::string_view dashes = "dasharray=";
    std::size_t at = text.find(dashes);
    // With dashes anywhere, all numbers in the text are bounded, as coordinates and transforms
    // alike can lengthen a line.
    if (at != std::string_view::npos && !allNumbers(text, [](double n) { return n <= farthest; })) return false;
    for (; at != std::string_view::npos; at = text.find(dashes, at + 1)) {
        if (!allNumbers(attribute(text.substr(at), dashes), [](double n) { return n == 0 || n >= shortestDash; }))
            return false;
    }
    return true;
}

std::optional<Bitmap> decode(std::string_view bytes, const char* format) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE hands the stream over: it is closed even when decoding fails.
    return stream ? takeSurface(IMG_LoadTyped_RW(stream, SDL_TRUE, format)) : std::nullopt;
}

}  // namespace

std::optional<Bitmap> takeSurface(SDL_Surface* surface) {
    // Owned from here on, so that the early returns free it too.
    Surface rgba(surface, SDL_FreeSurface);
    if (!surface || !sensible(surface->w) || !sensible(surface->h)) return std::nullopt;
    // Copying raw bytes would lose a colour key, which the conversion turns into transparency.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(surface)) {
        rgba.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!rgba) return std::nullopt;

    Bitmap bitmap({rgba->w, rgba->h}, std::vector<Texel>(static_cast<std::size_t>(rgba->w) * rgba->h));
    for (int y = 0; y < rgba->h; ++y) std::memcpy(bitmap.row(y), rowFromBottom(*rgba, y), rgba->w * sizeof(Texel));
    return bitmap;
}

std::optional<Bitmap> readPng(std::string_view bytes) {
    return plausiblePng(bytes) ? decode(bytes, "PNG") : std::nullopt;
}

std::optional<Bitmap> rasteriseSvg(std::string_view text) {
    return plausibleSvg(text) ? decode(text, "SVG") : std::nullopt;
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
    // The stream was left open above, as its position is the length of the PNG.
    bytes.resize(saved ? SDL_RWtell(stream) : 0);
    SDL_RWclose(stream);
    return bytes;
}

}  // namespace kb

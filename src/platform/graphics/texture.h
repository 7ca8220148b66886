#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/codec_fwd.h"

namespace kb {

/// `Point` shows texels as squares once they are large enough on screen to be told apart.
enum class Filter { Smooth, Point };
constexpr auto enumNames(Filter) {
    return "smooth point";
}

class Bitmap;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// Texels in memory, bottom row first. A change costs its own area and shows in the next frame drawn: there is nothing
/// to apply. Reads outside give a clear texel and writes outside are refused. A picture from `assets/art` is decoded
/// when first needed, and shared by all that name it: paint into a `copy`.
class Texture {
public:
    static constexpr int longestSide = 4096;

    /// The window may be empty for all of the bitmap.
    explicit Texture(std::shared_ptr<Bitmap> bitmap, Region window = {}, std::string name = {});

    /// All clear. The sides are kept between 1 and `longestSide`.
    static TexturePtr create(int width, int height);
    /// Null when the bytes are no PNG, or one of absurd size.
    static TexturePtr decodePng(std::string_view bytes);
    std::string encodePng() const;

    /// Shares the texels, and their place on the graphics card, until either is written.
    TexturePtr copy() const;
    /// The same for a region, which becomes the whole of the new texture. Null when it does not lie inside.
    TexturePtr copy(Region region) const;

    const std::string& name() const;  ///< Empty unless it came from a file.
    int width() const;
    int height() const;
    Region region() const { return {0, 0, width(), height()}; }
    bool contains(Region region) const;
    Filter filter() const;
    void setFilter(Filter filter);

    Texel get(int x, int y) const;
    void set(int x, int y, Texel texel);
    /// Row by row; empty when the region does not lie inside.
    std::vector<Texel> read(Region region) const;
    /// These two return false, and change nothing, when a region does not lie inside or the sizes differ.
    bool write(Region region, std::span<const Texel> texels);
    bool write(Int2 corner, const Texture& source, Region from);

    // For drawing: the texture is this window on a bitmap that others may share.
    const std::shared_ptr<Bitmap>& bitmap() const { return bitmap_; }
    const Region& window() const;

private:
    /// The bitmap, no longer shared and exactly as large as the texture, told that the region is about to change.
    Bitmap& edit(Region region);

    std::shared_ptr<Bitmap> bitmap_;
    mutable Region window_;
    std::string name_;
    Filter filter_ = Filter::Smooth;
};

KB_DECLARE_CODEC(TexturePtr);

/// A region of a texture with a size and an origin in the world.
struct Sprite {
    TexturePtr texture;
    Region rect;       ///< Empty for the whole texture.
    Vec2 pivot{0.5F};  ///< As a fraction of the region.
    float ppu = 80;    ///< Texels to the unit.
    float border = 0;  ///< Texels at each edge that keep their size when the sprite is stretched.

    explicit operator bool() const { return texture != nullptr; }
    Region region() const { return rect.empty() && texture ? texture->region() : rect; }
    /// The texel coordinates, within the whole texture, of a point in the local space of the object that shows it.
    Vec2 texelAt(Vec2 local) const;
    Bounds localBounds() const;
    /// The outlines of its opaque areas in local space, traced from the texels.
    std::vector<std::vector<Vec2>> outlines() const;
};

KB_DECLARE_CODEC(Sprite);

}  // namespace kb

#pragma once

#include <list>
#include <unordered_map>

#include "platform/graphics/shelf_packer.h"
#include "platform/graphics/texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace kb {

/// Where a picture lies on the graphics card, until the end of the frame.
struct Patch {
    SDL_Texture* page = nullptr;  ///< Null when there is nothing to draw.
    Vec2 corner{0}, size{0};      ///< As fractions of the page.

    Vec2 at(Vec2 fraction) const { return corner + fraction * size; }
};

/// Keeps the pictures being drawn on a few large pages, so that one draw call covers many of them. Each region of a
/// bitmap gets a slot of its own with a rim of repeated texels, so filtering never reaches into a neighbour. A picture
/// that is small on screen is drawn from a reduced copy, so it does not sparkle.
class Atlas {
public:
    explicit Atlas(SDL_Renderer* renderer);

    /// Whether colours on the pages are multiplied by their alpha. They are wherever the renderer can blend that way:
    /// then clear texels leave no fringe, and light is added by the same draw call that paints.
    bool premultiplied() const { return premultiplied_; }

    /// Uploads whatever is missing or has changed of a region that will be drawn so many pixels wide and high.
    Patch place(const Texture& texture, Region region, Vec2 pixels);
    /// Now and then frees the slots of pictures that are gone or have not been drawn for long.
    void endFrame();

private:
    struct Page {
        std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture;
        Int2 size;
        Filter filter;
        bool shared;
        ShelfPacker packer;
    };
    struct Key {
        Bitmap* bitmap;
        Region region;
        Int2 reduction;  ///< Texels of the bitmap to one of the page: powers of two.
        Filter filter;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };
    struct Slot {
        std::weak_ptr<Bitmap> bitmap;  ///< Also keeps another bitmap from getting the key's address.
        Page* page;
        Region area;  ///< With the rim.
        Patch patch;
        std::uint64_t revision = 0, lastDrawn = 0;
    };

    std::optional<Slot> allocate(const Key& key);
    std::optional<Slot> takeFromSharedPage(Int2 size, Filter filter);
    std::optional<Slot> takeFromNewPage(Int2 size, Filter filter, bool shared);
    void upload(const Key& key, const Slot& slot, Region changed);
    void evict(std::uint64_t idleFrames);

    SDL_Renderer* renderer_;
    bool premultiplied_;
    int pageSide_;
    std::list<Page> pages_;
    std::unordered_map<Key, Slot, KeyHash> slots_;
    std::vector<Texel> staging_;
    std::uint64_t frame_ = 0;
};

}  // namespace kb

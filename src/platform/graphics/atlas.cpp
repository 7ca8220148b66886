/*
 * Copies regions of bitmaps onto texture pages and hands out where they lie. A drawing asks for a
 * patch with its size on screen; that size picks the reduction and filter, which together with the
 * bitmap and region make the key of a slot. A new slot is filled whole, a known one just where its
 * bitmap has changed since. Slots note the frame they were last drawn in, which decides what may
 * be freed when space runs out or at the regular sweep.
 */
#include "platform/graphics/atlas.h"

#include <SDL.h>

#include "platform/graphics/bitmap.h"

namespace kb {
namespace {

constexpr int largestPage = 4096;
constexpr int largestStrip = 1 << 16;  ///< Texels uploaded at once.
// At 60 frames a second, a sweep each second and a stay of about 30 seconds.
constexpr std::uint64_t framesBetweenSweeps = 60, longestIdleFrames = 1800;
/// Smooth filtering reads two texels each way, so it copes with about that many to a pixel.
constexpr float mostTexelsToAPixel = 2.05F;
constexpr float fewestPixelsToASquareTexel = 3;

SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Doubles until the texels left to a pixel are few enough: 256 texels on 50 pixels give 4, as 256
// exceeds 205 but not 410. Keeping to powers of two means that a picture changing size slowly
// needs few copies.
int reductionFor(int texels, float pixels) {
    constexpr int strongest = 32;
    int reduction = 1;
    while (reduction < std::min(texels, strongest) && texels > pixels * mostTexelsToAPixel * reduction) reduction *= 2;
    return reduction;
}

/// The mean of a block of texels, in which each counts as much as it is opaque.
Texel meanOf(Bitmap& bitmap, Int2 from, Int2 to, bool premultiplied) {
    // Wide enough for the largest block: 32 * 32 texels of 255 * 255 make about 67 million.
    std::uint32_t r = 0, g = 0, b = 0, a = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (const Texel& texel : std::span(bitmap.row(y) + from.x, to.x - from.x)) {
            r += texel.r * texel.a, g += texel.g * texel.a, b += texel.b * texel.a, a += texel.a;
        }
    }
    // Also spares the division by zero below.
    if (a == 0) return {};
    const int count = (to.x - from.x) * (to.y - from.y);
    // For red 200 opaque beside a clear texel, the red sum is 51000. Premultiplied, it is divided
    // by 2 * 255 to give 100, with an alpha of 128; otherwise by the alpha sum of 255, which keeps
    // the red at 200.
    const float share = 1.F / (premultiplied ? count * 255 : a);
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and on the hot path.
    const auto byte = [](float x) { return static_cast<std::uint8_t>(x + 0.5F); };
    return {byte(r * share), byte(g * share), byte(b * share), byte(static_cast<float>(a) / count)};
}

}  // namespace

// Leaves out the region's size and the filter; keys that differ just there share a hash and are
// told apart by comparison.
std::size_t Atlas::KeyHash::operator()(const Key& key) const noexcept {
    std::size_t hash = reinterpret_cast<std::uintptr_t>(key.bitmap);
    for (const int part : {key.region.x, key.region.y, key.reduction.x, key.reduction.y}) hash = hash * 8191 + part;
    return hash;
}

// Setting the blend mode doubles as the test for it: SDL returns an error where the renderer
// cannot blend that way, and colours then stay unmultiplied.
Atlas::Atlas(SDL_Renderer* renderer)
    : renderer_(renderer), premultiplied_(SDL_SetRenderDrawBlendMode(renderer, premultipliedBlend()) == 0) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const int limit = std::min(info.max_texture_width, info.max_texture_height);
    // A limit of zero means that the renderer names none.
    pageSide_ = limit > 0 ? std::min(limit, largestPage) : largestPage;
}

Patch Atlas::place(const Texture& texture, Region region, Vec2 pixels) {
    const Region& window = texture.window();
    region = overlapOf(region, {0, 0, window.w, window.h});
    if (region.empty()) return {};
    // Square texels stay sharp from three pixels each; drawn smaller, the picture is filtered
    // smoothly.
    const bool squares = texture.filter() == Filter::Point && pixels.x >= region.w * fewestPixelsToASquareTexel;
    // Counted in the bitmap's own texels, so textures that are windows on one bitmap share slots
    // where their regions agree.
    const Key key{texture.bitmap().get(),
                  {window.x + region.x, window.y + region.y, region.w, region.h},
                  {reductionFor(region.w, pixels.x), reductionFor(region.h, pixels.y)},
                  squares ? Filter::Point : Filter::Smooth};

    auto known = slots_.find(key);
    if (known == slots_.end()) {
        std::optional<Slot> fresh = allocate(key);
        // Nothing is stored on failure, so the next drawing tries again.
        if (!fresh) return {};
        fresh->bitmap = texture.bitmap();
        upload(key, *fresh, key.region);
        known = slots_.emplace(key, std::move(*fresh)).first;
    } else if (known->second.revision != key.bitmap->revision()) {
        upload(key, known->second, overlapOf(key.region, key.bitmap->changesSince(known->second.revision)));
    }
    Slot& slot = known->second;
    slot.revision = key.bitmap->revision();
    slot.lastDrawn = frame_;
    return slot.patch;
}

void Atlas::endFrame() {
    if (++frame_ % framesBetweenSweeps != 0) return;
    evict(longestIdleFrames);
    // Pages go after the slots, as slots point into them; an empty page has none left. The list
    // keeps the other pages at their addresses.
    pages_.remove_if([](const Page& page) { return page.packer.empty(); });
}

std::optional<Atlas::Slot> Atlas::allocate(const Key& key) {
    const Vec2 reduced = Vec2(key.region.w, key.region.h) / Vec2(key.reduction);
    // Rounds up and adds the rim: 100 texels reduced by 8 are 12.5, which take 13 + 2 = 15. The
    // patch still spans 12.5, so the picture is not stretched.
    const Int2 size = Int2(glm::ceil(reduced)) + 2;
    const bool shared = std::max(size.x, size.y) <= pageSide_ / 4;

    std::optional<Slot> slot;
    if (shared) slot = takeFromSharedPage(size, key.filter);
    if (shared && !slot) {
        // Before opening another page, frees what was drawn neither in this frame nor in the last.
        evict(1);
        slot = takeFromSharedPage(size, key.filter);
    }
    if (!slot) slot = takeFromNewPage(size, key.filter, shared);
    if (!slot) return std::nullopt;

    const Vec2 pageSize = slot->page->size;
    slot->patch = {slot->page->texture.get(), Vec2(slot->area.x + 1, slot->area.y + 1) / pageSize, reduced / pageSize};
    return slot;
}

std::optional<Atlas::Slot> Atlas::takeFromSharedPage(Int2 size, Filter filter) {
    for (Page& page : pages_) {
        // Filtering is set for a whole texture, so pages are kept apart by filter.
        if (!page.shared || page.filter != filter) continue;
        if (const std::optional<Region> area = page.packer.take(size)) return Slot{{}, &page, *area};
    }
    return std::nullopt;
}

std::optional<Atlas::Slot> Atlas::takeFromNewPage(Int2 size, Filter filter, bool shared) {
    // Square texels are large on screen, so few of them show at once.
    const Int2 pageSize = shared ? Int2(filter == Filter::Point ? pageSide_ / 2 : pageSide_) : size;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pageSize.x, pageSize.y);
    if (!texture) return std::nullopt;
    SDL_SetTextureScaleMode(texture, filter == Filter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    if (premultiplied_) SDL_SetTextureBlendMode(texture, premultipliedBlend());
    Page& page =
        pages_.emplace_back(Page{{texture, SDL_DestroyTexture}, pageSize, filter, shared, ShelfPacker(pageSize)});
    // Taken unchecked, since the slot is the first on its page and no larger than it.
    return Slot{{}, &page, *page.packer.take(size)};
}

void Atlas::upload(const Key& key, const Slot& slot, Region changed) {
    if (changed.empty()) return;
    const Int2 origin{key.region.x, key.region.y}, end = origin + Int2(key.region.w, key.region.h);
    // The last texel inside the rim, counted from 0: a slot 15 wide holds 13, so 12.
    const Int2 last{slot.area.w - 3, slot.area.h - 3};
    // In texels of the slot, counted from inside the rim; one more each way takes the rim along.
    const Int2 low = (Int2(changed.x, changed.y) - origin) / key.reduction - 1;
    // With a reduction of 4, a change to texels 8 to 11 touches column 2, and columns 1 to 3 are
    // uploaded. `changed` must lie within the key's region, or this would reach past the slot.
    const Int2 high = (Int2(changed.x + changed.w, changed.y + changed.h) - 1 - origin) / key.reduction + 1;
    const Int2 size = high - low + 1;

    // A large picture goes up in strips, so that it needs no second copy in memory.
    const int rowsToAStrip = std::max(largestStrip / size.x, 1);
    for (int first = low.y; first <= high.y; first += rowsToAStrip) {
        const int rows = std::min(rowsToAStrip, high.y + 1 - first);
        staging_.resize(static_cast<std::size_t>(size.x) * rows);
        Texel* out = staging_.data();
        for (int y = first; y < first + rows; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                // The clamp makes the rim repeat the nearest inner texel. Blocks at the far edge
                // are cut off at `end`, so a last block may average fewer texels.
                const Int2 from = origin + glm::clamp(Int2(x, y), Int2(0), last) * key.reduction;
                *out++ = meanOf(*key.bitmap, from, glm::min(from + key.reduction, end), premultiplied_);
            }
        }
        const SDL_Rect target{slot.area.x + 1 + low.x, slot.area.y + 1 + first, size.x, rows};
        SDL_UpdateTexture(slot.page->texture.get(), &target, staging_.data(), size.x * static_cast<int>(sizeof(Texel)));
    }
}

void Atlas::evict(std::uint64_t idleFrames) {
    std::erase_if(slots_, [&](const auto& entry) {
        const Slot& slot = entry.second;
        const std::uint64_t idle = frame_ - slot.lastDrawn;
        // A slot drawn in this frame stays even if its bitmap is gone, because patches handed out
        // remain valid until the frame ends.
        if (idle <= (slot.bitmap.expired() ? 0 : idleFrames)) return false;
        slot.page->packer.giveBack(slot.area);
        return true;
    });
}

}  // namespace kb

/*
 * Splits a page into horizontal shelves, and each shelf into used stretches and gaps. take tries
 * shelves of the right height before it opens a new one in the first hole that is high enough.
 * giveBack joins gaps that touch, so a shelf with nothing on it has one gap of full width and can
 * be closed.
 */
#include "platform/graphics/shelf_packer.h"

#include <bit>

namespace kb {
namespace {

/// Rounds up, by a quarter at most, so that there are few different heights.
int shelfHeightFor(int height) {
    // A height of 100 has a step of 16 and becomes 112; heights below 64 go up in steps of 8.
    const int step = std::max(8, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4);
    return (height + step - 1) / step * step;
}

}  // namespace

std::optional<Region> ShelfPacker::take(Int2 size) {
    if (size.x > size_.x || size.y > size_.y) return std::nullopt;
    const int height = std::min(shelfHeightFor(size.y), size_.y);
    for (Shelf& shelf : shelves_) {
        if (shelf.height != height) continue;
        if (const std::optional<Region> region = takeFrom(shelf, size)) return region;
    }

    int y = 0;
    auto next = shelves_.begin();
    // Stops at a hole that is high enough or past the last shelf; inserting there keeps y rising.
    for (; next != shelves_.end() && next->y - y < height; ++next) y = next->y + next->height;
    if (y + height > size_.y) return std::nullopt;
    return takeFrom(*shelves_.insert(next, {y, height, {{0, size_.x}}}), size);
}

std::optional<Region> ShelfPacker::takeFrom(Shelf& shelf, Int2 size) {
    const auto gap = std::ranges::find_if(shelf.gaps, [&](const Gap& free) { return free.width >= size.x; });
    if (gap == shelf.gaps.end()) return std::nullopt;
    const Region region{gap->x, shelf.y, size.x, size.y};
    gap->x += size.x;
    gap->width -= size.x;
    if (gap->width == 0) shelf.gaps.erase(gap);
    return region;
}

// The region must be one that take returned and that is still out, since its y finds the shelf.
void ShelfPacker::giveBack(Region region) {
    const auto shelf = std::ranges::find(shelves_, region.y, &Shelf::y);
    std::vector<Gap>& gaps = shelf->gaps;
    const auto joinNext = [&gaps](auto left) {
        const auto right = left + 1;
        if (right == gaps.end() || left->x + left->width != right->x) return;
        left->width += right->width;
        gaps.erase(right);
    };
    const auto gap = gaps.insert(std::ranges::lower_bound(gaps, region.x, {}, &Gap::x), {region.x, region.w});
    // The right side goes first, because joining on the left erases gap itself.
    joinNext(gap);
    if (gap != gaps.begin()) joinNext(gap - 1);
    if (gaps.front().width == size_.x) shelves_.erase(shelf);
}

}  // namespace kb

/*
 * Keeps texels that are decoded late or borrowed row by row, and tracks what has changed so that
 * readers can refresh just that part. Writers announce a change before making it; readers pass the
 * revision they last saw.
 */
#include "platform/graphics/bitmap.h"

namespace kb {
namespace {

Region hullOf(Region a, Region b) {
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

// Regions that do not meet get a length of 0, not a negative one; 64 bits keep the sums from
// overflowing.
int clampedLength(std::int64_t from, std::int64_t to) {
    return static_cast<int>(std::max<std::int64_t>(to - from, 0));
}

}  // namespace

Region overlapOf(Region a, Region b) {
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, clampedLength(x, std::min(std::int64_t{a.x} + a.w, std::int64_t{b.x} + b.w)),
            clampedLength(y, std::min(std::int64_t{a.y} + a.h, std::int64_t{b.y} + b.h))};
}

Bitmap::Bitmap(std::shared_ptr<Bitmap> lender, Region window)
    : size_(window.w, window.h), lender_(std::move(lender)), corner_(window.x, window.y), ownRows_(window.h) {}

Region Bitmap::region() {
    if (pending_.valid()) {
        Bitmap* decoded = pending_.get().get();
        // Waits for the decoding if need be. On failure `pending_` stays, so later calls fail too.
        if (!decoded) name_.fail("cannot read the picture " + path_);
        size_ = decoded->size_;
        texels_ = std::move(decoded->texels_);
        pending_ = {};
    }
    return {0, 0, size_.x, size_.y};
}

void Bitmap::noteChange(Region changed) {
    for (int y = changed.y; lender_ && y < changed.y + changed.h; ++y) {
        // Copies the whole row while it still shows the lender's texels, so it must come before
        // the write.
        if (ownRows_[y].empty()) ownRows_[y] = std::vector(row(y), row(y) + size_.x);
    }
    changed_ = seen_ ? changed : hullOf(changed_, changed);
    if (seen_) changedSince_ = revision_;
    seen_ = false;
    ++revision_;
}

Region Bitmap::changesSince(std::uint64_t revision) {
    seen_ = true;
    // If changes were last started afresh at revision 5, a reader at 5 or later gets their hull;
    // one at 3 has missed earlier ones and gets everything.
    return revision >= changedSince_ ? changed_ : region();
}

}  // namespace kb

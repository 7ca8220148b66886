#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/value.h"

namespace kb {

/// What two regions have in common; empty when they do not meet.
Region overlapOf(Region a, Region b);

/// The texels behind one or more textures, bottom row first, and a note of what has changed in them.
class Bitmap {
public:
    /// The decoding of a file, which gives null when it holds no picture.
    using Pending = std::shared_future<std::unique_ptr<Bitmap>>;

    Bitmap(Int2 size, std::vector<Texel> texels) : size_(size), texels_(std::move(texels)) {}
    /// A copy of a window on another, which must not change any more. It borrows each row until that row is changed.
    Bitmap(std::shared_ptr<Bitmap> lender, Region window);
    /// Of an SVG or PNG file, which may not be read yet. `name` is where content asked for it.
    Bitmap(Pending pending, std::string path, Value name)
        : pending_(std::move(pending)), path_(std::move(path)), name_(std::move(name)) {}

    /// Reads the file if that is still to do, and throws a `ContentError` when it holds no picture.
    Region region();
    /// Only after `region`, and for writing only after `noteChange`.
    Texel* row(int y) {
        if (!lender_) return texels_.data() + static_cast<std::size_t>(y) * size_.x;
        return ownRows_[y].empty() ? lender_->row(corner_.y + y) + corner_.x : ownRows_[y].data();
    }
    bool borrows() const { return lender_ != nullptr; }

    std::uint64_t revision() const { return revision_; }
    void noteChange(Region changed);
    /// A region that holds all that has changed since an earlier revision.
    Region changesSince(std::uint64_t revision);

private:
    Pending pending_;
    std::string path_;
    Value name_;
    Int2 size_{0};
    std::vector<Texel> texels_;
    std::shared_ptr<Bitmap> lender_;  ///< With `corner_` and `ownRows_`, in place of `texels_`.
    Int2 corner_{0};
    std::vector<std::vector<Texel>> ownRows_;
    std::uint64_t revision_ = 0;
    Region changed_;  ///< Since the revision `changedSince_`.
    std::uint64_t changedSince_ = 0;
    bool seen_ = true;  ///< Someone has asked for `changed_`, so the next change starts it afresh.
};

}  // namespace kb

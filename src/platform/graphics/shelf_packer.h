#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace kb {

/// Hands out rectangles of a page, side by side on shelves of similar heights, and takes them back.
class ShelfPacker {
public:
    explicit ShelfPacker(Int2 size) : size_(size) {}

    std::optional<Region> take(Int2 size);
    void giveBack(Region region);
    bool empty() const { return shelves_.empty(); }

private:
    struct Gap {
        int x, width;
    };
    struct Shelf {
        int y, height;
        std::vector<Gap> gaps;  ///< From left to right.
    };

    static std::optional<Region> takeFrom(Shelf& shelf, Int2 size);

    Int2 size_;
    std::vector<Shelf> shelves_;  ///< Those in use, by rising y.
};

}  // namespace kb

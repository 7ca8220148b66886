#pragma once

#include "platform/graphics/texture.h"

namespace kb {

enum class PaintMode {
    Cut,    ///< Removes the texels under the shape, and stains those under its fringe.
    Heal,   ///< Brings them back.
    Stain,  ///< Colours them.
};
constexpr auto enumNames(PaintMode) {
    return "cut heal stain";
}

/// Where a stamp lands in the world: its shape is stretched over this turned rectangle.
struct StampMatrix {
    Vec2 position{0};  ///< Of the middle.
    Vec2 size{1};      ///< Units.
    float angle = 0;
};

/// One touch of paint for cuttable sprites.
struct Stamp {
    PaintMode mode = PaintMode::Cut;
    StampMatrix matrix;
    /// Only its alpha counts: opaque is the shape, half transparent its fringe. Without one the stamp does nothing.
    TexturePtr shape;
    Color color;  ///< Of a stain. Its alpha is the strength of any paint.
};

}  // namespace kb

#pragma once

#include <cstdint>

namespace kb {

/// One of up to 16 groups of objects, named in `assets/settings.yaml`.
enum class Layer : std::uint8_t { Default, IgnoreRays };
inline constexpr int layerCount = 16;

/// A set of layers.
struct LayerMask {
    std::uint16_t bits = 0;

    static constexpr LayerMask all() { return {0xffff}; }
    static constexpr LayerMask of(Layer layer) { return {static_cast<std::uint16_t>(1U << static_cast<int>(layer))}; }
    /// What queries see unless told otherwise.
    static constexpr LayerMask usual() { return {static_cast<std::uint16_t>(~of(Layer::IgnoreRays).bits)}; }
    constexpr bool has(Layer layer) const { return (bits & of(layer).bits) != 0; }
};

}  // namespace kb

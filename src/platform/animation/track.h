#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kb {

/// One number of an object that a clip can move.
enum class Channel : std::uint8_t { Angle, X, Y, Z, ScaleX, ScaleY, ScaleZ, Red, Green, Blue, Alpha, Active };

/// The course of one channel of one object over a clip.
struct Track {
    struct Key {
        float time, value;
        float slope = 0;  ///< Change a second, on a smooth track.
    };
    enum class Shape : std::uint8_t { Smooth, Linear, Stepped };

    std::vector<Key> keys;  ///< At least one, in order of time.
    Shape shape = Shape::Smooth;
    Channel channel = Channel::Angle;
    std::string path;

    /// Gives the keys slopes that never overshoot. A looping track that ends as it began is smooth over the seam.
    void smooth(bool loop);
    /// Level before the first key and after the last.
    float at(float time) const;
};

}  // namespace kb

#pragma once

#include <vector>

#include "platform/core/color.h"

namespace kb {

/// A value that changes over time, straight from key to key and level beyond the ends.
template <class T>
struct Keys {
    struct Key {
        float time;
        T value;
    };
    std::vector<Key> keys;  ///< In order of time.

    /// The value at a time, or `otherwise` when there are no keys.
    T at(float time, const T& otherwise = T()) const {
        if (keys.empty()) return otherwise;
        const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
        if (next == keys.begin()) return next->value;
        if (next == keys.end()) return keys.back().value;
        const Key& last = *(next - 1);
        return lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
    }
};

using Curve = Keys<float>;
using Gradient = Keys<Color>;

}  // namespace kb

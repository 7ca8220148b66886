#pragma once

#include <cstdint>

namespace kb {

/// The game's time, in seconds. Components set `scale` and `step`; the engine sets the rest.
struct Clock {
    static constexpr float defaultStep = 0.02F;

    float scale = 1;           ///< Game seconds to a real second.
    float step = defaultStep;  ///< Game time that one physics step covers.

    float time = 0;   ///< Game time since the program started.
    float delta = 0;  ///< Game time that this frame covers; during a physics step, `step`.
    float unscaledTime = 0, unscaledDelta = 0;
    float blend = 1;                     ///< How far drawing is from the step before last (0) to the last step (1).
    std::uint64_t frame = 0, steps = 0;  ///< How many have begun.

    /// The rate limit: when the time is past `last` + `interval`, stores the time in `last` and returns true.
    bool claim(float& last, float interval) const {
        if (time <= last + interval) return false;
        last = time;
        return true;
    }
};

}  // namespace kb

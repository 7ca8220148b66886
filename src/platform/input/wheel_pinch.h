#pragma once

#include <optional>
#include <vector>

#include "platform/input/input.h"

namespace kb {

/// Plays turns of the mouse wheel as a short pinch by fingers 1 and 2, so that a mouse can zoom as a hand does.
class WheelPinch {
public:
    /// Away from the player spreads the fingers.
    void turn(float notches, Vec2 center);
    /// Drops what is left to play, so that the fingers lift in the next frame.
    void stop() { remaining_ = 0; }
    /// Moves on to the next frame and adds its touches, if any, to the list.
    void advance(std::vector<Touch>& touches);
    /// The fingers are on the screen and have yet to be lifted.
    bool down() const { return phase_ && phase_ != Touch::Phase::Ended; }

private:
    std::optional<Touch::Phase> phase_;
    Vec2 center_{0};
    float gap_ = 0;        ///< Pixels between the fingers.
    float remaining_ = 0;  ///< Pixels by which the gap has yet to grow.
};

}  // namespace kb

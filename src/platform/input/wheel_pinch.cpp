/*
 * Turns wheel notches into pixels of gap still to play, then spends them over frames as two
 * touches on a horizontal line around a fixed center. A pinch begins, moves while pixels remain
 * and ends with one lifting frame, so advance has to run once a frame.
 */
#include "platform/input/wheel_pinch.h"

namespace kb {
namespace {

// In pixels.
constexpr float spreadPerNotch = 80;
constexpr float longestSpread = 640;
constexpr float narrowestGap = 40;
constexpr float smallestStep = 6;

constexpr float sharePerFrame = 0.4F;

}  // namespace

void WheelPinch::turn(float notches, Vec2 center) {
    remaining_ = std::clamp(remaining_ + notches * spreadPerNotch, -longestSpread, longestSpread);
    if (!down()) center_ = center;
}

void WheelPinch::advance(std::vector<Touch>& touches) {
    float step = 0;
    if (down()) {
        const float left = std::abs(remaining_);
        // One notch leaves 80 pixels: the steps are 32, then 19.2, and later at least 6 or
        // whatever is left.
        step = std::copysign(std::min(left, std::max(left * sharePerFrame, smallestStep)), remaining_);
        if (gap_ + step < narrowestGap) step = 0;  // Out of room: the fingers lift, and a new pinch plays the rest.
        remaining_ -= step;
        gap_ += step;
        phase_ = step == 0 ? Touch::Phase::Ended : Touch::Phase::Moved;
    } else if (remaining_ != 0) {
        gap_ = narrowestGap + (remaining_ < 0 ? longestSpread : 0);
        phase_ = Touch::Phase::Began;
    } else {
        phase_.reset();
        return;
    }
    const Vec2 reach(gap_ / 2, 0), delta(step / 2, 0);
    touches.push_back({1, *phase_, center_ - reach, -delta, true});
    touches.push_back({2, *phase_, center_ + reach, delta, true});
}

}  // namespace kb

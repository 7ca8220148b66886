/*
 * Gives the keys of a track their slopes, and finds the track's value at a time from the two keys
 * around it.
 */
#include "platform/animation/track.h"

#include "platform/core/math.h"

namespace kb {
namespace {

float rise(const Track::Key& from, const Track::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean, which is level at a peak and never more than twice the gentler side.
float slopeBetween(float before, float after) {
    // Slopes 1 and 3 give 1.5; opposite signs or a level side give 0, which also keeps the divisor
    // from being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

void Track::smooth(bool loop) {
    const std::size_t last = keys.size() - 1;
    for (std::size_t i = 1; i < last; ++i)
        keys[i].slope = slopeBetween(rise(keys[i - 1], keys[i]), rise(keys[i], keys[i + 1]));
    if (loop && last > 1 && keys[0].value == keys[last].value)
        keys[0].slope = keys[last].slope = slopeBetween(rise(keys[last - 1], keys[last]), rise(keys[0], keys[1]));
}

float Track::at(float time) const {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The returns above leave the time strictly inside, so a second key exists and the search
    // ends.
    const Key* to = &keys[1];
    while (to->time <= time) ++to;
    const Key& from = *(to - 1);
    if (shape == Shape::Stepped) return from.value;

    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    if (shape == Shape::Linear) return lerp(from.value, to->value, t);
    // The second term is 0 at both keys and only bends the curve to leave and arrive at their
    // slopes.
    return lerp(from.value, to->value, t * t * (3 - 2 * t)) + span * t * (1 - t) * lerp(from.slope, -to->slope, t);
}

}  // namespace kb

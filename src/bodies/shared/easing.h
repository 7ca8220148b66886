#pragma once

#include "platform/physics/body.h"

namespace kb {

/// What every muscle does: turns the body the short way toward an angle, by the share `rate` times `dt` of the gap.
inline void easeToward(Body& body, float degrees, float rate, float dt) {
    const float now = body.angle();
    body.moveRotation(now + wrapAngle(degrees - now) * clamp01(rate * dt));
}

/// How strength returns after a landing: adds `dt` to `elapsed`, and gives the value on an S curve that leads from
/// `from` to `to` in `duration` seconds. The rise is wrapped like an angle, so keep it within 180.
inline float rampUp(float& elapsed, float dt, float duration, float from, float to) {
    elapsed += dt;
    return from + wrapAngle(to - from) * smoothstep(elapsed / duration);
}

}  // namespace kb

#pragma once

#include <span>

#include "platform/physics/collider.h"

namespace kb {

struct ContactPoint {
    Vec2 point;
    Vec2 normal;    ///< Away from the other collider.
    float impulse;  ///< Along the normal, over the step.
};

/// The touch of two colliders, as one of them sees it.
struct Contact {
    Collider& own;
    Collider& other;
    std::span<const ContactPoint> points;  ///< At least one, the hardest first.
    Vec2 relativeVelocity;                 ///< Of the other body, before the step.

    Vec2 point() const { return points.front().point; }
    float impulse() const { return points.front().impulse; }
    float speed() const { return length(relativeVelocity); }
};

}  // namespace kb

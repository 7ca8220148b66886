#pragma once

#include <optional>

#include "platform/physics/physics.h"

namespace kb {

/// One ray of a fan, and the solid collider that it reached.
struct FanHit : RayHit {
    int ray;  ///< Counted clockwise from straight up.
    Vec2 direction;
};

/// A blast of rays all round a point. A member starts it with `run(DelayForce(point))` and says what a ray does.
class RayFan : public Component {
public:
    LayerMask Mask = LayerMask::all();
    int RaycastCount = 32;
    float RaycastRadius = 1;  ///< The length of a ray, in units.
    float ForcePerRay = 1;    ///< The push at the origin, for one step; 0 switches the fan off.

    static void describe(Type<RayFan>& type);

protected:
    /// Casts the fan at the end of the frame: from the point, or without one from where its object is then.
    Routine DelayForce(std::optional<Vec2> point = {});
    /// Casts it now, whatever its force.
    void castFan(Vec2 origin);
    /// What one ray does. Unless overridden, it pushes all but its owner.
    virtual void onRay(const FanHit& hit);
    /// What it spares, with all that lies below: the character that holds it, or else its grandparent, which is the
    /// character when it sits on one of its parts.
    Ref<Object> owner() const;
    /// Pushes the collider's body, if it has one, with that share of `ForcePerRay`.
    void push(const FanHit& hit, float share) const;
};

}  // namespace kb

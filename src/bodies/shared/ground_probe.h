#pragma once

#include <array>
#include <optional>

#include "platform/physics/physics.h"
#include "platform/scene/component.h"

namespace kb {

class TargetJoint;

/// Looks straight down for something that the character whose root carries `root` can stand on. The farthest hit
/// decides: it is the ground unless it is the character's own, be it a part or something held or worn. A `held`
/// item counts as its own even when it is not under the root.
std::optional<RayHit> probeGround(const Component& root, Vec2 from, float reach, LayerMask mask,
                                  const Ref<Object>& held = {});

/// The same from two places, such as under both feet, for little more than the price of one. What lies around them is
/// kept in `around` for the next time.
std::array<std::optional<RayHit>, 2> probeGround(const Component& root, Surroundings& around, std::array<Vec2, 2> from,
                                                 float reach, LayerMask mask, const Ref<Object>& held = {});

/// Pins a foot to the ground under it and returns the spot; where there is none, lets the foot go.
std::optional<Vec2> pinFoot(const Component& root, TargetJoint& foot, float reach, LayerMask mask,
                            const Ref<Object>& held = {});
/// Pins both feet, as `pinFoot` does each, for little more than the price of one.
std::array<std::optional<Vec2>, 2> pinFeet(const Component& root, Surroundings& around, TargetJoint& first,
                                           TargetJoint& second, float reach, LayerMask mask,
                                           const Ref<Object>& held = {});

/// A sensor that looks straight down for anything that is not part of its creature.
class GroundSensor : public Component {
public:
    Ref<Object> targetObject;  ///< The creature's root.
    Ref<Object> point;         ///< Where it looks from.
    float laserRange = 100;    ///< Units.

    static void describe(Type<GroundSensor>& type);

protected:
    bool findsGround() const;
};

}  // namespace kb

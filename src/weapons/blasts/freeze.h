#pragma once

#include "weapons/blasts/ray_fan.h"

namespace kb {

class FixedJoint;

/// A burst of cold: at its start, it pins the bodies that its rays reach in ice.
class freezboulit final : public RayFan {
public:
    Template ice;
    BodyType typ = BodyType::Dynamic;  ///< Bodies of this type are spared.

    freezboulit() { Mask = {}; }
    static void describe(Type<freezboulit>& type);

private:
    void onStart() override { run(DelayForce()); }
    void onRay(const FanHit& hit) override;
};

/// Keeps the ice on a frozen body until the body is pulled free.
class fixjointofice final : public Component {
public:
    Ref<FixedJoint> fx;  ///< Pins the body to the world.
    Ref<Object> ice;

    static void describe(Type<fixjointofice>& type);

    /// Lets a hard pull break the pin.
    void free();

private:
    void onJointBreak(Joint& joint) override;
};

}  // namespace kb

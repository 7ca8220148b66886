#pragma once

#include "weapons/blades/blade.h"

namespace kb {

class FrictionJoint;

/// A knife that holds on to things tagged "Enemy", for as long as the bounds of its first collider overlap theirs.
class KnifeScript final : public Blade {
public:
    float maxForce = 10, maxTorque = 5;  ///< Of each hold.
    float collisionForceThreshold = 15;  ///< The speed times its mass that it takes to go in.

    static void describe(Type<KnifeScript>& type);

private:
    struct Hold {
        Ref<Collider> target;
        Ref<FrictionJoint> joint;
    };

    void onContactBegin(const Contact& contact) override;
    void onFrame() override;

    std::vector<Hold> holds_;
};

}  // namespace kb

#pragma once

#include "platform/physics/joint.h"

namespace kb {

/// Sets the speed and strength of a joint's motor, without switching it on. A joint that is lost is left alone.
inline void driveMotor(const Ref<MotorJoint>& joint, float speed, float force = 10000) {
    if (!joint) return;
    joint->setMotorSpeed(speed);
    joint->setMotorForce(force);
}

}  // namespace kb

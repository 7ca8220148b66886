/*
 * Moves a foot in arcs after a body. `onFrame` starts a `Step` once the body is too far from the
 * last foothold, and `isStepping` keeps a second from starting until the first has landed.
 */
#include "bodies/ragdoll/stepping_foot.h"

#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace kb {

void ProceduralFoot2D::describe(Type<ProceduralFoot2D>& type) {
    using T = ProceduralFoot2D;
    type.field("body", &T::body).field("foot", &T::foot).field("stepDistance", &T::stepDistance);
    type.field("deadZone", &T::deadZone).field("stepHeight", &T::stepHeight).field("stepSpeed", &T::stepSpeed);
    type.field("footOffset", &T::footOffset).field("rayDistance", &T::rayDistance);
    type.field("groundLayer", &T::groundLayer);
}

void ProceduralFoot2D::onDisable() {
    stopRoutines();
    // A stopped routine cannot clear the flag itself, and left set it would block every later
    // step.
    isStepping = false;
}

void ProceduralFoot2D::onFrame() {
    // A landing puts the foothold `footOffset.x` from the body, 0.4 against a threshold of 0.45;
    // an offset above the threshold would set off step after step.
    if (!isStepping && std::abs(body->position().x - lastFootPos.x) > stepDistance + deadZone) run(Step());
}

Vec3 ProceduralFoot2D::GetGroundPoint() const {
    const Vec3 from = body->position3() + Vec3(footOffset, 0);
    const auto ground = physics().rayCast(from, {0, -1}, rayDistance, groundLayer);
    return ground ? Vec3(ground->point, 0) : from - Vec3(0, 0.5F, 0);
}

Routine ProceduralFoot2D::Step() {
    isStepping = true;
    const Vec3 start = foot->position3(), target = GetGroundPoint();
    for (float t = 0; t < 1;) {
        t += clock().delta * stepSpeed;
        foot->setPosition3(lerp(start, target, clamp01(t)) + Vec3(0, stepHeight * std::sin(pi * t), 0));
        co_await nextFrame();
    }
    foot->setPosition3(target);
    lastFootPos = target;
    isStepping = false;
}

}  // namespace kb

/*
 * Pushes the bodies below an object away from its position, more weakly with distance.
 * doExplosion() moves the object first, and the routine it starts measures the offsets a step
 * later, from the new centre.
 */
#include "bodies/alien/flying_pieces.h"

#include "platform/physics/collider.h"
#include "platform/scene/type.h"

namespace kb {

void ExplosionForce::describe(Type<ExplosionForce>& type) {
    type.field("force", &ExplosionForce::force).field("radius", &ExplosionForce::radius);
    type.field("upliftModifer", &ExplosionForce::upliftModifer).method("doExplosion", &ExplosionForce::doExplosion);
}

void ExplosionForce::doExplosion(Vec3 point) {
    Pose pose = object().localPose();
    pose.position = point;
    object().setLocalPose(pose);
    run(pushAll());
}

Routine ExplosionForce::pushAll() {
    co_await nextStep();
    for (const Ref<Collider>& collider : allUnder<Collider>()) {
        // Colliders without a body are passed over.
        if (const Ref<Body> body = collider->get<Body>()) {
            log().info("kgkgkkkhkih");
            push(*body);
        }
    }
}

void ExplosionForce::push(Body& body) {
    const Vec3 offset = body.object().position3() - object().position3();
    // With a force of 50 and a radius of 5, a piece 2 units away gets (1 - 2 / 5) * 50 = 30.
    body.addForce(Vec2(unit(offset)) * ((1 - length(offset) / radius) * force));
    if (upliftModifer == 0) return;
    body.addForce({0, (1 - upliftModifer / radius) * force});
    body.addTorque(static_cast<float>(random().whole(-50, 60)));
}

}  // namespace kb

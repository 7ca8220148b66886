/*
 * Casts rays evenly round a point and hands each solid hit to the virtual onRay, which by default
 * pushes the body, less strongly the further away it is. DelayForce is the delayed way into
 * castFan, and subclasses may also call castFan directly.
 */
#include "weapons/blasts/ray_fan.h"

#include "bodies/shared/creature.h"
#include "platform/scene/type.h"

namespace kb {

void RayFan::describe(Type<RayFan>& type) {
    type.field("Mask", &RayFan::Mask).field("RaycastCount", &RayFan::RaycastCount, 0, 1000);
    type.field("RaycastRadius", &RayFan::RaycastRadius).field("ForcePerRay", &RayFan::ForcePerRay);
}

Routine RayFan::DelayForce(std::optional<Vec2> point) {
    co_await endOfFrame();
    if (ForcePerRay != 0) castFan(point.value_or(position()));
}

void RayFan::castFan(Vec2 origin) {
    for (int ray = 0; ray < RaycastCount; ++ray) {
        // Ray 0 points up at 90 degrees and the angle falls from there: of 32 rays, ray 8 gets 90
        // - 90 = 0, to the right.
        const Vec2 way = direction(90 - 360 * static_cast<float>(ray) / static_cast<float>(RaycastCount));
        const auto hit = physics().rayCast(origin, way, RaycastRadius, Mask);
        if (hit && !hit->collider->trigger()) onRay({*hit, ray, way});
    }
}

void RayFan::onRay(const FanHit& hit) {
    if (!hit.object().isWithin(owner())) push(hit, 1 - hit.fraction);
}

Ref<Object> RayFan::owner() const {
    const auto holder = above<Creature>();
    return holder ? Ref<Object>(&holder->object()) : object().grandparent();
}

void RayFan::push(const FanHit& hit, float share) const {
    if (const auto body = hit.collider->body()) body->addForceAt(hit.direction * (share * ForcePerRay), hit.point);
}

}  // namespace kb

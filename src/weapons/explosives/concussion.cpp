/*
 * A blast that starts by itself or through doExplosion, waits a frame and then goes through the
 * colliders in its radius. Humans are killed, thrown and wounded by maim; walls are burst away
 * from the same centre.
 */
#include "weapons/explosives/concussion.h"

#include "bodies/human/human.h"
#include "bodies/human/human_part.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"
#include "world/breakables/breakables.h"

namespace kb {
namespace {

constexpr int partsAtRisk = 12, woundsPerHuman = 2;

}  // namespace

void FORCTTTT::describe(Type<FORCTTTT>& type) {
    type.field("force", &FORCTTTT::force).field("radius", &FORCTTTT::radius).field("layerMask", &FORCTTTT::layerMask);
    type.field("wall", &FORCTTTT::wall).field("dmge", &FORCTTTT::dmge).field("ers", &FORCTTTT::ers);
    type.method("doExplosion", &FORCTTTT::doExplosion);
}

void FORCTTTT::doExplosion(Vec2 point) {
    object().setPosition(point);
    run(blast());
}

Routine FORCTTTT::blast() {
    co_await nextFrame();
    for (const auto& collider : physics().overlapCircleAll(position(), radius, layerMask)) {
        if (const auto human = collider->get<playerV>()) maim(*human);
        if (const auto standing = collider->get<kb::wall>()) standing->explo(position(), wall);
    }
}

void FORCTTTT::maim(playerV& human) {
    human.live = false;
    push(human);

    auto parts = human.allUnder<DrawLines>();
    // Resizing fills a short list with null parts: with 9 left, 3 of the 12 places are empty and a
    // draw may wound nothing.
    parts.resize(partsAtRisk);  // A draw may fall on a part that it has lost.
    for (int i = 0; i < woundsPerHuman; ++i) {
        // Draws are independent, so both wounds can fall on the same part.
        if (const auto part = random().pick(parts)) {
            part->bomdmg(part->get<Collider>()->closestPoint(position()), dmge, ers, false);
            push(*part);
        }
    }
    // A third draw picks the part to tear off, which may be a wounded one or an empty place.
    const auto torn = random().pick(parts);
    if (const auto joint = torn ? torn->get<Joint>() : nullptr) joint->setBreakForce(0);
}

void FORCTTTT::push(const Component& part) const {
    // The direction is cut to unit length, so distance within the radius does not weaken the
    // impulse.
    part.get<Body>()->addImpulse(unit(part.position() - position()) * force);
}

}  // namespace kb

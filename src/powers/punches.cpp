/*
 * Finds the bodies in a circle around punchPoint and drives them off with an impulse. strike does
 * this unconditionally, while the base Punch puts the ragdoll, parent and rate checks before it.
 * newpounsh calls that Punch from its contacts; gojopower overrides it without the checks and runs
 * it from flare.
 */
#include "powers/punches.h"

#include "bodies/ragdoll/ragdoll.h"
#include "platform/graphics/camera.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace kb {

void Puncher::describe(Type<Puncher>& type) {
    using T = Puncher;
    type.field("punchForce", &T::punchForce).field("punchPoint", &T::punchPoint).field("punchRadius", &T::punchRadius);
    type.field("enemyLayer", &T::enemyLayer).field("aline", &T::aline).field("eff", &T::eff);
    type.field("fireRate", &T::fireRate).field("lastshot", &T::lastshot).method("Punch", &T::Punch);
}

void Puncher::Punch() {
    const auto rg = aline ? aline->get<RagdollManag>() : nullptr;
    // claim stands last, so it is reached only when every other condition allows the punch.
    if (rg && rg->punshpower && object().parent()->active() && clock().claim(lastshot, fireRate)) strike();
}

std::vector<Ref<Object>> Puncher::strike() {
    const auto caught = physics().overlapCircleAll(punchPoint->position(), punchRadius, enemyLayer);
    spawn(eff, punchPoint->position());
    std::vector<Ref<Object>> pushed;
    for (const auto& collider : caught) {
        const auto body = collider->get<Body>();
        if (!body || collider->object().isWithin(aline)) continue;
        // The push points away from this component, not from punchPoint, and is equally strong at
        // any distance. Two colliders on one body's object push it twice, 2000 in all at the
        // default force, and list it twice.
        body->addImpulse(unit(body->position() - position()) * punchForce);
        pushed.emplace_back(&body->object());
    }
    return pushed;
}

void newpounsh::describe(Type<newpounsh>& type) {
    using T = newpounsh;
    type.base<Puncher>().field("Threshold", &T::threshold).field("Delay", &T::delay);
    type.field("Prefab", &T::prefab).field("Offset", &T::offset);
}

void newpounsh::onContactBegin(const Contact& contact) {
    log().info("punshing");
    if (!prefab || contact.speed() < threshold) return;
    // Goes from the last contact point to the first. Setting the cooldown ends the loop, so with a
    // positive delay one point gets the effect, even if Punch then refuses.
    for (auto touch = contact.points.rbegin(); touch != contact.points.rend() && cooldown <= 0; ++touch) {
        cooldown = delay;
        spawn(prefab, touch->point - touch->normal * offset)->setActive(true);
        Punch();
    }
}

void gojopower::describe(Type<gojopower>& type) {
    type.base<Puncher>().field("power", &gojopower::power);
}

void gojopower::Punch() {
    for (const Ref<Object>& pushed : strike()) log().info("{}", pushed->name);
}

Routine gojopower::flare() {
    Punch();
    // Both fields are free to shape the shake because this class's Punch claims no rate.
    camera().shake(fireRate, lastshot, 0, 0.1F);
    co_await seconds(0.5F);
    if (power) power->setActive(false);
}

}  // namespace kb

/*
 * Provides four independent effects: a pull with spin on the bodies in a circle, a repeated pulse
 * that switches an object on and off, a growth towards a target scale, and an animation started by
 * a trigger. The pull works in the physics step, the pulse and the growth in the frame.
 */
#include "effects/area_effects.h"

#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace kb {

void Tornado2D::describe(Type<Tornado2D>& type) {
    type.field("radius", &Tornado2D::radius).field("force", &Tornado2D::force);
    type.field("rotationSpeed", &Tornado2D::rotationSpeed);
}

void Tornado2D::onStep() {
    for (const Ref<Collider>& caught : physics().overlapCircleAll(position(), radius)) {
        const auto body = caught->body();
        if (!body) continue;
        // The force is as strong at the rim as near the middle. It is added per collider, so a
        // body with two of them in the circle is pulled twice.
        body->addForce(unit(position() - body->position()) * force);
        body->addTorque(rotationSpeed * clock().step);
    }
}

void ToggleObject::describe(Type<ToggleObject>& type) {
    type.field("dmg", &ToggleObject::dmg).field("fireRate", &ToggleObject::fireRate).field("o", &ToggleObject::o);
}

void ToggleObject::onFrame() {
    if (!dmg || !clock().claim(lastshot, fireRate)) return;
    stopRoutines();  // A pulse that is still going must not cut this one short.
    run(pulse());
}

Routine ToggleObject::pulse() {
    dmg->setActive(true);
    co_await seconds(o);
    // The object may have been destroyed during the wait.
    if (dmg) dmg->setActive(false);
}

void SpiralMovement::describe(Type<SpiralMovement>& type) {
    type.field("targetScale", &SpiralMovement::targetScale).field("scaleSpeed", &SpiralMovement::scaleSpeed);
}

void SpiralMovement::onFrame() {
    // The share is taken of what is left, not of the whole way. With a `scaleSpeed` of 0.5, a
    // frame one second after `startTime` covers half the remaining difference, and from two
    // seconds on the target is reached outright.
    const float share = clamp01((clock().time - startTime) * scaleSpeed);
    object().setLocalScale(glm::mix(object().localScale(), targetScale, share));
}

void strgpower::describe(Type<strgpower>& type) {
    type.field("_anime", &strgpower::_anime).field("_index", &strgpower::_index);
}

void strgpower::onTriggerEnter(Collider&) {
    _anime->play(_index);
}

}  // namespace kb

/*
 * Toggles the motors of tanks and cars and pins wheels to a chassis. The direction comes from the
 * sign of a horizontal scale, read when the method is called, so a vehicle mirrored while driving
 * keeps its wheel speed until it is started again.
 */
#include "world/machines/vehicles.h"

#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"
#include "world/machines/motor.h"

namespace kb {

void tankmanger::describe(Type<tankmanger>& type) {
    type.field("_hing", &tankmanger::_hing).field("circl", &tankmanger::circl).field("exhaust", &tankmanger::exhaust);
    type.field("lift", &tankmanger::lift).field("right", &tankmanger::right).method("One", &tankmanger::One);
}

void tankmanger::One() {
    for (const auto& axle : _hing) {
        if (!axle) continue;
        // The state is read from the axle's own motor, as the tank keeps no flag.
        const bool driving = !axle->useMotor();
        axle->setUseMotor(driving);
        if (driving) driveMotor(axle, object().pose().scale.x > 0 ? lift : right);
        // A trigger does not collide, so this releases the brake while driving.
        if (circl) circl->setTrigger(driving);
        if (exhaust) exhaust->setActive(driving);
    }
}

void Carsmangercontroler::describe(Type<Carsmangercontroler>& type) {
    using T = Carsmangercontroler;
    type.field("hinges", &T::hinges).field("lif", &T::lif).field("right", &T::right).field("t", &T::t);
    type.field("_audio", &T::_audio).method("activ", &T::activ);
}

void Carsmangercontroler::activ() {
    constexpr float torque = 100000;
    // One flag rules all the wheels, so they agree after the call, whatever state each was in.
    one = !one;
    if (_audio) one ? _audio->play() : _audio->stopPlaying();
    for (const auto& axle : hinges) {
        if (!axle) continue;
        driveMotor(axle, t->localScale().x > 0 ? right : lif, torque);
        axle->setUseMotor(one);
    }
}

void carspart::describe(Type<carspart>& type) {
    type.field("h", &carspart::h).method("adddhhing", &carspart::adddhhing);
}

void carspart::adddhhing(const Ref<Body>& chassis) {
    for (const auto& wheel : h) {
        // Each call adds new hinges and reuses none, so call it once for a set of wheels.
        if (wheel) wheel->add<HingeJoint>()->setConnectedBody(chassis);
    }
}

}  // namespace kb

#include "world/machines/vehicles.h"

#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"
#include "world/machines/motor.h"

namespace kb {
namespace {

/// Keeps the driven wheels at the speed, so that a vehicle flipped on the move turns round.
void steer(const auto& axles, float speed) {
    for (const auto& axle : axles) {
        if (axle && axle->useMotor() && axle->motorSpeed() != speed) axle->setMotorSpeed(speed);
    }
}

}  // namespace

void tankmanger::describe(Type<tankmanger>& type) {
    type.field("_hing", &tankmanger::_hing).field("circl", &tankmanger::circl).field("exhaust", &tankmanger::exhaust);
    type.field("lift", &tankmanger::lift).field("right", &tankmanger::right).method("One", &tankmanger::One);
}

void tankmanger::One() {
    for (const auto& axle : _hing) {
        if (!axle) continue;
        const bool driving = !axle->useMotor();
        axle->setUseMotor(driving);
        if (driving) driveMotor(axle, wheelSpeed());
        if (circl) circl->setTrigger(driving);
        if (exhaust) exhaust->setActive(driving);
    }
}

void tankmanger::onStep() {
    steer(_hing, wheelSpeed());
}

float tankmanger::wheelSpeed() const {
    return object().pose().scale.x > 0 ? lift : right;
}

void Carsmangercontroler::describe(Type<Carsmangercontroler>& type) {
    using T = Carsmangercontroler;
    type.field("hinges", &T::hinges).field("lif", &T::lif).field("right", &T::right).field("t", &T::t);
    type.field("_audio", &T::_audio).method("activ", &T::activ);
}

void Carsmangercontroler::activ() {
    constexpr float torque = 100000;
    one = !one;
    if (_audio) one ? _audio->play() : _audio->stopPlaying();
    for (const auto& axle : hinges) {
        if (!axle) continue;
        driveMotor(axle, wheelSpeed(), torque);
        axle->setUseMotor(one);
    }
}

void Carsmangercontroler::onStep() {
    if (one) steer(hinges, wheelSpeed());
}

float Carsmangercontroler::wheelSpeed() const {
    return t->localScale().x > 0 ? right : lif;
}

void carspart::describe(Type<carspart>& type) {
    type.field("h", &carspart::h).method("adddhhing", &carspart::adddhhing);
}

void carspart::adddhhing(const Ref<Body>& chassis) {
    for (const auto& wheel : h) {
        if (wheel) wheel->add<HingeJoint>()->setConnectedBody(chassis);
    }
}

}  // namespace kb

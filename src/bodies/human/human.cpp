/*
 * Keeps the state that a human's other components read: whether it lives, and the rate and
 * friction of its limbs. Each frame first picks gaining strength or resting, then looks for causes
 * of death.
 */
#include "bodies/human/human.h"

#include "bodies/shared/easing.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

constexpr float healedHealth = 15, healedRate = 14;
constexpr float standingFriction = 100, restingFriction = 1;
constexpr float secondsToDie = 10;

}  // namespace

void playerV::describe(Type<playerV>& type) {
    using T = playerV;
    type.field("live", &T::live).field("dmg", &T::dmg).field("super", &T::super).field("costem", &T::costem);
    type.field("ani", &T::ani).field("grawnd", &T::grawnd).field("maxHP", &T::maxHP).field("maxMV", &T::maxMV);
    type.field("movforc", &T::movforc).field("matrial", &T::matrial);
    type.field("desredduraction", &T::desredduraction).field("elapsedtim", &T::elapsedtim);
    type.method("hil", &T::hil).method("dwn", &T::dwn).method("animax", &T::animax).method("ignor", &T::ignor);
    type.method("up", &T::up);
}

void playerV::hil() {
    dmg = false;
    live = true;
    maxHP = healedHealth;
    maxMV = healedRate;
}

void playerV::ignor(const Ref<Collider>&) {
    physics().ignoreWithin(object());
}

void playerV::onFrame() {
    // Strength builds only with support and without `ani`; otherwise the rate is 5 and the
    // friction 1.
    grawnd && !ani ? up() : dwn();
    // The strength is already updated here, so `super` skips only the two ways of dying below.
    if (super) return;
    if (maxHP <= 0) live = false;
    if (dmg && live) run(dieLater());
}

void playerV::up() {
    matrial = standingFriction;
    movforc = rampUp(elapsedtim, clock().delta, desredduraction, 0, maxMV);
}

void playerV::slacken(float rate) {
    matrial = restingFriction;
    // Starting again from zero makes the muscles build up afresh the next time it stands.
    elapsedtim = 0;
    movforc = rate;
}

Routine playerV::dieLater() {
    co_await seconds(secondsToDie);
    live = false;
}

}  // namespace kb

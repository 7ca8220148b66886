/*
 * Holds a ragdoll up by moving a weightless walker body toward a goal near its feet. Each step
 * KINETOR needs LifeModeSystem alive, then the mode picks steering or rest, and steering waits for
 * a fotdetection flag.
 */
#include "bodies/ragdoll/locomotion.h"

#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/scene/type.h"

namespace kb {

void fotdetection::describe(Type<fotdetection>& type) {
    type.base<GroundSensor>().field("istoutching", &fotdetection::istoutching);
}

void LifeModeSystem::describe(Type<LifeModeSystem>& type) {
    using T = LifeModeSystem;
    type.field("maxHealth", &T::maxHealth).field("currentHealth", &T::currentHealth);
    type.field("currentMode", &T::currentMode);
    type.method("TakeDamage", &T::TakeDamage).method("Heal", &T::Heal).method("Revive", &T::Revive);
}

void LifeModeSystem::TakeDamage(int damage) {
    if (currentMode == Mode::Dead) return;
    // Stops at 0: 25 damage to 10 points leaves 0, and so Dead.
    currentHealth = std::max(0, currentHealth - damage);
    if (currentHealth == 0) currentMode = Mode::Dead;
}

void LifeModeSystem::Heal(int amount) {
    // The dead stay dead; otherwise 90 points healed by 25 stop at a maximum of 100.
    if (currentMode == Mode::Alive) currentHealth = std::min(currentHealth + amount, maxHealth);
}

void LifeModeSystem::Revive() {
    // onCreate calls Revive too, so a currentHealth set beforehand is overwritten.
    currentHealth = maxHealth;
    currentMode = Mode::Alive;
}

void KINETOR::describe(Type<KINETOR>& type) {
    using T = KINETOR;
    type.field("currentMode", &T::currentMode).field("rb", &T::rb).field("anim", &T::anim);
    type.field("targetA", &T::targetA).field("targetB", &T::targetB).field("offset", &T::offset);
    type.field("laserA", &T::laserA).field("laserB", &T::laserB).field("balance", &T::balance);
    type.field("MaxBalance", &T::MaxBalance).field("stopDistance", &T::stopDistance);
    type.field("acceleration", &T::acceleration).field("maxSpeed", &T::maxSpeed).method("SetMode", &T::SetMode);
}

bool KINETOR::grounded() const {
    return laserA && laserB && (laserA->istoutching || laserB->istoutching);
}

void KINETOR::onCreate() {
    _rgdoll = get<LifeModeSystem>();
    rb->setGravityScale(0);
}

void KINETOR::onStep() {
    // Once life has run out, the walker is no longer steered and pose and gravity stay as they
    // are; Mode::Dead is separate and acts while life is still Alive.
    if (!working()) return;
    const auto rest = [this](std::string_view state) {
        currentSpeed = 0;
        ChangeAnim(state);
    };
    switch (currentMode) {
        case Mode::Stand: return MoveToTargets("idel");
        case Mode::Walk: return MoveToTargets("wolking");
        case Mode::Sleep: return rest("Sleep");
        case Mode::Tatter: return rest("set");
        case Mode::Dead: rb->setGravityScale(1); return rest("Dead");
        case Mode::Jump:
        case Mode::Fall: return;
    }
}

void KINETOR::MoveToTargets(std::string_view state) {
    if (!targetA || !targetB || !laserA || !laserB) return;
    if (!grounded()) return ChangeAnim("jump");
    const bool stumbling = balance && std::abs(balance->rotation().z) > MaxBalance;
    ChangeAnim(stumbling ? "wolking" : state);

    const Vec2 way = offset + (targetA->position() + targetB->position()) / 2.F - rb->position();
    // Returning here also keeps a zero-length way from reaching unit.
    if (length(way) <= stopDistance) {
        xExecuted = false;
        currentSpeed = 0;
        return;
    }
    const float step = clock().step;
    // Speed changes by at most acceleration times step: 20 over a 0.02 second step allows 0.4, so
    // 0 to 8 takes 20 steps. The abs keeps clamp's lower bound from rising above its upper one.
    currentSpeed += std::clamp(maxSpeed - currentSpeed, -std::abs(acceleration) * step, std::abs(acceleration) * step);
    rb->movePosition(rb->position() + unit(way) * currentSpeed * step);
    if (!std::exchange(xExecuted, true)) log().info("Start Moving");
}

void KINETOR::ChangeAnim(std::string_view newAnim) {
    // The same state is asked for step after step, and restarting it each time would hold it at
    // its beginning.
    if (!anim || newAnim == lastAnim) return;
    anim->restart(newAnim);
    lastAnim = newAnim;
}

}  // namespace kb

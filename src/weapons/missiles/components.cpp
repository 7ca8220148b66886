/*
 * Registers the missile and rocket components under strings that match their class names.
 * `MissileBattery` is left out, being only the base of two launchers.
 */
#include "weapons/missiles/components.h"

#include "platform/scene/registry.h"
#include "weapons/missiles/homing_missiles.h"
#include "weapons/missiles/rockets.h"

namespace kb {

void addMissileComponents(Registry& registry) {
    registry.add<RocketLauncher>("RocketLauncher").add<Rocket2D>("Rocket2D");
    registry.add<explotonrockit>("explotonrockit").add<rock>("rock");
    registry.add<Missile>("Missile").add<MissileLauncher>("MissileLauncher").add<Missilerocks>("Missilerocks");
}

}  // namespace kb

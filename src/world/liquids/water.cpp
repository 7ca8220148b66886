/*
 * Spawns a splash when a collider enters a pool, unless the last one was less than `fireRate` ago.
 * The two classes differ in whose surface gives the point: the pool's own collider or a separate
 * box.
 */
#include "world/liquids/water.h"

#include "platform/physics/collider.h"
#include "platform/scene/type.h"

namespace kb {

void watersplash::describe(Type<watersplash>& type) {
    type.field("part", &watersplash::part).method("spl", &watersplash::spl);
    type.field("fireRate", &watersplash::fireRate).field("lastshot", &watersplash::lastshot);
}

void watersplash::onTriggerEnter(Collider& other) {
    if (clock().claim(lastshot, fireRate)) spl(get<Collider>()->closestPoint(other.position()));
}

void lbhrmanager::describe(Type<lbhrmanager>& type) {
    type.field("watersplash", &lbhrmanager::watersplash).field("box", &lbhrmanager::box);
    type.field("fireRate", &lbhrmanager::fireRate).field("lastshot", &lbhrmanager::lastshot);
}

void lbhrmanager::onTriggerEnter(Collider& other) {
    // The box is used even for an entry too soon to splash, so it must be set.
    const Vec2 point = box->closestPoint(other.position());
    if (!clock().claim(lastshot, fireRate)) return;
    log().info("splash");
    spawn(watersplash, point);
}

}  // namespace kb

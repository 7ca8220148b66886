/*
 * Three guns that hit at once by casting a ray. Their shots follow one order: bang, the ray on
 * lyer, the flash, the tracer, then the effect on whatever was hit. They differ in where the
 * tracer ends and in what they can harm.
 */
#include "weapons/guns/firearms.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "bodies/monsters/hit_effects.h"
#include "bodies/monsters/worm.h"
#include "bodies/ragdoll/ragdoll_part.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"
#include "weapons/explosives/bombs.h"
#include "world/terrain/terrain.h"

namespace kb {

void WEPANSMANGER::describe(Type<WEPANSMANGER>& type) {
    type.base<HitscanGun>().field("wallbreck", &WEPANSMANGER::wallbreck);
}

void WEPANSMANGER::onJointBreak(Joint&) {
    // Once a joint on the gun breaks, it falls with three times the usual gravity.
    get<Body>()->setGravityScale(3);
}

void WEPANSMANGER::guns() {
    bang();
    const auto hit = castRay(lyer);
    flash();
    traceTo(der->position());
    if (hit) strike(*hit);
    // The kick comes last, after the ray and tracer have used the aim. The unit vector keeps its
    // size at forc, however long the shot vector is.
    recoil(-unit(shotVector()) * forc);
}

// The checks do not exclude one another, so one hit can set off a bomb and also count as a hit on
// a body. Only the last choice, body or scenery, is either-or.
void WEPANSMANGER::strike(const RayHit& hit) {
    if (const auto monster = monsterparts::of(hit.object())) {
        log().info("monster");
        monster->Hit(hit.point);
    }
    if (const auto explosive = hit.get<explomanger>()) explosive->explod();
    woundDinosaur(hit);
    if (const auto terrain = hit.get<tilemapexp>(); terrain && wallbreck) terrain->exptile(hit.point, 5, 1);
    breakGlass(hit);
    if (hit.get<Body>()) {
        strikeBody(hit);
    } else {
        markScenery(hit);
    }
}

void WEPANSMANGER::strikeBody(const RayHit& hit) {
    if (const auto segment = hit.get<WORM>()) segment->splash(hit.point);
    woundRagdoll(hit);
    if (const auto part = hit.get<AlineParts>()) {
        // A titen alien takes no wound, but the forcob effect still shows.
        if (!part->_alin->titen) wound(*part, hit.point);
        spawn(forcob, hit.point);
    } else {
        spawnAlongShot(shelleffect, hit.point);
    }
}

void newmodwapen::describe(Type<newmodwapen>& type) {
    type.base<HitscanGun>().field("other", &newmodwapen::other);
}

void newmodwapen::guns() {
    bang();
    const auto hit = castRay(lyer);
    flash();
    // A miss ends the shot here, without a tracer.
    if (!hit) return;
    // The second ray only moves the end of the tracer; if it finds nothing, the tracer stops at
    // the first hit, which is the one that strike handles in either case.
    traceTo(castRay(other).value_or(*hit).point);
    strike(*hit);
}

void newmodwapen::strike(const RayHit& hit) {
    woundDinosaur(hit);
    breakGlass(hit);
    const auto body = hit.get<Body>();
    if (!body) {
        markScenery(hit);
    } else if (const auto part = hit.get<AlineParts>()) {
        if (!part->_alin->titen) {
            wound(*part, hit.point);
            // The shot vector keeps its length here: at length 2 and forc 3 the impulse is 6.
            body->addImpulse(shotVector() * forc);
        }
        spawn(forcob, hit.point);
    } else {
        spawnAlongShot(shelleffect, hit.point);
    }
}

void wapeansDes::guns() {
    bang();
    const auto hit = castRay(lyer);
    flash();
    // The tracer runs to der on a hit and on a miss alike.
    traceTo(der->position());
    if (!hit) return;
    log().info("{}", hit->object().name);
    if (const auto part = hit->get<damgeparts>()) part->hit(hit->point);
}

}  // namespace kb

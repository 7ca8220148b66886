/*
 * Carries out the shots of three ray guns, each built from the steps of `HitscanGun`. Each
 * `guns()` casts one ray, spawns the flash and then deals with the hit: the laser sorts out what
 * it struck, the heavy gun searches a circle round the end of the ray, and the last gun looks for
 * a part to burn. They differ on a miss, when the heavy gun alone does not recoil.
 */
#include "weapons/guns/ray_guns.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "bodies/human/human_part.h"
#include "bodies/monsters/worm.h"
#include "controls/camera/camera_controller.h"
#include "platform/graphics/camera.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"
#include "world/breakables/breakables.h"
#include "world/liquids/water.h"
#include "world/sounds/impact_sounds.h"
#include "world/terrain/terrain.h"

namespace kb {

lasergunmanger::lasergunmanger() {
    // `a` and `b` belong to `HitscanGun`, where they start at 0, so this gun's own defaults have
    // to be assigned in the body.
    a = 3.3F;
    b = 1.5F;
}

void lasergunmanger::describe(Type<lasergunmanger>& type) {
    type.base<HitscanGun>().field("audio", &lasergunmanger::audio);
    type.field("breck", &lasergunmanger::breck).field("torc", &lasergunmanger::torc);
}

void lasergunmanger::guns() {
    if (audio) audio->play();
    camera().shake(a, b, 0, 0.2F);
    // The ray is cast before the flash is spawned, so the new flash cannot be what it hits.
    const auto hit = castRay(lyer);
    flash();
    if (hit) strike(*hit);
    // The unit vector makes this recoil 2 at any aim distance, unlike the other two guns, whose
    // recoil grows with the shot vector.
    recoil(-unit(shotVector()) * 2.F);
}

void lasergunmanger::strike(const RayHit& hit) {
    woundDinosaur(hit);
    spawnAlongShot(shelleffect, hit.point);
    // A robot gets the impact effect but no tracer, and none of the steps below.
    if (hit.object().tag == "rob") return;

    traceTo(hit.point);
    if (const auto terrain = hit.get<tilemapexp>(); terrain && terrain->power == 10) terrain->tilxxe(hit.point);
    if (const auto segment = hit.get<WORM>()) segment->splash(hit.point);
    woundRagdoll(hit);
    if (const auto part = hit.get<AlineParts>()) {
        burn(*part, hit.point);
    } else if (const auto pool = hit.get<watersplash>()) {
        pool->spl(hit.point);
    }
    if (const auto noise = hit.get<colledersound>()) noise->sound();
    if (const auto prop = hit.get<DestObjict>(); prop && prop->implus < 2) prop->exp();
}

void lasergunmanger::burn(AlineParts& part, Vec2 where) {
    part.hitcostem(where, sizeDMG);
    part._alin->minesdmeg(1);
    // `tearOff()` runs only if `breck` is set, and the push below only if it found a joint, so a
    // part that stays on is not flung.
    if (!breck || !tearOff(part)) return;
    const auto body = part.get<Body>();
    body->addImpulse(shotVector() * forc);
    body->addTorque(torc);
}

void begwepanes::describe(Type<begwepanes>& type) {
    type.base<HitscanGun>().field("perant", &begwepanes::perant).field("dmge", &begwepanes::dmge);
    type.field("range", &begwepanes::range);
    type.field("shm", &begwepanes::shm).field("shd", &begwepanes::shd).field("fadeout", &begwepanes::fadeout);
}

void begwepanes::guns() {
    camera().shake(shm, shd, 0, fadeout);
    const auto hit = castRay(lyer);
    flash();
    if (!hit) return;
    // Only a direct child of `perant` counts as the owner's own. Such a hit skips the blast but
    // still recoils.
    if (!perant || hit->object().parent() != perant) {
        traceTo(hit->point);
        blast(hit->point);
        spawnAlongShot(shelleffect, hit->point);
    }
    recoil(-shotVector() * forc);
}

void begwepanes::blast(Vec2 where) {
    bool tore = false;
    for (const auto& collider : physics().overlapCircleAll(where, range, lyer)) {
        const Object& caught = collider->object();
        if (caught.tag == "rob" || (perant && caught.parent() == perant)) continue;
        if (const auto part = caught.get<AlineParts>(); part && perant) {
            wound(*part, where);
            // At most one part is torn off in a blast. A part without a joint leaves `tore` false,
            // so a later one may still be tried.
            if (!tore && !part->_alin->titen && !part->_alin->super && rollTear()) tore = tearOff(*part);
        } else if (part) {
            flay(*part);
        }
        if (const auto terrain = caught.get<tilemapexp>()) terrain->exptile(where, 5, 1);
    }
}

void begwepanes::flay(AlineParts& part) {
    if (!dmge.empty()) part.injector(random().pick(dmge), true);
    Aline& alien = *part._alin;
    // Only an alien with both flags survives. The two rolls below follow the same flags: with
    // neither set the part gets two chances to come off, with one set it gets one, and with both
    // none.
    if (!alien.super || !alien.titen) alien.live = false;
    if (!alien.super && rollTear()) tearOff(part);
    if (!alien.titen && rollTear()) tearOff(part);
}

bool begwepanes::rollTear() const {
    // A draw of 4 passes and a draw of 3 fails.
    return random().whole(0, 6) > 3;
}

void liserwepans::describe(Type<liserwepans>& type) {
    type.base<HitscanGun>().field("v", &liserwepans::v).field("shd", &liserwepans::shd).field("shm", &liserwepans::shm);
}

void liserwepans::guns() {
    const auto hit = castRay(lyer);
    flash();
    if (hit) strike(*hit);
    recoil(-shotVector() * 5.F);
    if (const auto controller = camera().get<cameracontroler>()) controller->startshek(shd, shm);
}

void liserwepans::strike(const RayHit& hit) {
    traceTo(hit.point);
    log().info("guhet");
    if (const auto part = hit.get<DrawLines>()) {
        part->firedmg(hit.point, v, sizeDMG);
    } else {
        spawnAlongShot(shelleffect, hit.point);
    }
}

}  // namespace kb

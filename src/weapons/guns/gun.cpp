/*
 * Limits the rate of fire and supplies the steps from which a ray shot is built. `shoot()` asks
 * the clock for a turn, using `lastshot` and `fireRate`, and calls the derived gun's `guns()` only
 * when it gets one. A derived gun casts its ray with `castRay()` and passes the hit to the
 * wounding and marking steps that suit it. The steps share `point` and `der`, which must both be
 * set: the vector between them aims the ray and turns the spawned effects.
 */
#include "weapons/guns/gun.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "bodies/dinosaur/dinosaur_part.h"
#include "bodies/ragdoll/ragdoll.h"
#include "bodies/ragdoll/ragdoll_part.h"
#include "platform/graphics/camera.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"
#include "weapons/guns/tracer.h"
#include "world/terrain/terrain.h"

namespace kb {

void Gun::describe(Type<Gun>& type) {
    type.field("point", &Gun::point).field("der", &Gun::der).field("forc", &Gun::forc);
    type.field("fireRate", &Gun::fireRate).field("lastshot", &Gun::lastshot).method("shoot", &Gun::shoot);
    type.method("guns", &Gun::guns).method("lookat", &Gun::lookat);
}

void Gun::shoot() {
    if (clock().claim(lastshot, fireRate)) guns();
}

Ref<Object> Gun::spawnAlongShot(const Template& source, Vec2 where) const {
    return spawn(source, where, lookat(der->position(), point->position()));
}

void HitscanGun::describe(Type<HitscanGun>& type) {
    type.base<Gun>().field("lyer", &HitscanGun::lyer).field("sizeDMG", &HitscanGun::sizeDMG);
    type.field("mazellflach", &HitscanGun::mazellflach).field("shelleffect", &HitscanGun::shelleffect);
    type.field("walleffect", &HitscanGun::walleffect).field("forcob", &HitscanGun::forcob);
    type.field("clip", &HitscanGun::clip).field("a", &HitscanGun::a).field("b", &HitscanGun::b);
}

void HitscanGun::aimFar() {
    // This distance also counts in `shotVector()`, so a push that is a multiple of that vector
    // grows with it.
    der->setLocalPosition({0, -40});
}

void HitscanGun::bang() {
    if (const auto source = point->get<AudioSource>()) {
        // With an empty `clip` the source plays the sound it already has.
        if (!clip.empty()) source->clip = random().pick(clip);
        source->play();
    }
    camera().shake(a, b, 0, 0.2F);
}

std::optional<RayHit> HitscanGun::castRay(LayerMask mask) const {
    auto hit = physics().rayCast(point->position(), shotVector(), 1000, mask);
    // Just inside the surface, which on terrain is the border between the struck cell and an empty one.
    if (hit) hit->point -= hit->normal * 0.002F;
    return hit;
}

void HitscanGun::flash() const {
    spawnAlongShot(mazellflach, point->position());
}

void HitscanGun::traceTo(Vec2 end) const {
    if (const auto tracer = get<LASERMANGER>()) tracer->liser(point->position(), end);
}

void HitscanGun::recoil(Vec2 impulse) const {
    if (const auto body = get<Body>()) body->addImpulse(impulse);
}

void HitscanGun::wound(AlineParts& part, Vec2 where) const {
    part.hit(where, sizeDMG, 1);
    // The loss goes to the alien that owns the part, so wounding two of its parts in one shot
    // counts twice.
    part._alin->minesdmeg(1);
}

void HitscanGun::woundRagdoll(const RayHit& hit) {
    if (const auto part = hit.get<damgeparts>(); part && !part->_rg->titen) part->hit(hit.point);
}

void HitscanGun::woundDinosaur(const RayHit& hit) const {
    if (const auto part = hit.get<DAINOEFFECRS>()) part->Instantiate(hit.point, shotVector());
}

void HitscanGun::breakGlass(const RayHit& hit) {
    if (hit.object().tag != "glass") return;
    if (const auto pane = hit.get<tilemapexp>()) pane->exptile(hit.point, 1, 1);
}

// An object tagged "wall" gets `walleffect` alone, a child of a wall without the tag itself gets
// both effects, and anything else gets `shelleffect` alone.
void HitscanGun::markScenery(const RayHit& hit) const {
    const bool isWall = hit.object().tag == "wall";
    const auto parent = hit.object().parent();
    if (isWall || (parent && parent->tag == "wall")) spawnAlongShot(walleffect, hit.point);
    if (!isWall) spawnAlongShot(shelleffect, hit.point);
}

bool HitscanGun::tearOff(const AlineParts& part) {
    const auto joint = part.get<Joint>();
    if (joint) joint->setBreakForce(0);
    return static_cast<bool>(joint);
}

}  // namespace kb

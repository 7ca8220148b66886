/*
 * Fires a continuous beam from firePoint toward dirpoint. In each frame while it is firing, it
 * casts a ray, acts on what was hit, applies the recoil, and stretches the line and its two flares
 * between the ends. These pieces are spawned under its own object and stay there while it is not
 * firing, only deactivated; changing the look replaces them.
 */
#include "powers/magic_beam.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"
#include "world/terrain/terrain.h"

namespace kb {

void PhysicalMagicBeam2D::describe(Type<PhysicalMagicBeam2D>& type) {
    using T = PhysicalMagicBeam2D;
    type.field("beamLineRendererPrefab", &T::beamLineRendererPrefab).field("beamStartPrefab", &T::beamStartPrefab);
    type.field("beamEndPrefab", &T::beamEndPrefab).field("beamEndOffset", &T::beamEndOffset);
    type.field("textureScrollSpeed", &T::textureScrollSpeed).field("textureLengthScale", &T::textureLengthScale);
    type.field("firePoint", &T::firePoint).field("dirpoint", &T::dirpoint).field("hitMask", &T::hitMask);
    type.field("rb", &T::rb).field("range", &T::range).field("recoilPerSecond", &T::recoilPerSecond);
    type.field("pushForcePerSecond", &T::pushForcePerSecond);
    type.method("StartFiring", &T::StartFiring).method("StopFiring", &T::StopFiring);
    type.method("CycleBeamType", &T::CycleBeamType);
    type.field("currentBeam", &T::currentBeam, 0, 1000).field("isFiringBeam", &T::isFiringBeam);
}

void PhysicalMagicBeam2D::onCreate() {
    if (!firePoint) firePoint = &object();
    createPieces();
}

void PhysicalMagicBeam2D::createPieces() {
    const auto create = [this](const std::vector<Template>& looks) -> Ref<Object> {
        return currentBeam < std::ssize(looks) ? spawn(looks[currentBeam], {}, 0, &object()) : nullptr;
    };
    if (beamLineRendererPrefab.empty()) return;
    beamStart = create(beamStartPrefab);
    beamEnd = create(beamEndPrefab);
    beam = create(beamLineRendererPrefab);
    // New pieces take on the present state, so a look changed in the middle of firing goes on
    // firing.
    fire(isFiringBeam);
}

void PhysicalMagicBeam2D::fire(bool firing) {
    isFiringBeam = firing;
    for (const Ref<Object>& piece : {beamStart, beamEnd, beam}) {
        if (piece) piece->setActive(firing);
    }
}

void PhysicalMagicBeam2D::CycleBeamType() {
    // Also keeps the remainder below from dividing by zero. With three looks, the index goes 0, 1,
    // 2 and back to 0.
    if (beamLineRendererPrefab.empty()) return;
    currentBeam = (currentBeam + 1) % static_cast<int>(beamLineRendererPrefab.size());
    // The old pieces must go before createPieces overwrites the only references held to them here.
    for (const Ref<Object>& piece : {beamStart, beamEnd, beam}) {
        if (piece) piece->destroy();
    }
    createPieces();
}

void PhysicalMagicBeam2D::onFrame() {
    if (!isFiringBeam) return;
    const Vec2 start = firePoint->position();
    const Vec2 way = unit(dirpoint->position() - start);
    const Vec2 end = cast(start, way);
    if (rb) rb->addForce(-way * (recoilPerSecond * clock().delta));
    draw(start, end, angleOf(way));
}

Vec2 PhysicalMagicBeam2D::cast(Vec2 start, Vec2 way) {
    const auto hit = physics().rayCast(start, way, range, hitMask);
    // A miss draws the beam at full range, with no shake, digging or push.
    if (!hit) return start + way * range;
    camera().shake(0.5F, 0.5F, 0, 0.2F);
    if (const auto terrain = hit->get<tilemapexp>()) terrain->exptile(hit->point, 5, 5);
    if (const auto body = hit->collider->body()) {
        // Scaled by the frame time, so the push adds up to the same amount at any frame rate: 18 a
        // second is 0.3 in each of 60 frames.
        body->addImpulse(way * (pushForcePerSecond * clock().delta));
        log().info("{}", body->object().name);
    }
    // Pulled back along the beam: a hit 10 units away with an offset of 1 ends it at 9.
    return hit->point - way * beamEndOffset;
}

void PhysicalMagicBeam2D::draw(Vec2 start, Vec2 end, float angle) {
    LineRenderer& line = *beam->get<LineRenderer>();
    line.points = {start, end};
    // Keeps the pattern's size whatever the beam's length: 12 units at 3 units to a repeat show 4
    // repeats.
    line.textureScale = {distance(start, end) / textureLengthScale, 1};
    // The fraction keeps the offset from 0 up to 1 however long it fires, also when a step goes
    // below zero: 0.1 less 0.13 becomes 0.97.
    textureScrollOffset = glm::fract(textureScrollOffset - clock().delta * textureScrollSpeed);
    line.textureOffset = {textureScrollOffset, 0};
    beamStart->setPosition(start);
    beamStart->setAngle(angle);
    beamEnd->setPosition(end);
    // Turned half round, so that the end flare faces back along the beam.
    beamEnd->setAngle(angle + 180);
}

}  // namespace kb

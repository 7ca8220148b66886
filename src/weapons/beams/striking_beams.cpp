/*
 * Two beams that find where they land by casting a ray every frame. The sight's frame step draws a
 * line to the hit and stores the point in `p`; `Shoot` only reads that point, so it can strike on
 * a frame when the ray touches nothing. The other beam works the opposite way round: `Shoot`
 * merely switches it on or off, and the frame step does the marking and the harm.
 */
#include "weapons/beams/striking_beams.h"

#include "bodies/ragdoll/ragdoll_part.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"
#include "weapons/beams/beam_line.h"

namespace kb {

void Gun2D::describe(Type<Gun2D>& type) {
    type.field("firePoint", &Gun2D::firePoint).field("enemyLayer", &Gun2D::enemyLayer);
    type.field("gunRange", &Gun2D::gunRange).field("fireRate", &Gun2D::fireRate);
    type.field("lineRenderer", &Gun2D::lineRenderer).field("litning", &Gun2D::litning).method("Shoot", &Gun2D::Shoot);
}

void Gun2D::onFrame() {
    const Vec2 from = firePoint->position();
    lineRenderer->setEnabled(true);
    if (const auto hit = physics().rayCast(from, unit(from - position()), gunRange, enemyLayer)) {
        p = hit->point;
        layLine(*lineRenderer, {from, hit->point});
    }
}

void Gun2D::Shoot() {
    if (!p || !object().active() || clock().time < nextTimeToFire) return;
    // A rate is turned into a wait: at 0.5 strikes a second the next one is allowed 1 / 0.5 = 2
    // seconds from now.
    nextTimeToFire = clock().time + 1 / fireRate;
    spawn(litning, *p);
}

void alinewapens::describe(Type<alinewapens>& type) {
    using T = alinewapens;
    type.field("damg", &T::damg).field("pointA", &T::pointA).field("pointB", &T::pointB).field("laser", &T::laser);
    type.field("one", &T::one).field("layer", &T::layer).method("Shoot", &T::Shoot);
}

void alinewapens::Shoot(bool condition) {
    one = condition;
    pointA->setActive(condition);
}

void alinewapens::onFrame() {
    constexpr float range = 100, fireRate = 0.2F;
    if (!one) return;
    const auto hit = physics().rayCast(pointA->position(), pointB->position() - pointA->position(), range, layer);
    if (!hit) return;
    laser->setPosition3({hit->point, 0});
    // The marker above moves every frame, but the effect and the wound below wait for the 0.2
    // second interval.
    if (!clock().claim(lastshot, fireRate)) return;
    if (const auto effect = spawn(damg, hit->point)) effect->setActive(true);
    if (const auto part = hit->get<damgeparts>()) part->hit(hit->point);
}

}  // namespace kb

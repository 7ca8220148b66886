/*
 * Four blast components, three of them built on the ray fan. A contact, an enable or the start
 * sets one off, the fan is cast at the end of that frame, and each solid hit comes back through
 * onRay, where the component decides what to push, wound or tear. SuperPowerManger and StampBlast
 * go through DelayForce, which casts nothing at a ForcePerRay of 0; expgreen calls castFan itself
 * and so blasts at any force.
 */
#include "weapons/blasts/blasts.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "bodies/ragdoll/ragdoll_part.h"
#include "platform/cutting/cuttable_sprite.h"
#include "platform/cutting/damage.h"
#include "platform/physics/contact.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"
#include "world/terrain/terrain.h"

namespace kb {
namespace {

constexpr int bloodyRays = 4;
constexpr int woundSize = 10, immortalWoundSize = 8;  // Texels.

}  // namespace

void SuperPowerManger::describe(Type<SuperPowerManger>& type) {
    using T = SuperPowerManger;
    type.base<RayFan>().field("Threshold", &T::threshold).field("Delay", &T::delay);
    type.field("Prefab", &T::prefab).field("Offset", &T::offset).field("cooldown", &T::cooldown);
}

void SuperPowerManger::onContactBegin(const Contact& contact) {
    if (contact.speed() < threshold) return;
    // The cooldown is read again before each point. With a delay of 1 the first point sets it to
    // 1, which ends the loop and holds off later contacts; with 0, three points give three effects
    // and three fans.
    for (auto touch = contact.points.rbegin(); touch != contact.points.rend() && cooldown <= 0; ++touch) {
        log().info("super");
        cooldown = delay;
        if (const auto effect = spawn(prefab, touch->point - touch->normal * offset)) effect->setActive(true);
        run(DelayForce());
    }
}

void SuperPowerManger::onRay(const FanHit& hit) {
    const auto body = hit.collider->body();
    if (body && body->object().parent() != object().parent()) push(hit, 1 - hit.fraction);
}

void StampBlast::describe(Type<StampBlast>& type) {
    using T = StampBlast;
    type.base<RayFan>().field("Stamp", &T::Stamp).field("StampExclude", &T::StampExclude);
    type.field("StampPaint", &T::StampPaint).field("StampShape", &T::StampShape).field("StampColor", &T::StampColor);
    type.field("StampSize", &T::StampSize).field("StampRandomDirection", &T::StampRandomDirection);
    type.field("Raycast", &T::Raycast).field("blood", &T::blood);
    type.field("DamagePerRay", &T::DamagePerRay).field("DamageFalloff", &T::DamageFalloff);
    type.field("PressedForcePerRay", &T::PressedForcePerRay).field("PressedWithin", &T::PressedWithin);
}

void StampBlast::onEnable() {
    if (Stamp) {
        const float angle = StampRandomDirection ? random().real(-180, 180) : 0;
        // The hole is cut at once while the rays wait for the end of the frame, so they go out
        // after the cut.
        stampAll(physics(), {StampPaint, {position(), StampSize, angle}, StampShape, StampColor}, Mask, StampExclude);
    }
    if (Raycast) run(DelayForce());
}

void StampBlast::onRay(const FanHit& hit) {
    // With 32 rays these point 0, 11.25, 22.5 and 33.75 degrees clockwise from straight up. One
    // that misses a ragdoll does not pass its turn on.
    if (const auto part = hit.get<damgeparts>(); part && blood && hit.ray < bloodyRays) part->hit(hit.point);
    // With falloff a hit at fraction 0.25 has a share of 0.5, and one at 0.75 has -0.5, which
    // pulls the body towards the origin.
    const float share = 1 - hit.fraction * (DamageFalloff ? 2.F : 1.F);
    const bool pressed = PressedForcePerRay >= 0 && ForcePerRay != 0 && presses(hit);
    // push multiplies by ForcePerRay, so dividing by it here leaves share times
    // PressedForcePerRay: 0.5 * 2 / 10 = 0.1, and 0.1 * 10 = 1. This is why a force of 0 is ruled
    // out above.
    push(hit, pressed ? share * PressedForcePerRay / ForcePerRay : share);
    if (const auto holder = hit.collider->above<DamageHolder>()) holder->add(share * DamagePerRay);
}

bool StampBlast::presses(const FanHit& hit) const {
    // Layers in the fan's own mask are taken out, so the default mask of all layers leaves none to
    // search.
    const LayerMask others{static_cast<std::uint16_t>(LayerMask::usual().bits & ~Mask.bits)};
    for (const auto& behind : physics().lineCastAll(hit.point, hit.point + hit.direction * PressedWithin, others)) {
        if (behind.collider->trigger() || !physics().meets(*hit.collider, *behind.collider)) continue;
        const auto body = behind.collider->body();
        // The first solid collider that can touch the one hit decides. If it is fixed scenery the
        // answer is no, whatever lies further on.
        return body && body->type() == BodyType::Dynamic;
    }
    return false;
}

void expgreen::describe(Type<expgreen>& type) {
    type.base<RayFan>().field("breck", &expgreen::breck).field("dmg", &expgreen::dmg);
    type.field("fireRate", &expgreen::fireRate).field("effct", &expgreen::effct).method("exp", &expgreen::exp);
}

Routine expgreen::blastLater() {
    co_await seconds(fireRate);
    // blastAt holds back until the end of the frame before it destroys the object, so the object
    // is still there to place the effect.
    exp(position());
    spawn(effct, position());
}

Routine expgreen::blastAt(Vec2 point) {
    co_await endOfFrame();
    castFan(point);
    object().destroy();
}

void expgreen::onRay(const FanHit& hit) {
    // The count goes down per ray, not per part: three rays on one part use it up. A super alien
    // gets the smaller wound even when breck is set.
    if (const auto part = hit.get<AlineParts>(); part && partsLeft_ > 0) {
        --partsLeft_;
        if (part->_alin->super) {
            part->hit(hit.point, immortalWoundSize, 1);
        } else if (!breck) {
            part->hit(hit.point, woundSize, 1);
            if (dmg) part->_alin->minesdmeg(1);
        } else if (const auto joint = part->get<Joint>()) {
            // At a break force of 0 the joint gives way under the slightest load.
            joint->setBreakForce(0);
        }
    }
    // Terrain does not draw on partsLeft_, so rays go on breaking it after the third part.
    if (const auto terrain = hit.get<tilemapexp>()) terrain->exptile(hit.point, 5, 1);
}

void explotionpower::describe(Type<explotionpower>& type) {
    type.field("effect", &explotionpower::effect).method("exp", &explotionpower::exp);
}

}  // namespace kb

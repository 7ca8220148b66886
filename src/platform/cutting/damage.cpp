/*
 * Turns hard contacts and hit effects into cuts in sprites and into a running damage count, and
 * lets cuts close again. A blow takes two separate paths: a stamp goes to the sprite, and a number
 * goes to a damage holder looked up from the struck component. Healing closes the cuts but leaves
 * the count as it is.
 */
#include "platform/cutting/damage.h"

#include "platform/cutting/cuttable_sprite.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics.h"
#include "platform/scene/registry.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

void hurt(const Component& struck, float damage) {
    if (const auto holder = struck.above<DamageHolder>()) holder->add(damage);
}

}  // namespace

void DamageHolder::describe(Type<DamageHolder>& type) {
    using T = DamageHolder;
    type.property("damage", &T::damage, &T::setDamage).field("limit", &T::limit).method("add", &T::add);
    type.field("changed", &T::changed).field("limitReached", &T::limitReached);
}

void DamageHolder::setDamage(float damage) {
    // A value that is not finite or not new is dropped without an event; one set before the
    // component runs is kept silently.
    if (!std::isfinite(damage) || damage == damage_) return;
    const float before = std::exchange(damage_, damage);
    if (!running()) return;
    changed.raise(encode(damage));
    // Raised on the crossing alone: with a limit of 100, 90 to 120 raises it and 120 to 130 does
    // not. Falling below the limit arms it again.
    if (before < limit && damage >= limit) limitReached.raise();
}

void ImpactCrack::describe(Type<ImpactCrack>& type) {
    using T = ImpactCrack;
    type.field("paint", &T::paint).field("shape", &T::shape).field("color", &T::color).field("size", &T::size);
    type.field("threshold", &T::threshold).field("damage", &T::damage).method("dmg", &T::dmg);
}

void ImpactCrack::dmg(Vec2 point) {
    crack({point});
}

void ImpactCrack::onContactBegin(const Contact& contact) {
    if (!enabled() || contact.impulse() <= threshold) return;
    crack({contact.point(), Vec2(size), random().turn()});
    // Just the excess counts: an impulse of 80 over a threshold of 50, at 2 damage a unit, adds
    // 60.
    hurt(*this, (contact.impulse() - threshold) * damage);
}

void ImpactCrack::crack(const StampMatrix& matrix) {
    if (const auto sprite = get<CuttableSprite>()) sprite->paint({paint, matrix, shape, color});
}

void Stamper::describe(Type<Stamper>& type) {
    type.field("shape", &Stamper::shape).field("size", &Stamper::size);
    type.field("mask", &Stamper::mask).field("damage", &Stamper::damage);
}

void Stamper::onStart() {
    stampAll(physics(), {PaintMode::Cut, {position(), Vec2(size), random().turn()}, shape}, mask);
    if (const auto nearest = physics().overlapCircle(position(), size / 2, mask)) hurt(*nearest, damage);
}

void CutHealer::describe(Type<CutHealer>& type) {
    type.field("delay", &CutHealer::delay).field("duration", &CutHealer::duration);
}

void CutHealer::onFrame() {
    if (!sprite_) sprite_ = get<CuttableSprite>();
    damagedFor_ = sprite_->damaged() ? damagedFor_ + clock().delta : 0;
    // The shares add up to 1 over `duration`: at 2 seconds, a frame of 0.02 heals 0.01. A new cut
    // in a damaged sprite does not restart the delay.
    if (damagedFor_ > delay) sprite_->heal(clock().delta / duration);
}

void addCuttingComponents(Registry& registry) {
    registry.add<CuttableSprite>("CuttableSprite");
    registry.add<DamageHolder>("DamageHolder");
    registry.add<ImpactCrack>("ImpactCrack");
    registry.add<Stamper>("Stamper");
    registry.add<CutHealer>("CutHealer");
}

}  // namespace kb

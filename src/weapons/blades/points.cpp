/*
 * Decides when a pointed blade goes in, and what that does to aliens and dinosaurs. The bases test
 * the victim and add the lodging that holds the blade; the two final classes check the force of
 * the contact, call `pierces` and then the sinking step, and deal the damage last. The order
 * matters, because once the lodging exists `pierces` refuses every part of the same creature.
 */
#include "weapons/blades/points.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "bodies/dinosaur/dinosaur_part.h"
#include "platform/physics/contact.h"
#include "platform/scene/type.h"
#include "weapons/blades/lodging.h"
#include "weapons/hard_contact.h"

namespace kb {
namespace {

// Distances from the tip, in units: within the first a body is struck, and within the second squarely enough to sink
// in.
constexpr float tipReach = 1, squareReach = 0.3F;

bool isFreshVictim(const Object& blade, const Collider& other) {
    // A creature that the blade is already in is refused, so one stab cannot lodge twice through
    // two of its parts.
    return other.object().tag == "Player" && !Lodging::holds(blade, other.object());
}

float gap(const Collider& collider, Vec2 point) {
    return distance(collider.closestPoint(point), point);
}

}  // namespace

void StickingPoint::describe(Type<StickingPoint>& type) {
    type.base<Blade>().field("point", &StickingPoint::point).field("conect", &StickingPoint::conect);
    type.field("size", &StickingPoint::size)
        .field("limits", &StickingPoint::limits)
        .field("grip", &StickingPoint::grip);
}

bool StickingPoint::pierces(const Collider& other) const {
    return isFreshVictim(object(), other) && gap(other, point->position()) <= tipReach;
}

void StickingPoint::stickIn(const Collider& other) {
    const auto body = other.get<Body>();
    if (!body) return;
    const Vec2 tip = point->position();
    // The lengths are set for an unscaled blade. The absolute value is taken because a mirrored
    // object has a negative scale, and the direction must come from `conect` alone.
    const float scale = std::abs(object().pose().scale.x);
    // Picks the pair of stops: entries 0 and 1 without `conect`, 2 and 3 with it, the upper one
    // first in each.
    const std::size_t stops = conect ? 2 : 0;

    const auto lodging = object().add<slidermanger>();
    // With a `size` of 0.8 and a scale of 2, the way out is at 1.6 with `conect` and at -1.6
    // without.
    lodging->slider(body->object().toLocal(tip), (conect ? size : -size) * scale, body, limits[stops] * scale,
                    limits[stops + 1] * scale);
    // Must follow `slider`, which makes the joint that `seat` reads. A tip 0.2 from the body sinks
    // to the inner stop; one 0.5 away is gripped where it is.
    lodging->seat(grip, gap(other, tip) < squareReach);
    struck.raise();
}

void SinkingPoint::describe(Type<SinkingPoint>& type) {
    type.base<Blade>().field("power", &SinkingPoint::power).field("speedslider", &SinkingPoint::speedslider);
    type.field("angel", &SinkingPoint::angel).field("a", &SinkingPoint::a).field("b", &SinkingPoint::b);
    type.field("box", &SinkingPoint::box);
}

bool SinkingPoint::pierces(const Collider& other) const {
    return isFreshVictim(object(), other);
}

void SinkingPoint::sinkInto(const Collider& other, Vec2 depth) {
    const auto body = other.body();
    if (!body) return;
    // The depth is converted to the blade's own space, so it stays the same spot on the blade
    // while that moves.
    object().add<enterSowrd>()->add(object().toLocal(depth), body, {}, a, b, speedslider, angel, box);
    struck.raise();
}

void nifManger::describe(Type<nifManger>& type) {
    type.base<StickingPoint>().field("power", &nifManger::power);
}

void nifManger::onContactBegin(const Contact& contact) {
    if (contact.impulse() <= power || !pierces(contact.other)) return;
    // A victim without a body gets no lodging, but the damage below still applies to it.
    stickIn(contact.other);

    const Vec2 tip = point->position();
    if (const auto dinosaur = contact.other.get<DAINOEFFECRS>()) dinosaur->hitall(tip, object().up());
    const auto part = contact.other.get<AlineParts>();
    if (!part) return;
    // A `titen` takes the mark of the blade without the `minesdmeg` loss that others suffer.
    if (part->_alin->titen) {
        part->sowrdhit(tip, 1);
    } else {
        part->hit(tip, 8, 1);
        part->_alin->minesdmeg(2);
    }
}

void ValuSowrd::describe(Type<ValuSowrd>& type) {
    // A second name for the inherited `box`: the base already describes the same member as "box",
    // so either name sets it.
    type.base<SinkingPoint>().field("_box", &ValuSowrd::box);
}

void ValuSowrd::onContactBegin(const Contact& contact) {
    if (!anyPointAbove(contact, power) || !pierces(contact.other)) return;
    sinkInto(contact.other, a->position());

    const auto part = contact.other.get<AlineParts>();
    if (!part) return;
    const bool titan = part->_alin->titen;
    // A `titen` gets a wound of size 1 instead of 9, and again no `minesdmeg`.
    part->hit(contact.other.closestPoint(position()), titan ? 1 : 9, 1);
    if (!titan) part->_alin->minesdmeg(5);
}

}  // namespace kb

/*
 * Keeps blades stuck in bodies by means of a slider joint. `lodge` finds the whole victim, turns
 * off collisions with it and makes the joint; `plunge` then drives the joint to its depth over
 * several physics steps and leaves it braked. Each subclass watches its joint every frame and
 * removes itself when the blade is out, and being destroyed is what turns the collisions back on.
 */
#include "weapons/blades/lodging.h"

#include "bodies/shared/creature.h"
#include "bodies/shared/object_marker.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"
#include "weapons/blades/blade.h"

namespace kb {
namespace {

constexpr float plungeSeconds = 0.1F, plungeForce = 1500;

/// The creature that the object is a part of, or else the object itself.
Ref<Object> wholeOf(Object& part) {
    if (const auto creature = part.above<Creature>()) return &creature->object();
    const auto marker = part.get<OBJECTS>();
    // The marker's `delete_` object is used only if the part lies within it; otherwise the part
    // stands for itself.
    return marker && part.isWithin(marker->delete_) ? marker->delete_ : Ref<Object>(&part);
}

}  // namespace

bool Lodging::holds(const Object& blade, const Object& part) {
    // The test is against the whole victim, so a blade stuck in an arm also counts as stuck in the
    // leg.
    return std::ranges::any_of(blade.all<Lodging>(), [&](const auto& each) { return part.isWithin(each->victim_); });
}

Ref<SliderJoint> Lodging::lodge(const Ref<Body>& rb, Vec2 entry, float angle) {
    victim_ = wholeOf(rb->object());
    passThroughVictim(true);

    auto joint = object().add<SliderJoint>();
    joint->setAngle(angle);
    joint->setConnectedBody(rb);
    joint->setConnectedAnchor(entry);
    return joint;
}

Routine Lodging::plunge(Ref<SliderJoint> joint, float goal, float grip) {
    joint->setUseMotor(true);
    joint->setMotorForce(plungeForce);
    // A joint at 0.5 with a goal of 0 gets a speed of -0.5 / 0.1 = -5, which brings it there in
    // the given time.
    joint->setMotorSpeed((goal - joint->travel()) / plungeSeconds);
    // Starting at half a step keeps rounding from adding or losing one: with steps of 0.02 the
    // counter runs 0.01, 0.03 up to 0.09, which makes five waits, or 0.1 seconds.
    for (float spent = clock().step / 2; spent < plungeSeconds; spent += clock().step) co_await nextStep();
    // The blade may have come free during the waits.
    if (!joint) co_return;
    joint->setMotorSpeed(0);
    // A motor at speed 0 resists sliding with up to this force, so it acts as friction. A grip of
    // 0 lets the joint slide freely.
    joint->setMotorForce(grip);
}

void Lodging::passThroughVictim(bool passes) const {
    if (!victim_) return;
    const auto parts = victim_->allUnder<Collider>();
    // Every collider of the blade is paired with every collider of the victim, not just the two
    // that met.
    for (const Ref<Collider>& own : object().all<Collider>()) {
        for (const Ref<Collider>& part : parts) physics().ignore(*own, *part, passes);
    }
}

void slidermanger::describe(Type<slidermanger>& type) {
    type.field("joinslider", &slidermanger::joinslider).field("size", &slidermanger::size);
    type.field("trantion", &slidermanger::trantion);
    type.method("slider", &slidermanger::slider);
}

void slidermanger::slider(Vec2 point, float dis, const Ref<Body>& rb, float up, float dwn) {
    size = dis;
    joinslider = lodge(rb, point, 0);
    joinslider->setLimits({dwn, up});
    joinslider->setUseLimits(true);
}

void slidermanger::seat(float grip, bool deep) {
    const Limits stops = joinslider->limits();
    // The inner stop is the one away from the way out: if `size` is positive the blade leaves
    // upwards, so the lower stop is the deep one.
    const float inner = size > 0 ? stops.lower : stops.upper;
    // When not deep, the goal is the present travel, so the speed is 0 and the blade stays put
    // until the grip takes over.
    run(plunge(joinslider, deep ? inner : joinslider->travel(), grip));
}

void slidermanger::onFrame() {
    // Reached on a frame after the joint was removed below, or was lost in some other way.
    if (!joinslider) return remove();
    trantion = joinslider->travel();
    // With a `size` of -0.8 the blade is out below -0.8; with 0.8, above it.
    const bool out = size > 0 ? trantion > size : trantion < size;
    if (out || !joinslider->connectedBody()) joinslider->remove();
}

void enterSowrd::describe(Type<enterSowrd>& type) {
    type.field("slidere", &enterSowrd::slidere).field("FJ", &enterSowrd::FJ).field("cbox", &enterSowrd::cbox);
    type.method("add", &enterSowrd::add);
}

void enterSowrd::add(Vec2 anchor, const Ref<Body>& rb, Vec2 /*limits*/, const Ref<Object>& /*a*/, const Ref<Object>& b,
                     float sldspd, float angle, const Ref<BoxCollider>& box) {
    cbox = box;
    // The entry is fixed in the body where `b` is now, while the anchor lies further up the blade.
    // The travel starts as the distance between them, and the plunge to 0 brings them together.
    slidere = lodge(rb, rb->object().toLocal(b->position()), angle);
    slidere->setAnchor(anchor);
    FJ = object().add<FrictionJoint>();
    FJ->setConnectedBody(rb);
    FJ->setMaxForce(sldspd);
    // The grip is 0 because `FJ` does the braking from then on.
    run(plunge(slidere, 0, 0));
}

void enterSowrd::onFrame() {
    if (!slidere || !cbox || touches(cbox, slidere->connectedBody())) return;
    slidere->remove();
    if (FJ) FJ->remove();
    remove();
}

}  // namespace kb

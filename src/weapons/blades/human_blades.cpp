/*
 * Blades that cut humans, in two kinds. `MOS` turns its own collider into a trigger while it cuts,
 * and kills; `moscolider` stays solid but ignores the one collider it struck, and hurts after a
 * delay. Each adds a hold component to its own object for each body, and that hold owns the
 * friction joint and undoes the change to the collisions when it ends. A `mostreger` below the
 * second kind keeps its holds up to date and ends them when the body leaves.
 */
#include "weapons/blades/human_blades.h"

#include "bodies/human/human.h"
#include "platform/physics/contact.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"
#include "weapons/hard_contact.h"

namespace kb {
namespace {

constexpr float holdForce = 70, holdTorque = 100000, secondsToHurt = 1.5F;

/// Wounds the struck part and its neighbours. Returns the human whose part it is, if any.
Ref<playerV> cut(const Object& blade, const Collider& struck, const DrawLines::Rings& rings, int size) {
    const auto part = struck.get<DrawLines>();
    if (!part) return {};
    // The wound goes where the blade's first collider comes nearest to the part's position, not at
    // the contact point.
    const Vec2 where = blade.get<Collider>()->closestPoint(part->position());
    part->hitcolleder(where, rings, size, true);
    part->hitoters(where, rings, size);
    return part->above<playerV>();
}

/// A friction joint that leaves the two bodies colliding.
Ref<FrictionJoint> brake(Object& blade, const Ref<Body>& body, float force, float torque) {
    auto joint = blade.add<FrictionJoint>();
    joint->setConnectedBody(body);
    joint->setMaxForce(force);
    joint->setMaxTorque(torque);
    joint->setCollide(true);
    return joint;
}

template <class Hold>
bool holds(const Object& blade, const Ref<Body>& body) {
    // Contacts are reported again and again while they last, so without this test a blade would
    // add a new hold to the same body each time.
    return std::ranges::any_of(blade.all<Hold>(), [&](const Ref<Hold>& hold) { return hold->rb == body; });
}

}  // namespace

void HumanBlade::describe(Type<HumanBlade>& type) {
    type.base<Blade>().field("eras", &HumanBlade::eras).field("erssiz", &HumanBlade::erssiz);
}

void MOS::describe(Type<MOS>& type) {
    type.base<HumanBlade>().field("POWER", &MOS::POWER).field("mf", &MOS::mf).field("mx", &MOS::mx);
}

void MOS::onContactStay(const Contact& contact) {
    const Collider& other = contact.other;
    if (other.object().tag != "p" || contact.impulse() <= POWER || holds<ghiliyotlmos>(object(), other.body())) return;
    // The hold comes first because it makes the blade a trigger; the push that follows would
    // otherwise drive it against a surface that still stops it.
    object().add<ghiliyotlmos>()->hit(&contact.other, &object(), mf, mx);
    followThrough(contact);
    struck.raise();
    // A struck thing without `DrawLines`, or with no human above it, is still held and braked, but
    // nobody dies.
    if (const auto human = cut(object(), other, eras, erssiz)) human->live = false;
}

void ghiliyotlmos::describe(Type<ghiliyotlmos>& type) {
    type.field("h", &ghiliyotlmos::h).field("_collider2", &ghiliyotlmos::_collider2).field("rb", &ghiliyotlmos::rb);
    type.field("lmos", &ghiliyotlmos::lmos).method("hit", &ghiliyotlmos::hit);
}

void ghiliyotlmos::hit(const Ref<Collider>& collider, const Ref<Object>& blade, float mf, float mt) {
    lmos = blade;
    rb = collider->body();
    _collider2 = get<Collider>();
    _collider2->setTrigger(true);
    h = brake(object(), rb, mf, mt);
}

// A body that was destroyed, or never came inside, does not report leaving.
void ghiliyotlmos::onFrame() {
    // `touches` is also false when the body is gone, so this covers both cases.
    if (h && !touches(_collider2, rb)) finish();
}

void ghiliyotlmos::finish() {
    // The blade turns solid again before the hold removes itself.
    if (_collider2) _collider2->setTrigger(false);
    if (h) h->remove();
    remove();
}

void moscolider::describe(Type<moscolider>& type) {
    type.base<HumanBlade>().field("powr", &moscolider::powr);
}

void moscolider::onContactStay(const Contact& contact) {
    Collider& other = contact.other;
    const auto body = other.get<Body>();
    const bool creature = other.object().tag == "Player" || other.object().tag == "p";
    if (!creature || !anyPointAbove(contact, powr) || !body || holds<tajnwit>(object(), body)) return;
    log().info("GGGG");
    // Only this pair of colliders is ignored, and it stays so until `destroy` turns it back. It
    // must come before the push in `followThrough`, so that the blade can enter.
    physics().ignore(*get<Collider>(), other);
    object().add<tajnwit>()->stick(&other, eras, erssiz);
    followThrough(contact);
    struck.raise();
}

void tajnwit::describe(Type<tajnwit>& type) {
    type.field("rb", &tajnwit::rb).field("h", &tajnwit::h).method("up", &tajnwit::up);
    type.method("stick", &tajnwit::stick).method("destroy", &tajnwit::destroy);
}

void tajnwit::stick(const Ref<Collider>& collider, const DrawLines::Rings& values, int size) {
    rb = collider->body();
    // Without a body there is nothing to brake, but the wound below is made all the same.
    if (rb) {
        h = brake(object(), rb, holdForce, holdTorque);
        up();
    }
    if (const auto human = cut(object(), *collider, values, size)) run(hurtLater(human));
}

void tajnwit::up() {
    // The body's position is in world space and the anchor is local to the blade. Both `h` and
    // `rb` must be set, which is why `stick` makes the joint first and `mostreger` tests `rb`.
    h->setAnchor(object().toLocal(rb->position()));
}

void tajnwit::destroy(const Ref<Collider>& collider) {
    physics().ignore(*get<Collider>(), *collider, false);
    letGo();
}

void tajnwit::onFrame() {
    // The body was destroyed while held. There is no collider left to collide with again, so this
    // skips `destroy` and only drops the joint.
    if (h && !rb) letGo();
}

void tajnwit::letGo() {
    if (h) h->remove();
    remove();
}

Routine tajnwit::hurtLater(Ref<playerV> human) {
    co_await seconds(secondsToHurt);
    // The human may have been destroyed during the 1.5 seconds, hence the second test.
    if (human) human->dmg = true;
}

void mostreger::onTriggerStay(Collider&) {
    // The holds sit on the blade, above this trigger's object. All of them are moved, whichever
    // collider is inside.
    for (const Ref<tajnwit>& holder : object().allAbove<tajnwit>()) {
        if (holder->rb) holder->up();
    }
}

void mostreger::onTriggerExit(Collider& other) {
    for (const Ref<tajnwit>& holder : object().allAbove<tajnwit>()) {
        if (holder->rb == other.body()) holder->destroy(&other);
    }
}

}  // namespace kb

/*
 * A slashing sword that wounds on the first blow and goes on sawing while it is pressed in. Both
 * contact handlers ignore impulses up to `Hitpower`, then call `bite`, which puts an
 * `addFrenction` on `_gam` to drag against the struck body and pushes the blade onwards. That drag
 * removes itself once its collider no longer touches the body. What else happens depends on which
 * components the struck object has, each looked up separately.
 */
#include "weapons/blades/sword.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "bodies/dinosaur/dinosaur_part.h"
#include "bodies/monsters/hit_effects.h"
#include "bodies/ragdoll/ragdoll.h"
#include "bodies/ragdoll/ragdoll_part.h"
#include "platform/physics/contact.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"
#include "world/terrain/terrain.h"

namespace kb {
namespace {

constexpr int sawingWoundSize = 5;

bool isIron(const Collider& collider) {
    return collider.object().tag == "irons";
}

void wound(AlineParts& part, Vec2 where, int size) {
    part.hit(where, size, 0);
    part._alin->minesdmeg(1);
}

}  // namespace

void sowrsmaner::describe(Type<sowrsmaner>& type) {
    using T = sowrsmaner;
    type.base<Blade>().field("_gam", &T::_gam).field("Hitpower", &T::Hitpower).field("movpower", &T::movpower);
    type.field("colider", &T::colider).field("dmg", &T::dmg).field("brick", &T::brick).field("splash", &T::splash);
}

void sowrsmaner::onContactBegin(const Contact& contact) {
    if (contact.impulse() <= Hitpower) return;
    const Collider& other = contact.other;
    const Vec2 where = contact.point();
    // Iron is never bitten, but a first blow on it still splashes and goes through the checks
    // below.
    if (!isIron(other)) bite(contact);
    // Dinosaurs get no splash here or while sawing; the sawing handler calls their own `hitall`
    // instead.
    if (!other.get<DAINOEFFECRS>()) spawn(splash, where);

    if (const auto monster = monsterparts::of(other.object())) monster->Hit(where);
    if (const auto part = other.get<damgeparts>(); part && !part->_rg->titen) part->hit(where);
    if (const auto terrain = other.get<tilemapexp>(); terrain && brick) {
        log().info("hdm");
        // The contact lies on the surface, so the point is moved against the normal: with a normal
        // of (0, 1), a height of 2 becomes 1.95.
        terrain->exptile(where - contact.points.front().normal * 0.05F, 5, 1);  // Inside the struck cell.
    }
    if (const auto part = other.get<AlineParts>()) {
        wound(*part, where, dmg);
        // With `brick` set, a break force of 0 lets the slightest load snap the limb's joint; a
        // `super` alien keeps its limbs.
        if (const auto joint = part->get<Joint>(); joint && brick && !part->_alin->super) joint->setBreakForce(0);
    }
}

void sowrsmaner::onContactStay(const Contact& contact) {
    if (contact.impulse() <= Hitpower || isIron(contact.other)) return;
    const Vec2 where = contact.point();
    bite(contact);
    if (const auto dinosaur = contact.other.get<DAINOEFFECRS>()) {
        // The direction runs from the wound back to the sword's origin.
        dinosaur->hitall(where, position() - where);
    } else {
        spawn(splash, where);
    }
    // Sawing uses a fixed wound size of 5 in place of `dmg`, as it can repeat for as long as the
    // contact lasts.
    if (const auto part = contact.other.get<AlineParts>()) wound(*part, where, sawingWoundSize);
}

void sowrsmaner::bite(const Contact& contact) {
    const auto body = contact.other.get<Body>();
    // Something without a body, such as fixed ground, gives no drag, no push and no `struck`
    // event.
    if (!body) return;
    // Nothing looks for an earlier hold on the same body, so the drag grows with every bite while
    // the sword is sawing.
    _gam->add<addFrenction>()->edit(body, contact.other.closestPoint(contact.point()), movpower, colider);
    followThrough(contact);
    struck.raise();
}

void addFrenction::describe(Type<addFrenction>& type) {
    type.field("_fri", &addFrenction::_fri).field("orcollider", &addFrenction::orcollider);
    type.method("edit", &addFrenction::edit);
}

void addFrenction::edit(const Ref<Body>& rb, Vec2 po, float power, const Ref<Collider>& collider) {
    orcollider = collider;
    _fri = object().add<FrictionJoint>();
    _fri->setConnectedBody(rb);
    // `po` is a world point, and the anchor is local to the object that carries the joint.
    _fri->setAnchor(object().toLocal(po));
    _fri->setMaxForce(power);
}

void addFrenction::onFrame() {
    // A destroyed body counts as no longer touched, so the hold ends then as well.
    if (_fri && !touches(orcollider, _fri->connectedBody())) letGo();
}

void addFrenction::letGo() {
    if (_fri) _fri->remove();
    remove();
}

}  // namespace kb

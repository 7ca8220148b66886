/*
 * Pins a knife to what it hits with a friction joint, and keeps a list of those joints. A contact
 * that is hard enough adds a hold; the frame step drops it again once the two bounds have parted.
 */
#include "weapons/blades/holding_knife.h"

#include "platform/physics/contact.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {

void KnifeScript::describe(Type<KnifeScript>& type) {
    type.base<Blade>().field("maxForce", &KnifeScript::maxForce).field("maxTorque", &KnifeScript::maxTorque);
    type.field("collisionForceThreshold", &KnifeScript::collisionForceThreshold);
}

void KnifeScript::onContactBegin(const Contact& contact) {
    const Object& target = contact.other.object();
    const auto isTarget = [&](const Hold& hold) { return hold.target && &hold.target->object() == &target; };
    // One hold for each target object, even if several of its colliders are touched.
    if (target.tag != "Enemy" || std::ranges::any_of(holds_, isTarget)) return;
    const auto body = get<Body>();
    // With a threshold of 15, a knife of mass 2 must arrive faster than 7.5.
    if (contact.speed() * body->mass() <= collisionForceThreshold) return;

    body->setVelocity(Vec2(0));
    body->setAngularVelocity(0);
    const auto joint = object().add<FrictionJoint>();
    joint->setConnectedBody(target.get<Body>());
    joint->setMaxForce(maxForce);
    joint->setMaxTorque(maxTorque);
    holds_.push_back({&contact.other, joint});
    struck.raise();
}

void KnifeScript::onFrame() {
    if (holds_.empty()) return;
    constexpr float slack = 0.2F;  // The blow itself knocks the target back a little.
    const Bounds own = get<Collider>()->bounds(), reach{own.min - slack, own.max + slack};
    // A target that was destroyed counts as out of reach. The joint has to be removed here, since
    // the list holds the knife's only record of it.
    std::erase_if(holds_, [&](const Hold& hold) {
        if (hold.target && hold.target->bounds().overlaps(reach)) return false;
        if (hold.joint) hold.joint->remove();
        return true;
    });
}

}  // namespace kb

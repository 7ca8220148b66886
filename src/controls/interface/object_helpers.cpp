/*
 * Gives scene objects small behaviours: following a collider, starting an animator, pushing a
 * group of bodies.
 */
#include "controls/interface/object_helpers.h"

#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"

namespace kb {

void ERAS::describe(Type<ERAS>& type) {
    type.method("dest", &ERAS::dest);
}

void protat::describe(Type<protat>& type) {
    type.field("p", &protat::p);
}

void parsyt::onCreate() {
    if (const auto animator = get<Animator>()) animator->setEnabled(true);
}

void adsstaticcontrol::describe(Type<adsstaticcontrol>& type) {
    using T = adsstaticcontrol;
    type.field("objectToControl", &T::objectToControl).field("boxCollider", &T::boxCollider).field("depth", &T::depth);
}

void adsstaticcontrol::onFrame() {
    if (!objectToControl || !boxCollider) return;
    // The z comes from the collider's object, not from `depth`: a centre of (2, 3) with a depth of
    // 0.5 puts the object at (2.5, 3.5).
    objectToControl->setPosition3({boxCollider->bounds().center() + depth, boxCollider->object().position3().z});
}

void charchterManger::describe(Type<charchterManger>& type) {
    using T = charchterManger;
    type.field("f", &T::f).field("rb", &T::rb).field("FL", &T::FL).field("fr", &T::fr);
    type.method("add", &T::add).method("addr", &T::addr);
}

void charchterManger::kick(Vec2 way) {
    for (const auto& body : rb) {
        // The direction is not normalised, so its length counts too: (0, 2) with an `f` of 5 gives
        // an impulse of (0, 10).
        if (body) body->addImpulse(way * f);
    }
}

}  // namespace kb

/*
 * Turns limbs toward the bones of the animated skeleton and adapts hinge limits when a dinosaur is
 * mirrored. Each limb reads its strength from the dinosaur in every physics step, so damage and
 * stuns act on all limbs without a message.
 */
#include "bodies/dinosaur/dinosaur_limb.h"

#include "bodies/dinosaur/dinosaur.h"
#include "bodies/shared/easing.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {

void danoani::describe(Type<danoani>& type) {
    type.field("bons", &danoani::bons).field("_daino", &danoani::_daino).field("con", &danoani::con);
    type.field("forc", &danoani::forc).field("ofc", &danoani::ofc).field("flim", &danoani::flim);
    type.method("hingr", &danoani::hingr).method("hingl", &danoani::hingl);
}

void danoani::onCreate() {
    body_ = get<Body>();
    const Ref<HingeJoint> hinge = get<HingeJoint>();
    if (!hinge) return;
    const auto [lower, upper] = hinge->limits();
    // Limits of -10 and 40 are stored as -10, 40, 40, -10. They are taken at creation, before a
    // turn can have changed them.
    flim = {lower, upper, upper, lower};
}

void danoani::onStep() {
    // Without health even a limb with its own rate goes limp; a stun, which clears just the
    // dinosaur's `forc`, leaves such a limb working.
    if (_daino->orgforc <= 0 || !bons) return;
    easeToward(*body_, bons->angle() + ofc, con ? forc : _daino->forc, clock().step);
}

void danoani::limit(float lower, float upper) {
    if (const Ref<HingeJoint> hinge = get<HingeJoint>()) hinge->setLimits({lower, upper});
}

void fliphingjoints::describe(Type<fliphingjoints>& type) {
    type.field("limits", &fliphingjoints::limits);
    type.method("right", &fliphingjoints::right).method("lift", &fliphingjoints::lift);
}

void fliphingjoints::right() {
    // The scale from before the mirroring: a positive one means that the part is mirrored from now
    // on and needs the second pair of limits.
    const float scale = object().localScale().x;
    object().setScaleX(-scale);
    if (scale > 0) {
        lift();
    } else if (const Ref<HingeJoint> hinge = get<HingeJoint>()) {
        hinge->setLimits({limits[0], limits[1]});
    }
}

void fliphingjoints::lift() {
    if (const Ref<HingeJoint> hinge = get<HingeJoint>()) hinge->setLimits({limits[2], limits[3]});
}

}  // namespace kb

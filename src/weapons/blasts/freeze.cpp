/*
 * A fan of rays pins bodies with a breakable joint and a piece of ice, and the holder added to the
 * body clears both up when that joint breaks.
 */
#include "weapons/blasts/freeze.h"

#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

constexpr float iceStrength = 2000;

}  // namespace

void freezboulit::describe(Type<freezboulit>& type) {
    type.base<RayFan>().field("ice", &freezboulit::ice).field("typ", &freezboulit::typ);
}

void freezboulit::onRay(const FanHit& hit) {
    const auto body = hit.get<Body>();
    // Several rays can reach one body; the holder left by the first stops the rest from adding
    // more joints.
    if (!body || body->type() == typ || hit.get<fixjointofice>()) return;
    const auto holder = hit.object().add<fixjointofice>();
    holder->fx = hit.object().add<FixedJoint>();
    holder->ice = spawn(ice, hit.point, 0, &hit.object());
    holder->free();
}

void fixjointofice::describe(Type<fixjointofice>& type) {
    type.field("fx", &fixjointofice::fx).field("ice", &fixjointofice::ice).method("free", &fixjointofice::free);
}

void fixjointofice::free() {
    if (fx) fx->setBreakForce(iceStrength);
}

void fixjointofice::onJointBreak(Joint& joint) {
    // Other joints on the body may break without melting the ice.
    if (fx.get() != &joint) return;
    if (ice) ice->destroy();
    remove();
}

}  // namespace kb

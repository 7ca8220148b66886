/*
 * Runs machines that poll the switch on their own object, so `one` only flips a flag and its
 * effect shows at their next frame. Both machines need that switch beside them.
 */
#include "world/machines/switched_machines.h"

#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/scene/type.h"

namespace kb {

void MACKANICACTIVATER::describe(Type<MACKANICACTIVATER>& type) {
    type.field("activait", &MACKANICACTIVATER::activait).method("one", &MACKANICACTIVATER::one);
}

void rockets::describe(Type<rockets>& type) {
    type.field("rb", &rockets::rb).field("forc", &rockets::forc).field("_ago", &rockets::_ago);
    type.field("forcrate", &rockets::forcrate).field("nextforc", &rockets::nextforc);
}

void rockets::onFrame() {
    const bool on = get<MACKANICACTIVATER>()->activait;
    _ago->setActive(on);
    if (!on || !rb || clock().time <= nextforc) return;
    // Counted from now, not from the time that was due: a push due at 10 but made at 10.1 puts the
    // next after 10.6 if `forcrate` is 0.5. Late frames are not made up for.
    nextforc = clock().time + forcrate;
    rb->addForce(object().up() * forc);
}

void flamanger::onFrame() {
    get<Animator>()->setBool("one", get<MACKANICACTIVATER>()->activait);
}

}  // namespace kb

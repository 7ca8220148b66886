/*
 * Starts camera shakes from two triggers, being enabled and a fast enough contact, and leaves the
 * shaking itself to the camera.
 */
#include "controls/camera/shakers.h"

#include "platform/graphics/camera.h"
#include "platform/physics/contact.h"
#include "platform/scene/type.h"

namespace kb {

void shakeff::describe(Type<shakeff>& type) {
    type.field("m", &shakeff::m).field("r", &shakeff::r).field("tim", &shakeff::tim);
}

void shakeff::onEnable() {
    // The 0 is the time to fade in, so the shake begins at full strength.
    camera().shake(m, r, 0, tim);
}

void TIATENSHAEK::describe(Type<TIATENSHAEK>& type) {
    using T = TIATENSHAEK;
    type.field("imp", &T::imp).field("a", &T::a).field("b", &T::b).field("c", &T::c).field("d", &T::d);
}

void TIATENSHAEK::onContactBegin(const Contact& contact) {
    if (contact.speed() >= imp) camera().shake(a, b, c, d);
}

}  // namespace kb

#include "weapons/guns/bow.h"

#include "platform/input/input.h"
#include "platform/scene/type.h"

namespace kb {

void ARROWMANGER::describe(Type<ARROWMANGER>& type) {
    type.base<Gun>().field("arrw", &ARROWMANGER::arrw);
}

void ARROWMANGER::onFrame() {
    if (input().secondary().held) shoot();
}

void ARROWMANGER::guns() {
    spawnAlongShot(arrw, point->position())->get<Body>()->addImpulse(shotVector() * forc);
}

void ARROW::describe(Type<ARROW>& type) {
    type.field("rb", &ARROW::rb);
}

void ARROW::onFrame() {
    // The velocity of an arrow that has landed is noise, and following it would make the arrow twitch.
    if (length(rb->velocity()) > 1) object().setAngle(angleOf(rb->velocity()));
}

}  // namespace kb

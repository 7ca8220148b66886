/*
 * Turns the drags of one finger into a direction no longer than 1. A press claims the stick for
 * its finger until rest() frees it, and other fingers are ignored meanwhile.
 */
#include "platform/scene/type.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui.h"

namespace kb {

void Joystick::describe(Type<Joystick>& type) {
    type.field("base", &Joystick::base)
        .field("knob", &Joystick::knob)
        .field("floating", &Joystick::floating)
        .field("direction", &Joystick::direction)
        .field("drg", &Joystick::drg);
}

void Joystick::onPointerDown(const Pointer& pointer) {
    if (!enabled() || finger_) return;
    finger_ = pointer.finger;
    drg = true;
    if (floating && base) {
        const Placement area = placementOf(*base->object().parent());
        // Both points are in the parent's points, so their difference brings the middle of the
        // base under the finger, wherever its pivot is.
        base->offset += area.toLocal(pointer.position) - area.toLocal(base->screenBounds().center());
        base->object().setActive(true);
    }
    // The layout is worked out afresh here, so it already counts the base's new offset.
    onDrag(pointer);
}

void Joystick::onDrag(const Pointer& pointer) {
    if (finger_ != pointer.finger) return;
    const Placement pad = placementOf(base ? base->object() : object());
    // A pad of 200 by 160 has radius 80: a finger 40 points to the right gives 0.5. The floor of 1
    // avoids dividing by zero.
    const float radius = std::max(1.F, std::min(pad.box.size().x, pad.box.size().y) / 2);
    direction = (pad.toLocal(pointer.position) - pad.box.center()) / radius;
    if (length(direction) > 1) direction = unit(direction);
    if (knob) knob->offset = direction * radius;
}

void Joystick::onPointerUp(const Pointer& pointer) {
    if (finger_ == pointer.finger) rest();
}

void Joystick::rest() {
    finger_.reset();
    drg = false;
    direction = Vec2(0);
    if (knob) knob->offset = Vec2(0);
    // A base on the joystick's own object stays active, since hiding it would switch off the
    // joystick too.
    if (floating && base && &base->object() != &object()) base->object().setActive(false);
}

}  // namespace kb

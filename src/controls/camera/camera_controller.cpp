/*
 * Turns touches and the mouse wheel into camera movement, and runs shakes beside it. Both panning
 * entry points go through steer and differ only in what it moves and within which bounds. The
 * touch flag carries over between frames, so that the finger left over from a pinch does not start
 * a pan.
 */
#include "controls/camera/camera_controller.h"

#include "controls/camera/camera_rig.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/scene/type.h"

namespace kb {

void cameracontroler::describe(Type<cameracontroler>& type) {
    using T = cameracontroler;
    type.field("x", &T::x).field("y", &T::y).field("zoomoutmin", &T::zoomoutmin).field("zoomoutmax", &T::zoomoutmax);
    type.field("touch", &T::touch).field("starttouch", &T::starttouch);
    type.method("camracon", &T::camracon).method("camrav", &T::camrav);
    type.method("zom", &T::zom).method("startshek", &T::startshek);
}

void cameracontroler::camracon() {
    // With x = (-5, 5) and y = (-3, 3) the corners are (-5, -3) and (5, 3).
    steer(camera().object().parent(), {{x.x, y.x}, {x.y, y.y}});
}

void cameracontroler::camrav() {
    steer(&camera().object(), {{-17, -22}, {120, 93}});
}

void cameracontroler::zom(float increment) {
    zoomWithin(camera(), increment, zoomoutmin, zoomoutmax);
}

void cameracontroler::steer(const Ref<Object>& panned, const Bounds& bounds) {
    const auto touches = input().touches();
    if (touches.empty()) {
        touch = true;
    } else if (touches.size() == 1) {
        const Touch& finger = touches.front();
        if (touch && finger.began()) starttouch = camera().toWorld(finger.position);
        if (touch && finger.moved()) shiftWithin(*panned, starttouch - camera().pointer(), bounds);
        if (finger.ended()) touch = true;
    } else if (const auto pinch = pinchOf(touches)) {
        touch = false;
        zom(*pinch);
    }
    // Runs even when the wheel is still, which also brings the size back into its bounds.
    zom(input().axis("Mouse ScrollWheel"));
}

Routine cameracontroler::shake(float duration, float magnitude) {
    if (shakes_++ == 0) rest_ = object().localPosition();
    for (float elapsed = 0; elapsed < duration;) {
        const Int2 jolt{random().whole(-1, 1), random().whole(-1, 1)};
        object().setLocalPosition(Vec2(jolt) * magnitude);
        elapsed += clock().delta;
        co_await nextFrame();
    }
    // Overlapping shakes share one resting place: of two, the first to end leaves 1 and only the
    // second puts the camera back.
    if (--shakes_ == 0) object().setLocalPosition(rest_);
}

}  // namespace kb

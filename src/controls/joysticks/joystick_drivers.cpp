/*
 * Turns joystick directions into movement of the camera, of a led body, or of an alien. Each
 * driver reads its stick anew in every step or frame and keeps no state of its own. Speeds are
 * applied as they stand, without a factor for elapsed time.
 */
#include "controls/joysticks/joystick_drivers.h"

#include "bodies/alien/alien.h"
#include "controls/camera/camera_rig.h"
#include "controls/drag/touch_controller.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"
#include "platform/ui/controls.h"

namespace kb {

void CMmangers::describe(Type<CMmangers>& type) {
    type.field("_targit", &CMmangers::_targit).method("movcam", &CMmangers::movcam);
}

void CMmangers::movcam() {
    const auto& stick = _targit->_fix;
    if (!stick || stick->direction == Vec2(0)) return;
    panRig(camera(), stick->direction * _targit->sp, boundsOf(_targit->camp));
}

void ointtargutcontrol::describe(Type<ointtargutcontrol>& type) {
    using T = ointtargutcontrol;
    type.field("_fl", &T::_fl).field("_targit", &T::_targit).field("_p", &T::_p).field("sp", &T::sp);
}

void ointtargutcontrol::onFrame() {
    if (!_targit) return;
    // The joint pulls only while the stick is dragged; otherwise the body is left to itself.
    _targit->setEnabled(_fl->drg);
    if (!_fl->drg) {
        // Back to the parent, so that the next drag starts from there and not from where the last
        // one ended.
        _p->setLocalPosition({0, 0});
        return;
    }
    log().info("drag");
    // The shift adds up: a stick held at (1, 0) with `sp` 0.1 takes the point 1 unit along in ten
    // frames.
    _p->setPosition3({_p->position() + _fl->direction * sp, 0});
    _targit->setTarget(_p->position());
}

void PIDERCHQBQKQ::describe(Type<PIDERCHQBQKQ>& type) {
    using T = PIDERCHQBQKQ;
    type.field("fx", &T::fx).field("_ang", &T::_ang).field("rb", &T::rb).field("forc", &T::forc);
    type.field("arm", &T::arm).field("aline", &T::aline);
}

void PIDERCHQBQKQ::onFrame() {
    // A centred stick sets no velocity, so the bodies keep the motion they have.
    if (fx->direction != Vec2(0)) move();
    if (arm) arm->setLocalAngle(angleOf(_ang->direction));
}

void PIDERCHQBQKQ::move() {
    constexpr float turningSpeed = 1.5F;
    for (const auto& body : rb) {
        if (body) body->setVelocity(fx->direction * forc);
    }
    if (rb.empty() || !rb.front()) return;
    // The first body decides the facing. With `forc` 5, a tilt of 0.4 gives 2 and turns the alien;
    // 0.2 gives 1, which is within the threshold and leaves it as it was.
    const float speed = rb.front()->velocity().x;
    if (speed > turningSpeed) aline->shengfaceA();
    if (speed < -turningSpeed) aline->shengfaceb();
}

}  // namespace kb

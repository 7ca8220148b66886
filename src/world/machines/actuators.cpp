/*
 * Moves jointed machines and draws their cables. Some classes act only when one of their methods
 * is called, and the motor then keeps the speed it was given; others renew a speed, a torque or a
 * target angle at each frame or step. Motor speeds go through `driveMotor`, which leaves the motor
 * switch alone, except in `SliderJoint2DController`, which sets the speed on its joint directly.
 */
#include "world/machines/actuators.h"

#include "platform/graphics/renderer.h"
#include "platform/physics3d/physics3d.h"
#include "platform/scene/type.h"
#include "world/machines/motor.h"

namespace kb {
namespace {

/// A cable that has lost an end is not drawn.
void drawCable(const Ref<LineRenderer>& line, const Ref<Object>& from, const Ref<Object>& to) {
    if (!line) return;
    // Cleared first, so that a lost end leaves an empty line and not the last cable drawn.
    line->points.clear();
    if (from && to) line->points = {from->drawnPosition(), to->drawnPosition()};
}

}  // namespace

void MechaManger::describe(Type<MechaManger>& type) {
    type.field("onm", &MechaManger::onm).field("ofm", &MechaManger::ofm);
    type.field("_sp", &MechaManger::_sp).field("_j", &MechaManger::_j);
    type.method("one", &MechaManger::one).method("ofe", &MechaManger::ofe);
}

void MechaManger::runAt(float speed) {
    // Either joint may be unset, since `driveMotor` skips a null one.
    driveMotor(_sp, speed);
    driveMotor(_j, speed);
}

void oneMAchePress::describe(Type<oneMAchePress>& type) {
    using T = oneMAchePress;
    type.field("ONE", &T::ONE).field("mechs", &T::mechs);
    type.method("OnA", &T::OnA).method("startpres", &T::startpres).method("stoppres", &T::stoppres);
}

void oneMAchePress::switchTo(bool on) {
    ONE = on;
    for (const auto& machine : mechs) {
        // Each machine is told the state, not to toggle, so one that was switched on its own falls
        // back into step here.
        if (machine) on ? machine->one() : machine->ofe();
    }
}

void LINMIS31D::describe(Type<LINMIS31D>& type) {
    using T = LINMIS31D;
    type.field("slider", &T::slider).field("upm", &T::upm).field("down", &T::down);
    type.field("_lin", &T::_lin).field("pA", &T::pA).field("pB", &T::pB).method("up", &T::up);
}

void LINMIS31D::up() {
    // With `down` at -2 and `upm` at 3, successive calls set -2, 3, -2 and so on.
    driveMotor(slider, _rel ? upm : down);
    _rel = !_rel;
}

void LINMIS31D::onFrame() {
    drawCable(_lin, pA, pB);
}

void linmecha::describe(Type<linmecha>& type) {
    type.field("pointA", &linmecha::pointA).field("pointB", &linmecha::pointB).method("angel", &linmecha::angel);
}

void linmecha::onFrame() {
    drawCable(get<LineRenderer>(), pointA, pointB);
}

void SliderJoint2DController::describe(Type<SliderJoint2DController>& type) {
    using T = SliderJoint2DController;
    type.field("motorSpeed", &T::motorSpeed);
    type.field("maxPosition", &T::maxPosition).field("minPosition", &T::minPosition);
}

void SliderJoint2DController::onStart() {
    slider_ = get<SliderJoint>();
    // Until a limit is met it runs at `motorSpeed`, which is downward for a positive speed.
    speed_ = motorSpeed;
}

void SliderJoint2DController::onDisable() {
    // Only the joint is stopped. `speed_` survives, so the next frame after enabling resumes the
    // same stroke.
    if (slider_) slider_->setMotorSpeed(0);
}

void SliderJoint2DController::onFrame() {
    const float height = object().localPosition().y;
    // Between the limits neither branch runs and the last direction holds. With the defaults,
    // height 5 sets 2, which lasts down through 0 until -5 sets -2. Comparing with >= and <= also
    // catches a frame that overshoots a limit.
    if (height >= maxPosition) {
        speed_ = motorSpeed;
    } else if (height <= minPosition) {
        speed_ = -motorSpeed;
    }
    if (slider_) slider_->setMotorSpeed(speed_);
}

void limetscontroler::describe(Type<limetscontroler>& type) {
    type.field("rb", &limetscontroler::rb).field("forc", &limetscontroler::forc);
}

// By the step: torques added by the frame would pile up while the game is paused.
void limetscontroler::onStep() {
    if (rb) rb->addTorque(forc);
}

void HingeJointTarget::describe(Type<HingeJointTarget>& type) {
    using T = HingeJointTarget;
    type.field("hj", &T::hj).field("target", &T::target).field("invert", &T::invert);
    type.field("x", &T::x).field("y", &T::y).field("z", &T::z);
}

void HingeJointTarget::onFrame() {
    constexpr float margin = 5;  // Degrees that it keeps from the limits.
    // With no axis chosen the hinge keeps the target angle it has.
    if (!hj || !target || !(x || y || z)) return;
    const Vec3 angles = anglesOf(target->localPose().rotation);
    const float angle = wrapAngle(x ? angles.x : y ? angles.y : angles.z);
    // Inverted before clamping, so the limits apply to the final angle: with limits -45 and 45, an
    // inverted 60 becomes -60 and then -40. The limits must lie at least 10 degrees apart, or the
    // clamp's lower bound would exceed its upper one.
    hj->targetAngle = glm::clamp(invert ? -angle : angle, hj->limits.x + margin, hj->limits.y - margin);
}

}  // namespace kb

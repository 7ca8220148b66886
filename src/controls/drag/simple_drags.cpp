/*
 * Drags bodies in three simple ways, all built on the shared grip. One follows the primary
 * pointer, one adds panning and pinching to a single finger's drag, and one gives two fingers a
 * joint each. In all three a press makes the joint, later frames move its target, and a lift or
 * being disabled removes it.
 */
#include "controls/drag/simple_drags.h"

#include "controls/camera/camera_rig.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {

void DragTargetofic::describe(Type<DragTargetofic>& type) {
    type.base<DragController>().method("l", &DragTargetofic::l);
}

void DragTargetofic::l() {
    clock().scale = 0.2F;
    // Scaled alike, game time and step keep the number of physics steps per real second unchanged.
    clock().step = clock().scale * Clock::defaultStep;
}

void DragTargetofic::onDisable() {
    letGo(m_TargetJoint);
    clock().step = Clock::defaultStep;
}

void DragTargetofic::onFrame() {
    const Press button = input().primary();
    const Vec2 point = camera().pointer();
    // Also on a new press, so that no joint is left behind when another replaces it.
    if (button.down || button.up) letGo(m_TargetJoint);
    if (button.down) m_TargetJoint = grip(pick(point, 0), point);
    if (m_TargetJoint) m_TargetJoint->setTarget(point);
}

void touchCam::describe(Type<touchCam>& type) {
    type.base<DragController>().field("zoomoutmin", &touchCam::zoomoutmin).field("zoomoutmax", &touchCam::zoomoutmax);
    type.field("camp", &touchCam::camp).field("coni", &touchCam::coni).method("SEICT", &touchCam::SEICT);
}

void touchCam::SEICT() {
    constexpr float pickRadius = 0.1F;
    const auto touches = input().touches();
    // Handled before the check for stopped time, so that a lifted finger lets go even in a pause.
    if (touches.empty() || touches.front().over()) {
        letGo(m_TargetJoint);
        coni = false;
    }
    if (clock().scale == 0) return;
    if (const auto pinch = pinchOf(touches)) zoomWithin(camera(), *pinch, zoomoutmin, zoomoutmax);
    if (touches.size() != 1 || touches.front().finger != 0) return;

    const Vec2 point = camera().pointer();
    if (touches.front().began()) {
        starttouch = point;
        m_TargetJoint = grip(pick(point, pickRadius), point);
        coni = static_cast<bool>(m_TargetJoint);
    }
    if (m_TargetJoint) m_TargetJoint->setTarget(point);
    if (!touches.front().moved()) return;
    log().info("toushmov");
    if (!coni) shiftWithin(*camera().object().parent(), starttouch - point, boundsOf(camp));
}

void touchj::describe(Type<touchj>& type) {
    type.base<DragController>().method("targit", &touchj::targit);
}

void touchj::targit() {
    const auto touches = input().touches();
    for (const Touch& touch : touches) {
        if (touch.finger > 1) break;
        Ref<TargetJoint>& joint = touch.finger == 0 ? m_TargetJoint : m_TargetJoint2;
        // Comes before the skip below, so either finger can let go while both are down.
        if (touch.over()) letGo(joint);
        // With two touches, finger 0 is skipped because 2 != 1, and finger 1 goes on because 2 ==
        // 2; the first joint keeps its last target.
        if (std::ssize(touches) != touch.finger + 1) continue;

        const Vec2 point = camera().toWorld(touch.position);
        if (touch.began()) joint = grip(pick(point, 0), point);
        if (joint) joint->setTarget(point);
    }
}

void touchj::onDisable() {
    letGo(m_TargetJoint);
    letGo(m_TargetJoint2);
}

}  // namespace kb

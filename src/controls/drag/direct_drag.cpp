/*
 * Drags a body by placing it under the finger in each frame, with no joint between them.
 * HandleTouch drives everything: press decides whether a touch holds a body, may pan or does
 * neither, hold follows the finger, and release undoes the grip. A held body rules out both
 * panning and pinching.
 */
#include "controls/drag/direct_drag.h"

#include "bodies/alien/alien_muscle.h"
#include "controls/camera/camera_rig.h"
#include "controls/selection/shared_state.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace kb {

void MouseJoint2D::describe(Type<MouseJoint2D>& type) {
    using T = MouseJoint2D;
    type.base<DragController>().field("m_CAMLayers", &T::m_CAMLayers).field("camBounds", &T::camBounds);
    type.field("zoomOutMin", &T::zoomOutMin).field("zoomOutMax", &T::zoomOutMax).field("_angel", &T::_angel);
    type.field("startTouch", &T::startTouch);
    type.method("HandleTouch", &T::HandleTouch).method("ZoomCamera", &T::ZoomCamera).method("LookAt", &T::lookat);
}

void MouseJoint2D::onEnable() {
    engine().shared<SandboxState>().jont = false;
    // A finger already down cannot pan; only a new press allows it.
    mayPan_ = false;
}

void MouseJoint2D::HandleTouch() {
    const auto touches = input().touches();
    if (!touches.empty() && touches.front().finger == 0) {
        const Touch& touch = touches.front();
        const Vec2 point = camera().toWorld(touch.position);
        if (touch.began()) press(point);
        if (touch.over()) release();
        // Checked after release, so a touch that ends in this frame no longer moves the body.
        if (held_) {
            hold(point);
        } else if (mayPan_ && touch.moved() && touches.size() == 1) {
            panRig(camera(), startTouch - point, boundsOf(camBounds));
        }
    }
    if (const auto pinch = pinchOf(touches); pinch && !held_) ZoomCamera(*pinch);
}

void MouseJoint2D::ZoomCamera(float increment) {
    zoomWithin(camera(), increment, zoomOutMin, zoomOutMax);
}

void MouseJoint2D::press(Vec2 point) {
    constexpr float pickRadius = 0.4F, blockingRadius = 0.1F;
    const auto hit = physics().overlapCircle(point, pickRadius, m_DragLayers);
    startTouch = point;
    // Panning needs empty space: nothing draggable within 0.4 and no blocking layer within 0.1.
    mayPan_ = !hit && !physics().overlapCircle(point, blockingRadius, m_CAMLayers);
    held_ = hit ? hit->above<Body>() : nullptr;
    // When the hit collider sits below its body's object, the body is held all the same, but its
    // muscle and angle are left alone.
    if (!held_ || held_ != hit->get<Body>()) return;
    _bns = held_->get<BONANIM>();
    _angel->setLocalRotation(held_->object().localPose().rotation);
}

void MouseJoint2D::hold(Vec2 point) {
    if (immovable(*held_)) {
        held_->object().setPosition(point);
    } else {
        held_->movePosition(point);
    }
    if (_bns) _bns->on();
}

void MouseJoint2D::release() {
    held_ = {};
    // Emptied as it is used, so a second release does nothing.
    if (const auto muscle = std::exchange(_bns, {})) muscle->of();
}

}  // namespace kb

/*
 * Combines a joint drag with a camera that glides and springs. Each frame first reads the touches,
 * which may grip, pan or pinch, then drops or assists the held body, and last draws the camera
 * back into its bounds. Panning moves the rig while the springing moves the camera within it, and
 * both feed one velocity. Enabling records the camera's place in the rig and disabling restores
 * it.
 */
#include "controls/drag/smooth_drag.h"

#include "bodies/shared/world_holders.h"
#include "controls/camera/camera_rig.h"
#include "controls/drag/touch_controller.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"
#include "platform/ui/ui.h"

namespace kb {

void DragTarget::describe(Type<DragTarget>& type) {
    using T = DragTarget;
    type.base<DragController>().field("angel", &T::angel).field("cameraMoveSpeed", &T::cameraMoveSpeed);
    type.field("zoomSpeed", &T::zoomSpeed).field("minZoom", &T::minZoom).field("maxZoom", &T::maxZoom);
    type.field("cameraMinBounds", &T::cameraMinBounds).field("cameraMaxBounds", &T::cameraMaxBounds);
    type.field("smoothTime", &T::smoothTime);
}

void DragTarget::onEnable() {
    camera_ = &camera().object();
    cameraRest_ = camera_->localPosition();
    cameraVelocity = {};
}

void DragTarget::onDisable() {
    letGo(m_TargetJoint);
    previousTouchPosition.reset();
    if (camera_) camera_->setLocalPosition(cameraRest_);
}

void DragTarget::onFrame() {
    const auto touches = input().touches();
    if (touches.empty() || touches.front().over()) {
        letGo(m_TargetJoint);
        previousTouchPosition.reset();
    } else if (touches.size() == 1 && !engine().ui().isOver(touches.front().finger)) {
        followFinger(touches.front());
    } else if (touches.size() == 2) {
        pinch(touches[0], touches[1]);
    }

    const auto adState = get<Selicttargit>()->_ad;
    // Overrides the touch handling above, even a grip made in this same frame.
    if (adState->ads) letGo(m_TargetJoint);
    if (m_TargetJoint) assist(*m_TargetJoint->get<Body>(), camera().pointer(), angel, adState);
    // Within the bounds the goal is the camera's own position, so only leftover velocity moves it.
    glide(*camera_, glm::clamp(camera_->position(), cameraMinBounds, cameraMaxBounds));
}

void DragTarget::followFinger(const Touch& touch) {
    constexpr float pickRadius = 0.4F;
    const Vec2 point = camera().toWorld(touch.position);
    if (touch.began()) {
        m_TargetJoint = grip(pick(point, pickRadius), point);
        // Set only when nothing was picked, which is what marks the touch as a pan.
        if (!m_TargetJoint) previousTouchPosition = point;
    } else if (touch.moved() && m_TargetJoint) {
        m_TargetJoint->setTarget(point);
        aim(*m_TargetJoint->get<Body>(), point);
    } else if (touch.moved() && previousTouchPosition) {
        Object& rig = *camera_->parent();
        glide(rig, rig.position() + (*previousTouchPosition - point) * cameraMoveSpeed);
        previousTouchPosition = point;
    }
}

void DragTarget::pinch(const Touch& first, const Touch& second) {
    const float spread = distance(first.position, second.position);
    // Stored even when a finger has just landed, so the next frame compares with a real distance.
    const float growth = spread - std::exchange(previousPinchDistance, spread);
    if (!first.began() && !second.began()) zoomWithin(camera(), growth * zoomSpeed * clock().delta, minZoom, maxZoom);
}

// One frame of a critically damped spring, solved exactly.
void DragTarget::glide(Object& object, Vec2 goal) {
    // The floor keeps a smoothTime of 0 from dividing by zero. With 0.2 and a frame of 0.1 s, rate
    // is 10 and decay 0.368; at rest with a gap of 1, drift is 1 and the remaining gap 2 * 0.368 =
    // 0.736.
    const float rate = 2 / std::max(smoothTime, 1e-4F), dt = clock().delta, decay = std::exp(-rate * dt);
    const Vec2 gap = object.position() - goal, drift = (cameraVelocity + gap * rate) * dt;
    cameraVelocity = (cameraVelocity - drift * rate) * decay;
    object.setPosition(goal + (gap + drift) * decay);
}

}  // namespace kb

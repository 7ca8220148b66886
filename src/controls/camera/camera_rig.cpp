/*
 * Does the camera arithmetic that several controllers share, without any state: shifts and sizes
 * are clamped to bounds that the caller passes in.
 */
#include "controls/camera/camera_rig.h"

#include "platform/graphics/camera.h"
#include "platform/input/input.h"

namespace kb {

Bounds boundsOf(const std::vector<Vec2>& corners) {
    if (corners.size() < 2) throwMissing("both corners of the camera's bounds");
    // The lowest corner must come first, as the clamps rely on it.
    return {corners[0], corners[1]};
}

void shiftWithin(Object& object, Vec2 shift, const Bounds& bounds) {
    object.setPosition(glm::clamp(object.position() + shift, bounds.min, bounds.max));
}

void panRig(const Camera& camera, Vec2 shift, const Bounds& bounds) {
    Object& rig = *camera.object().parent();
    Pose pose = rig.localPose();
    pose.position = Vec3(glm::clamp(rig.localPosition() + shift, bounds.min, bounds.max), 0);
    rig.setLocalPose(pose);
}

void zoomWithin(Camera& camera, float increment, float smallest, float largest) {
    camera.size = glm::clamp(camera.size - increment, smallest, largest);
}

std::optional<float> pinchOf(std::span<const Touch> touches) {
    constexpr float zoomPerPixel = 0.01F;
    if (touches.size() != 2) return std::nullopt;
    const Vec2 spread = touches[0].position - touches[1].position;
    // Undoes this frame's movement. Fingers at x 100 and 300 that moved by -10 and 10 were 180
    // apart and are now 200, giving 20 * 0.01 = 0.2.
    const Vec2 before = spread - (touches[0].delta - touches[1].delta);
    return (length(spread) - length(before)) * zoomPerPixel;
}

}  // namespace kb

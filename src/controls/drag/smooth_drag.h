#pragma once

#include <optional>

#include "controls/drag/drag_controller.h"

namespace kb {

struct Touch;

/// A hand whose pan glides, and whose camera springs back into its bounds. It needs a `Selicttargit`, which may be
/// disabled, on its object.
class DragTarget final : public DragController {
public:
    Ref<Object> angel;             ///< The rotation handle, whose angle a held item keeps.
    float cameraMoveSpeed = 0.1F;  ///< How far the pan aims for each unit that the finger moves.
    float zoomSpeed = 0.5F;        ///< Units of size for each pixel of pinch and second of frame time.
    float minZoom = 2, maxZoom = 10;
    Vec2 cameraMinBounds{-10}, cameraMaxBounds{10};  ///< Of the camera itself, in the world.
    float smoothTime = 0.2F;                         ///< Seconds that the gliding lags.

    static void describe(Type<DragTarget>& type);

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    void followFinger(const Touch& touch);
    void pinch(const Touch& first, const Touch& second);
    void glide(Object& object, Vec2 goal);

    Ref<TargetJoint> m_TargetJoint;
    std::optional<Vec2> previousTouchPosition;  ///< While panning; in the world.
    float previousPinchDistance = 0;            ///< Pixels.
    Vec2 cameraVelocity{0};                     ///< Shared by the pan and the springing back.
    Ref<Object> camera_;
    Vec2 cameraRest_{0};  ///< Where it sat in its rig, and returns to for the other controllers.
};

}  // namespace kb

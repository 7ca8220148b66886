#pragma once

#include "controls/drag/drag_controller.h"

namespace kb {

class BONANIM;

/// A hand without a joint: it moves the held body itself onto the finger. It also pans and zooms.
class MouseJoint2D final : public DragController {
public:
    LayerMask m_CAMLayers;                     ///< A touch that begins on these does not pan.
    float zoomOutMin = 0.4F, zoomOutMax = 25;  ///< Bounds of the camera's size.
    std::vector<Vec2> camBounds;               ///< Lowest and highest position of the camera's rig.
    Ref<Object> _angel;                        ///< The rotation handle, which takes the angle of what is picked up.

    static void describe(Type<MouseJoint2D>& type);

    /// One frame of dragging, panning and pinching.
    void HandleTouch();
    void ZoomCamera(float increment);

private:
    void onEnable() override;
    void onDisable() override { release(); }
    void onFrame() override { HandleTouch(); }

    void press(Vec2 point);
    void hold(Vec2 point);
    void release();

    Ref<Body> held_;
    Ref<BONANIM> _bns;   ///< Its muscle, slack while it is held.
    Vec2 startTouch{0};  ///< The world point that a pan keeps under the finger.
    bool mayPan_ = false;
};

}  // namespace kb

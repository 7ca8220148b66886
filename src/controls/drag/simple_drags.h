#pragma once

#include "controls/drag/drag_controller.h"

namespace kb {

/// Drags with the primary pointer, and leaves the camera alone.
class DragTargetofic final : public DragController {
public:
    static void describe(Type<DragTargetofic>& type);

    /// Slows time to a fifth, and shortens the physics step to match for as long as this controller is on.
    void l();

private:
    void onDisable() override;
    void onFrame() override;

    Ref<TargetJoint> m_TargetJoint;
};

/// Drags, pans and zooms, but only while time runs and something calls `SEICT` in every frame.
class touchCam final : public DragController {
public:
    float zoomoutmin = 0, zoomoutmax = 0;           ///< Bounds of the camera's size.
    std::vector<Vec2> camp{{-17, -22}, {221, 93}};  ///< Lowest and highest position of the camera's rig.

    static void describe(Type<touchCam>& type);

    void SEICT();

private:
    void onDisable() override { letGo(m_TargetJoint); }

    Ref<TargetJoint> m_TargetJoint;
    bool coni = false;   ///< This touch picked a body, so it does not pan.
    Vec2 starttouch{0};  ///< The world point that a pan keeps under the finger.
};

/// Holds one body with each of two fingers, if something calls `targit` in every frame. While both are down, only the
/// second one moves its body.
class touchj final : public DragController {
public:
    static void describe(Type<touchj>& type);

    void targit();

private:
    void onDisable() override;

    Ref<TargetJoint> m_TargetJoint, m_TargetJoint2;  ///< Of fingers 0 and 1.
};

}  // namespace kb

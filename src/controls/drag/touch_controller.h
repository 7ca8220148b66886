#pragma once

#include <optional>

#include "controls/drag/drag_controller.h"

namespace kb {

class Aline;
class BONANIM;
class Joystick;
class RagdollManag;
struct Touch;

/// The player's hand: one finger drags a body or, from empty space, pans the camera; two fingers zoom.
class Selicttargit final : public DragController {
public:
    float _SizeofselectO = 0.4F;               ///< Pick radius, in units.
    LayerMask m_CAMLayers;                     ///< A touch that begins on these does not pan.
    float zoomoutmin = 0.4F, zoomoutmax = 25;  ///< Bounds of the camera's size.
    std::vector<Vec2> camp;                    ///< Lowest and highest position of the camera's rig.
    Ref<Object> _angel;                        ///< The rotation handle, whose angle a held item keeps.
    Ref<ADMOBMANAGER> _ad;
    Ref<Joystick> _fix;  ///< For `CMmangers`, as is `sp`.
    float sp = 0;        ///< Units a step that the joystick pans at full tilt.
    bool drag = false;   ///< Buttons may set it with `drg` and `up`, to no effect.

    static void describe(Type<Selicttargit>& type);

    /// One frame of dragging, panning and pinching.
    void m_toush();
    void zom(float increment);
    void drg() { drag = true; }
    void up() { drag = false; }

private:
    void onEnable() override;
    void onDisable() override { release(); }
    void onFrame() override;

    void followFinger(const Touch& touch, bool alone);
    void press(Vec2 point);
    void hold(Vec2 point);
    void release();

    Ref<TargetJoint> m_TargetJoint;  ///< On the held body.
    Ref<BONANIM> _bns;               ///< Its muscle, slack while it is held.
    Ref<Aline> heldAlien_;
    Ref<RagdollManag> rg;            ///< The ragdoll that it is a part of.
    std::optional<Vec2> starttouch;  ///< While panning, the world point that stays under the finger.
};

}  // namespace kb

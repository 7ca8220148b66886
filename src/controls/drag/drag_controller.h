#pragma once

#include "platform/scene/component.h"

namespace kb {

class ADMOBMANAGER;
class Body;
class TargetJoint;

/// What the controllers that drag bodies share. Their panning and zooming is in `controls/camera/camera_rig.h`.
class DragController : public Component {
public:
    LayerMask m_DragLayers;  ///< What a finger can drag.
    float m_Damping = 1;     ///< Damping ratio of the finger's joint.
    float m_Frequency = 5;   ///< Its frequency, in Hz.
    float maxForce = 3000;   ///< The most it pulls.

    static void describe(Type<DragController>& type);

    /// The angle that turns an object's up axis from the second point toward the first, in degrees.
    float lookat(Vec2 targit, Vec2 tra) const { return angleOf(targit - tra) - 90; }

protected:
    /// The body of the nearest draggable collider within the radius, which may be 0.
    Ref<Body> pick(Vec2 point, float radius) const;
    /// Adds a joint that holds the body at that world point. No body gives no joint.
    Ref<TargetJoint> grip(const Ref<Body>& body, Vec2 point) const;
    /// Removes the joint, if there is one, and forgets it.
    static void letGo(Ref<TargetJoint>& joint);

    /// Hands the finger's point to the body's inverse kinematics, if it has any.
    static void aim(const Body& body, Vec2 point);
    /// Frozen, or stopped with the clock: physics will not move it.
    bool immovable(const Body& body) const;
    /// Does what the joint cannot: turns a body that asks for it to the handle's angle, and carries an immovable one
    /// straight to the point.
    void assist(Body& body, Vec2 point, const Ref<Object>& handle, const Ref<ADMOBMANAGER>& adState) const;
};

}  // namespace kb

#pragma once

#include "world/ropes/ropes.h"

namespace kb {

class Body;
class DistanceJoint;
class FixedJoint;
class LineRenderer;

/// A tether gun: it ties its body to the first thing ahead of it, or to the air at the end of its reach.
class LaserJointConnector : public StrungRope {
public:
    float maxDistance = 10;  ///< Its reach.
    LayerMask hitLayers;
    Ref<Object> parentObject;    ///< It shoots through this and all below it. Optional.
    bool useRope = true;         ///< Draws the rope.
    Ref<Object> ropeStartPoint;  ///< Its own object when none.
    Ref<LineRenderer> lineRenderer;
    Ref<Object> hook;                       ///< Shown at the rope's far end. Optional.
    float segmentsPerMeter = 10;            ///< Points to a unit of rope.
    int minSegments = 5, maxSegments = 50;  ///< Bounds of the number of points.

    static void describe(Type<LaserJointConnector>& type);

    void ToggleConnection();
    bool IsConnected() const { return static_cast<bool>(joint); }
    void RemoveJoint();

private:
    void onStart() override;
    void onFrame() override;
    void onJointBreak(Joint& broken) override;

    void FireLaser();
    /// Without a body the point is fixed in the world.
    void ConnectToPoint(Vec2 point, const Ref<Body>& body);
    int CalculateSegmentCount(float span) const;
    void InitializeRope(Vec2 end, float span);
    void showRope(bool shown);
    Vec2 ropeStart() const;
    Vec2 ropeEnd() const;

    Ref<DistanceJoint> joint;
    Ref<FixedJoint> fix;  ///< The weld that holds the gun, if it was made with one.
    bool isConnectedToStatic = false;
    int segmentCount = 0;
};

}  // namespace kb

#pragma once

#include "platform/scene/component.h"
#include "world/ropes/verlet_rope.h"

namespace kb {

/// A rope that is held at both ends and moved every frame.
class StrungRope : public Component {
public:
    int simulationSteps = 5;  ///< Passes a frame.
    float gravity = -9.81F;   ///< Upward, units a second squared.
    float damping = 0.98F;    ///< Share of its motion that a point keeps from frame to frame.

    static void describe(Type<StrungRope>& type);

protected:
    void simulate(Vec2 start, Vec2 end);

    VerletRope rope_;
};

/// Draws a slack rope between two objects.
class RopeSimulator : public StrungRope {
public:
    Ref<Object> startPoint, endPoint;
    int segmentCount = 35;       ///< Number of points.
    float segmentLength = 0.1F;  ///< Units between them.

    static void describe(Type<RopeSimulator>& type);

private:
    void onStart() override;
    void onFrame() override;
};

/// A rope that starts out hanging straight down and is moved every physics step.
class HangingRope : public Component {
public:
    int segmentLength = 35;    ///< Number of points.
    float ropeSegLen = 0.25F;  ///< Units between them.
    float lineWidth = 0.1F;

    static void describe(Type<HangingRope>& type);

protected:
    void hangFrom(Vec2 start);
    /// Each point sinks by `weight` times the step.
    void simulate(float weight, Vec2 start, const std::optional<Vec2>& end = {});

private:
    void onFrame() override;

    VerletRope rope_;
};

/// Draws a rope that hangs from the pointer.
class Rope : public HangingRope {
    void onStart() override;
    void onStep() override;
};

/// Draws a rope that sags between two objects.
class RopeBridge : public HangingRope {
public:
    Ref<Object> StartPoint, EndPoint;

    static void describe(Type<RopeBridge>& type);

private:
    void onStart() override;
    void onStep() override;
};

}  // namespace kb

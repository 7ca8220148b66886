/*
 * Simulates ropes as rows of points and hands these to a line renderer. Ropes strung at both ends
 * are moved and drawn in the same frame. Hanging ropes are moved in the physics step and drawn in
 * the frame, from the points that the last step left. In both, the points first coast freely and
 * are then pulled back to the ends and their spacing.
 */
#include "world/ropes/ropes.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/type.h"

namespace kb {

void StrungRope::describe(Type<StrungRope>& type) {
    type.field("simulationSteps", &StrungRope::simulationSteps, 0, 1000);
    type.field("gravity", &StrungRope::gravity).field("damping", &StrungRope::damping);
}

void StrungRope::simulate(Vec2 start, Vec2 end) {
    // Gravity enters as a displacement, hence the squared time: -9.81 over a frame of 0.02 seconds
    // moves a point by about -0.0039 units.
    rope_.coast(damping, gravity * clock().delta * clock().delta);
    rope_.tighten(start, end, simulationSteps);
}

void RopeSimulator::describe(Type<RopeSimulator>& type) {
    using T = RopeSimulator;
    type.base<StrungRope>().field("startPoint", &T::startPoint).field("endPoint", &T::endPoint);
    type.field("segmentCount", &T::segmentCount, 0, 1000).field("segmentLength", &T::segmentLength);
}

void RopeSimulator::onStart() {
    // Both ends must be set by now, as only later frames check them.
    rope_.lay(startPoint->position(), endPoint->position() - startPoint->position(), segmentCount, segmentLength);
}

void RopeSimulator::onFrame() {
    const auto line = get<LineRenderer>();
    // Cleared before the check, so the rope vanishes once an end is lost.
    line->points.clear();
    if (!startPoint || !endPoint) return;
    simulate(startPoint->drawnPosition(), endPoint->drawnPosition());
    line->points = rope_.points();
}

void HangingRope::describe(Type<HangingRope>& type) {
    type.field("segmentLength", &HangingRope::segmentLength, 0, 1000).field("ropeSegLen", &HangingRope::ropeSegLen);
    type.field("lineWidth", &HangingRope::lineWidth);
}

void HangingRope::hangFrom(Vec2 start) {
    rope_.lay(start, {0, -1}, segmentLength, ropeSegLen);
}

void HangingRope::simulate(float weight, Vec2 start, const std::optional<Vec2>& end) {
    constexpr int passes = 50;
    // A factor of 1 keeps all the motion. At weight 1.5 and a step of 0.02 seconds a point sinks
    // 0.03 units.
    rope_.coast(1, -weight * clock().step);
    // Without an `end` the tail swings free, as in `Rope`.
    rope_.dangle(start, end, passes);
}

void HangingRope::onFrame() {
    const auto line = get<LineRenderer>();
    line->startWidth = line->endWidth = lineWidth;
    line->points = rope_.points();
}

void Rope::onStart() {
    hangFrom(camera().pointer());
}

void Rope::onStep() {
    simulate(1.5F, camera().pointer());
}

void RopeBridge::describe(Type<RopeBridge>& type) {
    type.base<HangingRope>().field("StartPoint", &RopeBridge::StartPoint).field("EndPoint", &RopeBridge::EndPoint);
}

void RopeBridge::onStart() {
    hangFrom(StartPoint->position());
}

void RopeBridge::onStep() {
    // With an end lost the rope stops moving, but `onFrame` goes on drawing its last shape.
    if (StartPoint && EndPoint) simulate(1, StartPoint->position(), EndPoint->position());
}

}  // namespace kb

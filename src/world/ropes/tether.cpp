/*
 * Tethers its object to whatever lies ahead, with a distance joint for the physics and a simulated
 * rope for the eye. `ToggleConnection` either removes the joint or casts a line, connects to the
 * point found and lays the rope. Each frame then drops a joint whose body is gone, moves the rope
 * between the current ends and places the hook. The rope only follows the joint and has no effect
 * on it.
 */
#include "world/ropes/tether.h"

#include "platform/graphics/renderer.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace kb {

void LaserJointConnector::describe(Type<LaserJointConnector>& type) {
    using T = LaserJointConnector;
    type.base<StrungRope>().field("maxDistance", &T::maxDistance).field("hitLayers", &T::hitLayers);
    type.field("parentObject", &T::parentObject).field("useRope", &T::useRope);
    type.field("ropeStartPoint", &T::ropeStartPoint).field("lineRenderer", &T::lineRenderer).field("hook", &T::hook);
    type.field("segmentsPerMeter", &T::segmentsPerMeter);
    type.field("minSegments", &T::minSegments, 0, 1000).field("maxSegments", &T::maxSegments, 0, 1000);
    type.method("ToggleConnection", &T::ToggleConnection).method("IsConnected", &T::IsConnected);
    type.method("RemoveJoint", &T::RemoveJoint);
}

void LaserJointConnector::ToggleConnection() {
    IsConnected() ? RemoveJoint() : FireLaser();
}

void LaserJointConnector::RemoveJoint() {
    if (!joint) return;
    // The field is emptied before the joint is removed, so a nested call would find none and
    // return.
    std::exchange(joint, {})->remove();
    showRope(false);
}

void LaserJointConnector::onStart() {
    fix = get<FixedJoint>();
    // A connection made before the start keeps its rope.
    if (!joint) showRope(false);
}

void LaserJointConnector::onFrame() {
    // A static connection never has a body, so the flag tells it from one whose body is lost. This
    // must come before `ropeEnd`, which uses the body.
    if (joint && !isConnectedToStatic && !joint->connectedBody()) RemoveJoint();
    if (!joint || !useRope || !lineRenderer) return;

    const Vec2 start = ropeStart(), end = ropeEnd();
    // The rope is laid afresh only when the rounded count changes: at 2 segments a unit, a span
    // growing from 3.2 to 3.3 goes from 6 to 7.
    if (const float span = distance(start, end); CalculateSegmentCount(span) != segmentCount) InitializeRope(end, span);
    simulate(start, end);
    lineRenderer->points = rope_.points();
    if (!hook) return;
    hook->setPosition(end);
    hook->setAngle(angleOf(object().pose().scale.x < 0 ? start - end : end - start));
}

void LaserJointConnector::onJointBreak(Joint& broken) {
    constexpr float lingering = 2;
    // The tether goes whichever joint broke, but only the loss of `fix` dooms the object.
    RemoveJoint();
    if (fix && &broken == &*fix) object().destroy(lingering);
}

void LaserJointConnector::FireLaser() {
    // Taken through the object's transform, so mirroring turns the direction round, and made a
    // unit vector, so scale does not alter the reach.
    const Vec2 ahead = unit(object().toWorld({1, 0}) - position());
    const Vec2 reach = position() + ahead * maxDistance;
    const auto hits = physics().lineCastAll(position(), reach, hitLayers);
    // With nothing in the way it anchors in mid-air at full reach.
    if (hits.empty()) return ConnectToPoint(reach, {});
    for (const RayHit& hit : hits) {
        // Hits on its own assembly are passed over; if there are no others, nothing is connected.
        if (!hit.object().isWithin(parentObject)) return ConnectToPoint(hit.point, hit.collider->body());
    }
}

void LaserJointConnector::ConnectToPoint(Vec2 point, const Ref<Body>& body) {
    const float span = distance(position(), point);
    // A collider without a body counts as static too.
    isConnectedToStatic = !body;
    joint = object().add<DistanceJoint>();
    joint->setConnectedBody(body);
    // On a body the anchor is local, so it travels with it; otherwise it is a fixed point of the
    // world.
    joint->setConnectedAnchor(body ? body->object().toLocal(point) : point);
    joint->setDistance(span);
    // The span at firing is an upper limit: the ends may come closer but not move further apart.
    joint->setMaxDistanceOnly(true);
    joint->setCollide(true);
    // Laid before it is shown, because `showRope` copies the points.
    InitializeRope(point, span);
    showRope(true);
}

int LaserJointConnector::CalculateSegmentCount(float span) const {
    const auto count = static_cast<int>(std::lrint(segmentsPerMeter * span));  // Halves go to the even neighbour.
    // With limits of 5 and 50, a count of 3 gives 5 and 70 gives 50.
    return count < minSegments ? minSegments : std::min(count, maxSegments);
}

void LaserJointConnector::InitializeRope(Vec2 end, float span) {
    segmentCount = CalculateSegmentCount(span);
    // The count can be 0 when `minSegments` is 0 and the span is short, hence the divisor of at
    // least 1.
    rope_.lay(ropeStart(), end - ropeStart(), segmentCount, span / static_cast<float>(std::max(segmentCount, 1)));
}

void LaserJointConnector::showRope(bool shown) {
    if (!useRope || !lineRenderer) return;
    lineRenderer->points = shown ? rope_.points() : std::vector<Vec2>();
    lineRenderer->setEnabled(shown);
    if (hook) hook->setActive(shown);
}

Vec2 LaserJointConnector::ropeStart() const {
    return (ropeStartPoint ? *ropeStartPoint : object()).drawnPosition();
}

Vec2 LaserJointConnector::ropeEnd() const {
    // Needs a joint and, unless static, its body; `onFrame` checks both first.
    const Vec2 anchor = joint->connectedAnchor();
    return isConnectedToStatic ? anchor : Vec2(joint->connectedBody()->object().drawnPose().toWorld(Vec3(anchor, 0)));
}

}  // namespace kb

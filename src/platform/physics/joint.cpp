/*
 * Turns the settings of joints into writes to one JointState that each Joint holds in place, the
 * same type whatever the kind; derived constructors only choose a kind or starting values. Setters
 * of plain values compare first, so giving a value again changes nothing. What is joined, its
 * anchors and its axis lead to remake(), while motors, limits, springs, lengths and targets lead
 * to invalidate(). Attaching hands the state the simulation, and detaching ends that. Loading and
 * copying reach the same setters through the property tables, whose order therefore matters.
 */
#include "platform/physics/joint.h"

#include "platform/physics/physics.h"
#include "platform/physics/solver/joint_state.h"
#include "platform/scene/type.h"

namespace kb {

constexpr float stiffest = 1e6F;  // For frequencies and damping ratios.

void JointRest::describe(Type<JointRest>& type) {
    type.field("anchor", &JointRest::anchor).field("distance", &JointRest::distance).field("angle", &JointRest::angle);
    type.field("ownMirrored", &JointRest::ownMirrored).field("otherMirrored", &JointRest::otherMirrored);
}

// The state gets a reference to a joint still under construction. The derived constructors run
// after this, so the kind is not chosen yet.
Joint::Joint() : state_(*this) {}
// Defaulted here because the header only declares JointState, and destroying the state needs its
// full type.
Joint::~Joint() = default;

// A copy gets the fields in this order, so `severed` and `rest` come after those that reset them.
void Joint::describe(Type<Joint>& type) {
    // For instance, setConnectedBody() clears the whole rest and setAnchor() its anchor and
    // distance, so a rest given earlier would be lost. The connected anchor goes through
    // givenAnchor(), so one that was never set stays unset in the copy instead of being fixed at
    // the computed point.
    type.property("connectedBody", &Joint::connectedBody, &Joint::setConnectedBody)
        .property("anchor", &Joint::anchor, &Joint::setAnchor)
        .property("connectedAnchor", &Joint::givenAnchor, &Joint::giveAnchor)
        .property("collide", &Joint::collide, &Joint::setCollide)
        .property("breakForce", &Joint::breakForce, &Joint::setBreakForce)
        .property("severed", &Joint::severed, &Joint::setSevered)
        .property("rest", &Joint::restToCopy, &Joint::setRest)
        .property("force", &Joint::force);
}

void Joint::onAttach() {
    state().attach(physics().simulation());
}
void Joint::onDetach() {
    state().detach();
}

// Only a hint to the processor: it reads no value and changes none, so a needless call does no
// more than cost a little time.
void Joint::fetchConnected() const {
    __builtin_prefetch(&state_->connected);
}

const Ref<Body>& Joint::connectedBody() const {
    return state().connected;
}
void Joint::setConnectedBody(const Ref<Body>& body) {
    // A severed joint also reads as having no connected body. Without the second test, giving it
    // an empty body would look like no change, and it could not be tied to the world again.
    if (body == state().connected && !severed()) return;
    state().connected = body;
    // Remembers that there was a body, since `connected` alone reads empty both for the world and
    // for a body that is gone.
    state().hasConnected = static_cast<bool>(body);
    state().authored = !object().active();
    // The rest was found against the former body and means nothing for the new one. This also does
    // the remake, so it comes after the other writes.
    setRest({});
}

Vec2 Joint::anchor() const {
    return state().anchor;
}
void Joint::setAnchor(Vec2 local) {
    if (!change(state().anchor, local)) return;
    // Both depend on where the anchor is. The rest angle and the mirror flags do not, and are
    // kept.
    state().rest.anchor.reset();
    state().rest.distance.reset();
    state().remake();
}

Vec2 Joint::connectedAnchor() const {
    return state().otherAnchor();
}
Vec2 Joint::connectedWorldAnchor() const {
    return state().otherWorldAnchor();
}
void Joint::setConnectedAnchor(Vec2 local) {
    giveAnchor(local);
}

std::optional<Vec2> Joint::givenAnchor() const {
    return state().givenAnchor;
}
// An empty value returns to the point found when the joint is made; a point out of reach is
// ignored and the former one stays.
void Joint::giveAnchor(std::optional<Vec2> local) {
    if (local == state().givenAnchor || (local && !inReach(*local))) return;
    state().givenAnchor = local;
    state().rest.anchor.reset();
    // With a handle the rest distance outlives a move of the connected anchor; without one it goes
    // too. setAnchor() drops it in both cases.
    if (!state().handle) state().rest.distance.reset();
    state().remake();
}

bool Joint::severed() const {
    return state().severed();
}
// False is ignored, so this cannot mend a joint; setConnectedBody() does that.
void Joint::setSevered(bool severed) {
    if (!severed) return;
    setConnectedBody({});
    // Must follow the call above, which has just set this to false for the empty body. The state
    // then differs from what that call remade, hence the second remake.
    state().hasConnected = true;
    state().remake();
}

// A copy that is tied to the same thing as its original is somewhere else, and finds a rest of its own.
JointRest Joint::restToCopy() const {
    return state().connected && state().connected->twin() ? state().rest : JointRest();
}

// Remakes without comparing, which setConnectedBody() relies on.
void Joint::setRest(JointRest rest) {
    state().rest = std::move(rest);
    state().remake();
}

bool Joint::collide() const {
    return state().collide;
}
void Joint::setCollide(bool collide) {
    if (change(state().collide, collide)) state().remake();
}

float Joint::breakForce() const {
    return state().breakForce;
}
void Joint::setBreakForce(float force) {
    // Merely stored, with no remake or invalidate. The upper bound is infinity, not `strongest`,
    // because an infinite force stands for a joint that does not break.
    change(state().breakForce, force, 0, infinity);
}

float Joint::force() const {
    return state().force();
}

void MotorJoint::describe(Type<MotorJoint>& type) {
    type.base<Joint>()
        .property("useMotor", &MotorJoint::useMotor, &MotorJoint::setUseMotor)
        .property("motorSpeed", &MotorJoint::motorSpeed, &MotorJoint::setMotorSpeed)
        .property("motorForce", &MotorJoint::motorForce, &MotorJoint::setMotorForce);
}

bool MotorJoint::useMotor() const {
    return state().useMotor;
}
void MotorJoint::setUseMotor(bool on) {
    if (change(state().useMotor, on)) state().invalidate();
}

float MotorJoint::motorSpeed() const {
    return state().motorSpeed;
}
void MotorJoint::setMotorSpeed(float speed) {
    // The range is symmetric because the sign gives the direction; the motor's force is a
    // magnitude and starts at 0.
    if (change(state().motorSpeed, speed, -farthest, farthest)) state().invalidate();
}

float MotorJoint::motorForce() const {
    return state().motorForce;
}
void MotorJoint::setMotorForce(float force) {
    if (change(state().motorForce, force, 0, strongest)) state().invalidate();
}

void LimitedJoint::describe(Type<LimitedJoint>& type) {
    // `useLimits` has to follow `limits`, whose setter switches the limits on. A copy of a joint
    // with limits of -10 to 30 that are switched off first gets them on, then off again by its own
    // field.
    type.base<MotorJoint>()
        .property("limits", &LimitedJoint::range, &LimitedJoint::limitTo)
        .property("useLimits", &LimitedJoint::useLimits, &LimitedJoint::setUseLimits)
        .property("travel", &LimitedJoint::travel);
}

bool LimitedJoint::useLimits() const {
    return state().useLimits;
}
void LimitedJoint::setUseLimits(bool on) {
    if (change(state().useLimits, on)) state().invalidate();
}

Limits LimitedJoint::limits() const {
    return state().limits;
}
// The ends are compared and bounded separately, and not swapped: a lower of 30 with an upper of
// -10 is stored and read back that way round.
void LimitedJoint::setLimits(Limits limits) {
    if (change(state().limits.lower, limits.lower, -farthest, farthest)) state().invalidate();
    if (change(state().limits.upper, limits.upper, -farthest, farthest)) state().invalidate();
}

Vec2 LimitedJoint::range() const {
    return {limits().lower, limits().upper};
}
// Carries the lower limit in x and the upper in y, as range() does.
void LimitedJoint::limitTo(Vec2 range) {
    setLimits({range.x, range.y});
    setUseLimits(true);
}

float LimitedJoint::travel() const {
    return state().travel();
}

HingeJoint::HingeJoint() {
    state().kind = JointKind::Hinge;
}

void HingeJoint::describe(Type<HingeJoint>& type) {
    type.base<LimitedJoint>().property("mirrorLimits", &HingeJoint::mirrorLimits, &HingeJoint::setMirrorLimits);
}

bool HingeJoint::mirrorLimits() const {
    return state().mirrorLimits;
}
void HingeJoint::setMirrorLimits(bool on) {
    if (change(state().mirrorLimits, on)) state().invalidate();
}

SliderJoint::SliderJoint() {
    state().kind = JointKind::Slider;
}

void SliderJoint::describe(Type<SliderJoint>& type) {
    type.base<LimitedJoint>().property("angle", &SliderJoint::angle, &SliderJoint::setAngle);
}

float SliderJoint::angle() const {
    return state().axisAngle;
}
void SliderJoint::setAngle(float degrees) {
    // The angle is bounded but not wrapped to one turn.
    if (change(state().axisAngle, degrees, -farthest, farthest)) state().remake();
}

WheelJoint::WheelJoint() {
    state().kind = JointKind::Wheel;
    // Written straight to the state: a joint under construction is not attached yet, so there is
    // nothing to remake or invalidate. At 90 degrees the axis is the object's local y axis.
    state().axisAngle = 90;
    state().frequency = 2;
    state().dampingRatio = 0.7F;
}

void WheelJoint::describe(Type<WheelJoint>& type) {
    type.base<MotorJoint>()
        .property("angle", &WheelJoint::angle, &WheelJoint::setAngle)
        .property("frequency", &WheelJoint::frequency, &WheelJoint::setFrequency)
        .property("dampingRatio", &WheelJoint::dampingRatio, &WheelJoint::setDampingRatio);
}

float WheelJoint::angle() const {
    return state().axisAngle;
}
void WheelJoint::setAngle(float degrees) {
    if (change(state().axisAngle, degrees, -farthest, farthest)) state().remake();
}

float WheelJoint::frequency() const {
    return state().frequency;
}
void WheelJoint::setFrequency(float hertz) {
    if (change(state().frequency, hertz, 0, stiffest)) state().invalidate();
}

float WheelJoint::dampingRatio() const {
    return state().dampingRatio;
}
void WheelJoint::setDampingRatio(float ratio) {
    if (change(state().dampingRatio, ratio, 0, stiffest)) state().invalidate();
}

void SoftJoint::describe(Type<SoftJoint>& type) {
    type.base<Joint>()
        .property("frequency", &SoftJoint::frequency, &SoftJoint::setFrequency)
        .property("dampingRatio", &SoftJoint::dampingRatio, &SoftJoint::setDampingRatio);
}

float SoftJoint::frequency() const {
    return state().frequency;
}
void SoftJoint::setFrequency(float hertz) {
    if (change(state().frequency, hertz, 0, stiffest)) state().invalidate();
}

float SoftJoint::dampingRatio() const {
    return state().dampingRatio;
}
void SoftJoint::setDampingRatio(float ratio) {
    if (change(state().dampingRatio, ratio, 0, stiffest)) state().invalidate();
}

FixedJoint::FixedJoint() {
    state().kind = JointKind::Fixed;
}

DistanceJoint::DistanceJoint() {
    state().kind = JointKind::Distance;
}

void DistanceJoint::describe(Type<DistanceJoint>& type) {
    // Uses the given distance, not distance(), so that a joint left to find its own length passes
    // on that freedom and not a number.
    type.base<SoftJoint>()
        .property("distance", &DistanceJoint::givenDistance, &DistanceJoint::giveDistance)
        .property("maxDistanceOnly", &DistanceJoint::maxDistanceOnly, &DistanceJoint::setMaxDistanceOnly);
}

float DistanceJoint::distance() const {
    return state().restLength();
}
void DistanceJoint::setDistance(float distance) {
    giveDistance(distance);
}

std::optional<float> DistanceJoint::givenDistance() const {
    return state().givenDistance;
}
void DistanceJoint::giveDistance(std::optional<float> distance) {
    // NaN equals nothing and so gets past the comparison, but isfinite() turns it away, as it does
    // infinity. An empty value passes and gives the length back to the rest.
    if (distance == state().givenDistance || (distance && !std::isfinite(*distance))) return;
    state().givenDistance = distance;
    state().invalidate();
}

bool DistanceJoint::maxDistanceOnly() const {
    return state().slack;
}
void DistanceJoint::setMaxDistanceOnly(bool slack) {
    if (change(state().slack, slack)) state().invalidate();
}

// The base constructor has already set the kind to Distance, and it stays so; only the starting
// spring values differ.
SpringJoint::SpringJoint() {
    state().frequency = 1;
    state().dampingRatio = 0.1F;
}

FrictionJoint::FrictionJoint() {
    state().kind = JointKind::Friction;
}

void FrictionJoint::describe(Type<FrictionJoint>& type) {
    type.base<Joint>()
        .property("maxForce", &FrictionJoint::maxForce, &FrictionJoint::setMaxForce)
        .property("maxTorque", &FrictionJoint::maxTorque, &FrictionJoint::setMaxTorque);
}

float FrictionJoint::maxForce() const {
    return state().maxForce;
}
void FrictionJoint::setMaxForce(float force) {
    // The same field of the state that TargetJoint uses for its own greatest force.
    if (change(state().maxForce, force, 0, strongest)) state().invalidate();
}

float FrictionJoint::maxTorque() const {
    return state().maxTorque;
}
void FrictionJoint::setMaxTorque(float torque) {
    if (change(state().maxTorque, torque, 0, strongest)) state().invalidate();
}

TargetJoint::TargetJoint() {
    state().kind = JointKind::Target;
    state().frequency = 5;
    state().maxForce = 1000;
}

void TargetJoint::describe(Type<TargetJoint>& type) {
    type.base<SoftJoint>()
        .property("target", &TargetJoint::givenTarget, &TargetJoint::giveTarget)
        .property("maxForce", &TargetJoint::maxForce, &TargetJoint::setMaxForce);
}

Vec2 TargetJoint::target() const {
    // The fallback is worked out at each call and not stored, so asking does not set a target.
    return state().target ? *state().target : connectedWorldAnchor();
}
void TargetJoint::setTarget(Vec2 world) {
    giveTarget(world);
}

std::optional<Vec2> TargetJoint::givenTarget() const {
    return state().target;
}
void TargetJoint::giveTarget(std::optional<Vec2> world) {
    // A repeated target ends here, and a new one only invalidates, so a target that moves every
    // frame does not remake the joint.
    if (world == state().target || (world && !inReach(*world))) return;
    state().target = world;
    state().invalidate();
}

float TargetJoint::maxForce() const {
    return state().maxForce;
}
void TargetJoint::setMaxForce(float force) {
    if (change(state().maxForce, force, 0, strongest)) state().invalidate();
}

}  // namespace kb

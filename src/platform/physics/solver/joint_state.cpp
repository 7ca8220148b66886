/*
 * Keeps a Box2D joint in step with the settings of its component. A change of settings puts the
 * state on staleJoints, and refresh later drops, makes or tunes the joint in one go. What the
 * poses said when it was first made stays in rest, so a rebuilt joint restores the same hold
 * instead of taking the bodies as they now lie.
 */
#include "platform/physics/solver/joint_state.h"

#include "platform/physics/solver/simulation.h"
#include "platform/scene/hooks.h"

namespace kb {
namespace {

bool mirrored(const Component& component) {
    // Negative scales on both axes amount to a half turn, not a mirror image, and their product is
    // positive.
    const Vec3& scale = component.object().pose().scale;
    return scale.x * scale.y < 0;
}

}  // namespace

JointState::~JointState() {
    if (!simulation) return;
    drop();
    simulation->joints.remove(*this);
    simulation->staleJoints.remove(*this);
    simulation->idleJoints.remove(*this);
}

void JointState::attach(Simulation& world) {
    simulation = &world;
    running = true;
    world.joints.add(*this);
    // A tree's own joints rest in the pose it was built in, whatever its components do to it before the first step.
    if (std::exchange(authored, false) && connected) takeRest();
    invalidate();
}

// The Box2D joint stays until the next step, in case this one is switched on again before then.
void JointState::detach() {
    running = false;
    simulation->joints.remove(*this);
    invalidate();
}

void JointState::invalidate() {
    if (simulation) simulation->staleJoints.add(*this);
}

void JointState::remake() {
    outdated_ = true;
    invalidate();
}

void JointState::rescale() {
    if (!hasConnected) rest = {};  // The world has not changed along with it.
    remake();
}

void JointState::loseBody() {
    // Box2D destroys a body's joints along with it, so the handle has to go first or it would
    // dangle.
    drop();
    invalidate();
}

void JointState::drop() {
    if (!handle) return;
    b2Body* body = handle->GetBodyB();
    const bool keptApart = !handle->GetCollideConnected();
    simulation->world.DestroyJoint(std::exchange(handle, nullptr));
    // Box2D looks for new contacts only round shapes that have moved or been refiltered.
    if (keptApart)
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
}

void JointState::refresh() {
    if (!running || broken || severed()) {
        drop();
        if (!broken && (!owner.enabled() || !hasConnected)) {  // It will hold from wherever it is switched on again.
            rest.anchor.reset();
            rest.distance.reset();
            // A hinge keeps its angle, so its limits still count from the first pose.
            if (kind != JointKind::Hinge) rest.angle.reset();
        }
        return;
    }
    // Dropping a wound-up joint lets make count the whole turns anew.
    if (std::exchange(outdated_, false) || (handle && woundUp())) drop();
    if (!handle) {
        const Ref<Body> own = owner.get<Body>();
        if (!own || !own->state().handle || own == connected || (connected && !connected->state().handle))
            return simulation->idleJoints.add(*this);
        takeRest();
        make(own->state(), connected ? &connected->state() : nullptr);
    }
    tune();
    // Box2D does not solve sleeping bodies, so new settings would show no effect on them.
    handle->GetBodyA()->SetAwake(true);
    handle->GetBodyB()->SetAwake(true);
}

void JointState::takeRest() {
    // The anchor comes first because restLength may measure to it. Another call keeps what was
    // taken, since both getters prefer a stored value to the poses.
    rest.anchor = otherAnchor();
    rest.distance = restLength();
    if (rest.angle) return;
    rest.angle = relativeAngle();
    rest.ownMirrored = mirrored(owner);
    rest.otherMirrored = connected && mirrored(*connected);
}

Vec2 JointState::otherAnchor() const {
    if (givenAnchor) return *givenAnchor;
    if (rest.anchor) return *rest.anchor;
    return connected ? connected->object().toLocal(owner.worldAnchor()) : owner.worldAnchor();
}

Vec2 JointState::otherWorldAnchor() const {
    // A distance measured from the joint's own anchor then comes to 0.
    if (severed()) return owner.worldAnchor();
    return connected ? connected->object().toWorld(otherAnchor()) : otherAnchor();
}

float JointState::restLength() const {
    if (givenDistance) return *givenDistance;
    return rest.distance ? *rest.distance : distance(owner.worldAnchor(), otherWorldAnchor());
}

float JointState::relativeAngle() const {
    return wrapAngle(owner.object().angle() - (connected ? connected->object().angle() : 0));
}

float JointState::restAngle() const {
    if (!rest.angle) return relativeAngle();
    // Mirroring both bodies reverses the angle between them, so 30 degrees becomes -30. If just
    // one has changed, the angle stays.
    const bool flipped = connected && mirrored(owner) != rest.ownMirrored && mirrored(*connected) != rest.otherMirrored;
    return flipped ? -*rest.angle : *rest.angle;
}

Vec2 JointState::axis() const {
    const Vec3& scale = owner.object().pose().scale;
    return direction(axisAngle) * Vec2(scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1);
}

Limits JointState::worldLimits() const {
    const auto [lower, upper] = std::minmax(limits.lower, limits.upper);
    // Mirroring negates and swaps: 10 to 50 becomes -50 to -10.
    return mirrorLimits && mirrored(owner) ? Limits{-upper, -lower} : Limits{lower, upper};
}

float JointState::travel() const {
    if (kind == JointKind::Slider)
        return dot(owner.worldAnchor() - otherWorldAnchor(), rotated(axis(), owner.object().angle()));
    if (simulation) simulation->refresh();
    // Any kind but a slider is taken for a hinge here, so travel is for those two. The hinge's
    // angle includes whole turns, which the fallback below wraps away.
    if (handle && !outdated_) return toDegrees(static_cast<b2RevoluteJoint*>(handle)->GetJointAngle());
    return wrapAngle(relativeAngle() - restAngle());
}

float JointState::force() const {
    // Once snap has dropped the handle, this still gives the force that broke the joint.
    if (!handle) return breakingForce_;
    return capped(handle->GetReactionForce(simulation->stepsPerSecond()).Length(), infinity);
}

bool JointState::overloaded() const {
    if (broken || breakForce == infinity) return false;
    // A limit of 0 or less gives way even without a Box2D joint.
    return breakForce <= 0 || (handle && force() > breakForce);
}

float JointState::strain() const {
    const b2Vec2 a = handle->GetAnchorA(), b = handle->GetAnchorB();
    const auto lever = [](b2Vec2 point, const b2Body* body) { return b2Distance(point, body->GetWorldCenter()); };
    return b2Distance(a, b) + (hasConnected ? lever(a, handle->GetBodyA()) : 0) + lever(b, handle->GetBodyB());
}

void JointState::snap() {
    // The force must be read while the handle exists, and broken set before the hook runs, so that
    // a refresh from there makes no new joint. Removal comes last, as the hook is given the
    // component.
    breakingForce_ = force();
    broken = true;
    drop();
    owner.object().notify(Hooks::jointBreak, owner);
    owner.remove();
}

}  // namespace kb

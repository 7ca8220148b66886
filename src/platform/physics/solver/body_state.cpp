/*
 * Runs a body as a Box2D body: settings and the object's pose flow in, and the motion of each step
 * flows back to the object. Changes to settings only put the body on the simulation's stale list;
 * refresh later applies them, and makes the Box2D body first if there is none. Whatever upsets the
 * mass puts it on the unweighed list, and the first weigh also hands over the starting velocities.
 * beforeStep and afterStep enclose each step, and both need the Box2D body to exist.
 */
#include "platform/physics/solver/body_state.h"

#include "platform/physics/solver/simulation.h"

namespace kb {
namespace {

constexpr float shapelessInertia = 0.5F;  // Per unit of mass, as is the next.
constexpr float leastInertia = 1e-3F;

b2BodyType boxType(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

/// The shorter turn, in radians, from the body's angle to the one given in degrees.
float turnTo(const b2Body& body, float degrees) {
    // From 350 degrees to 10 the difference is -340, which wraps to a turn of 20.
    return toRadians(wrapAngle(degrees - toDegrees(body.GetAngle())));
}

}  // namespace

void BodyState::attach(Simulation& world) {
    simulation = &world;
    carried = &owner.object();
    world.bodies.add(*this);
    invalidate();
}

void BodyState::detach() {
    if (!simulation) return;
    if (handle) {
        // Before the first weigh the Box2D body has not yet received the velocities, so reading
        // them back would lose the stored ones.
        if (launched_) {
            velocity = fromBox(handle->GetLinearVelocity());
            spin = handle->GetAngularVelocity();
        }
        while (b2JointEdge* edge = handle->GetJointList()) jointOf(*edge->joint).loseBody();
        // Joints and colliders must let go first, as DestroyBody frees the joints and fixtures
        // they point to.
        for (ColliderState* collider : std::exchange(colliders, {})) collider->loseBody();
        simulation->world.DestroyBody(std::exchange(handle, nullptr));
    }
    simulation->bodies.remove(*this);
    simulation->staleBodies.remove(*this);
    simulation->unweighedBodies.remove(*this);
    simulation = nullptr;
    positionGoal.reset();
    angleGoal.reset();
    launched_ = false;
}

b2Body* BodyState::current() const {
    if (simulation) simulation->refresh();
    return handle;
}

void BodyState::invalidate() {
    if (simulation) simulation->staleBodies.add(*this);
}

void BodyState::refresh() {
    if (!handle) make();
    if (handle->GetType() != boxType(type) || handle->IsFixedRotation() != fixedRotation) {
        handle->SetType(boxType(type));
        handle->SetFixedRotation(fixedRotation);
        // SetType and SetFixedRotation make Box2D compute the mass from the fixtures' densities,
        // which discards what weigh had set.
        simulation->unweighedBodies.add(*this);
    }
    // Box2D does not wake a body for a new gravity scale, so one asleep would go on hanging or
    // lying where it is.
    if (handle->GetGravityScale() != gravityScale) handle->SetAwake(true);
    handle->SetGravityScale(gravityScale);
    handle->SetLinearDamping(damping);
    handle->SetAngularDamping(angularDamping);
    handle->SetBullet(fast);
    follow();
}

void BodyState::make() {
    const b2Transform place = transformOf(owner.object().pose());
    b2BodyDef definition;
    definition.type = boxType(type);
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    definition.position = place.p;
    definition.angle = place.q.GetAngle();
    handle = simulation->world.CreateBody(&definition);
    simulation->unweighedBodies.add(*this);
    // A joint may have been idle for want of this body.
    simulation->idleJoints.drain([](JointState& joint) { joint.invalidate(); });
}

void BodyState::follow() {
    const Pose& pose = owner.object().pose();
    depth = pose.position.z;
    const b2Vec2 position = toBox(capped(Vec2(pose.position), farthest));
    const float turn = capped(turnTo(*handle, angleOf(pose.rotation)), pi);
    // The angle passes through a quaternion and back, so without some tolerance its rounding would
    // count as a turn.
    const bool turned = std::abs(turn) > 1e-5F, rescaled = distance(scale, Vec2(pose.scale)) > 1e-5F;
    // Adding the turn keeps the full turns that Box2D has counted: a body at 730 degrees whose
    // pose says 15 goes to 735, not 15.
    if (turned || position != handle->GetPosition()) simulation->place(*handle, position, handle->GetAngle() + turn);
    if (rescaled) scale = pose.scale;
    if (!turned && !rescaled) return;
    for (b2JointEdge* edge = handle->GetJointList(); edge; edge = edge->next) {
        JointState& joint = jointOf(*edge->joint);
        // Rescaling wins if both happened, since the scale is baked into the anchors. A mere shift
        // in position leaves the joints alone.
        rescaled ? joint.rescale() : joint.invalidate();
    }
}

void BodyState::weigh() {
    float area = 0, inertia = 0, largest = 0;
    b2Vec2 center(0, 0);
    coreCollider = nullptr;
    for (b2Fixture* fixture = handle->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData piece;
        // With a density of 1 the mass of a piece is its area. Sensors were skipped above and
        // weigh nothing.
        fixture->GetShape()->ComputeMass(&piece, 1);
        area += piece.mass;
        center += piece.mass * piece.center;
        inertia += piece.I;
        // Of equally large pieces the first in Box2D's list stays the core.
        if (piece.mass > largest) {
            largest = piece.mass;
            core = piece.center;
            coreCollider = &colliderOf(*fixture);
        }
    }
    // Pieces of area 1 at x = 0 and area 3 at x = 4 put the centre at 12 / 4 = 3.
    if (area > 0) center *= 1 / area;
    if (balanced) center.SetZero();
    // Box2D takes the inertia about the origin, and aborts if rounding leaves none about the centre.
    const float least = center.LengthSquared() * 1.0001F + leastInertia;
    const float natural = area > 0 ? std::max(inertia / area, least) : shapelessInertia;
    // Only the share about the centre is scaled. With natural 5, a squared distance of 4 and a
    // scale of 3 this gives 5 + 1 * 2 = 7, of which 3 is about the centre instead of 1.
    const b2MassData data{mass, center, mass * (natural + (natural - center.LengthSquared()) * (inertiaScale - 1))};
    handle->SetMassData(&data);
    handle->SetAwake(true);
    // Done once for each Box2D body, and after SetMassData, which alters the velocity of a
    // spinning body when its centre moves.
    if (!std::exchange(launched_, true)) {
        handle->SetLinearVelocity(toBox(velocity));
        handle->SetAngularVelocity(fixedRotation ? 0 : spin);
    }
    // The stiffness of a spring depends on the masses.
    for (b2JointEdge* edge = handle->GetJointList(); edge; edge = edge->next) jointOf(*edge->joint).invalidate();
}

void BodyState::beforeStep(float seconds) {
    velocityBefore = fromBox(handle->GetLinearVelocity());
    if (positionGoal || angleGoal) steer(seconds);
    // Read after steering, because setting a velocity other than zero wakes the body.
    wasAwake = handle->IsAwake();
    if (wasAwake && coreCollider && type == BodyType::Dynamic) leaveFilledCells();
    // Taken last, since leaving filled cells may have moved the body.
    positionBefore = fromBox(handle->GetPosition());
}

// Every step asks this of every awake body, and most stay in a region clear of filled cells from one step to the next.
void BodyState::leaveFilledCells() {
    Vec2 at = fromBox(handle->GetWorldPoint(core));
    if (unburiedAsOf == simulation->groundRevision && unburied.contains(at)) return;
    // Starts as the whole plane; each map without a filled cell at the point narrows it, so what
    // remains is clear in all of them.
    Bounds clearing{Vec2(-infinity), Vec2(infinity)};
    bool clear = true;
    for (TileMapState* map : simulation->tileMaps) {
        if (map->narrowClearing(at, clearing)) continue;
        clear = false;
        if (map->unbury(*this, at)) at = fromBox(handle->GetWorldPoint(core));
    }
    unburied = clearing;
    // If a map had a filled cell there, storing 0 makes the next step look again, provided the
    // ground's revision is not 0 itself.
    unburiedAsOf = clear ? simulation->groundRevision : 0;
}

// The velocities allow for the gravity and damping that the step will apply to them.
void BodyState::steer(float seconds) {
    // Box2D applies gravity and damping to dynamic bodies only.
    const float drag = type == BodyType::Dynamic ? seconds : 0;
    if (fixedRotation) angleGoal.reset();
    if (angleGoal) {
        // Box2D divides by 1 + seconds * damping. To turn 0.1 in 0.02 s at damping 5, 5 * 1.1 =
        // 5.5 is set, and 5 is left.
        const float speed = turnTo(*handle, *angleGoal) / seconds * (1 + drag * angularDamping);
        handle->SetAngularVelocity(capped(speed, fastest));
    }
    if (positionGoal) {
        // The goal is for the origin, but Box2D moves the centre of mass, so the way runs to where
        // the centre will be once turned. The angular velocity must therefore be set first.
        const b2Rot rotation(handle->GetAngle() + handle->GetAngularVelocity() * seconds);
        const Vec2 way = *positionGoal + fromBox(b2Mul(rotation, handle->GetLocalCenter()) - handle->GetWorldCenter());
        const Vec2 fall = fromBox(simulation->world.GetGravity()) * gravityScale * drag;
        // Gravity is added before the damping divides. For a way of 1 in 0.1 s with damping 1 and
        // gravity -10 this sets 11 + 1 = 12, and the step makes it (12 - 1) / 1.1 = 10.
        handle->SetLinearVelocity(toBox(way / seconds * (1 + drag * damping) - fall));
    }
}

void BodyState::afterStep() {
    // The velocity served only to reach the goal; left in place, it would carry the body past it.
    if (positionGoal) handle->SetLinearVelocity({0, 0});
    if (angleGoal) handle->SetAngularVelocity(0);
    positionGoal.reset();
    angleGoal.reset();
    // A body that fell asleep during the step may still have moved in it, so being awake at either
    // end counts.
    if (type == BodyType::Static || !(wasAwake || handle->IsAwake())) return;

    const float half = handle->GetAngle() / 2;
    // Box2D knows no z, so the depth noted by follow is put back.
    carried->simulateTo(Vec3(fromBox(handle->GetPosition()), depth), Quat(std::cos(half), 0, 0, std::sin(half)));
}

}  // namespace kb

/*
 * Keeps a body's settings in its state and hands motion to Box2D while there is a Box2D body to
 * take it. Setters that find a change in a setting invalidate the state or its colliders, or list
 * the body to be weighed again, and leave Box2D alone. Velocities, forces and impulses go to Box2D
 * at once, while moves only leave a goal in the state. Numbers that are not finite are dropped
 * before they can be stored.
 */
#include "platform/physics/body.h"

#include "platform/physics/physics.h"
#include "platform/physics/solver/simulation.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

/// The Box2D body if it runs and the push is one that it can take.
b2Body* pushable(const BodyState& state, Vec2 push, Vec2 point = {0, 0}) {
    // Null tells the caller to drop the push, whether the numbers are unusable or no Box2D body
    // exists yet.
    return isFinite(push) && inReach(point) ? state.current() : nullptr;
}

void capSpeed(b2Body& body) {
    const Vec2 velocity = fromBox(body.GetLinearVelocity());
    // The speed is compared after fromBox, in the same units as setVelocity uses, while the spin
    // below is capped in radians a second.
    if (length(velocity) > fastest) body.SetLinearVelocity(toBox(unit(velocity) * fastest));
    body.SetAngularVelocity(capped(body.GetAngularVelocity(), fastest));
}

}  // namespace

void Surface::describe(Type<Surface>& type) {
    type.field("friction", &Surface::friction).field("bounce", &Surface::bounce);
}

// Constructor and destructor are defined here because the header only declares BodyState, and both
// need the complete type.
Body::Body() : state_(*this) {}
Body::~Body() = default;

void Body::describe(Type<Body>& type) {
    type.property("type", &Body::type, &Body::setType)
        .property("mass", &Body::mass, &Body::setMass)
        .property("inertiaScale", &Body::inertiaScale, &Body::setInertiaScale)
        .property("balanced", &Body::balanced, &Body::setBalanced)
        .property("gravityScale", &Body::gravityScale, &Body::setGravityScale)
        .property("damping", &Body::damping, &Body::setDamping)
        .property("angularDamping", &Body::angularDamping, &Body::setAngularDamping)
        .property("fixedRotation", &Body::fixedRotation, &Body::setFixedRotation)
        .property("fast", &Body::fast, &Body::setFast)
        .property("surface", &Body::surface, &Body::setSurface)
        .property("velocity", &Body::velocity, &Body::setVelocity)
        .property("angularVelocity", &Body::angularVelocity, &Body::setAngularVelocity)
        .property("angle", &Body::angle)
        .property("awake", &Body::awake);
    type.method("wake", &Body::wake)
        .method("addForce", &Body::addForce)
        .method("addImpulse", &Body::addImpulse)
        .method("addTorque", &Body::addTorque);
}

void Body::onAttach() {
    state_->attach(physics().simulation());
    object().setSimulated(true);
    // A collider belongs to the nearest body at or above it, so a new body may take over colliders
    // that were static or belonged to a body higher up. Invalidating them makes them settle that
    // again.
    for (const Ref<Collider>& collider : allUnder<Collider>()) collider->state().invalidate();
}

void Body::onDetach() {
    state_->detach();
    object().setSimulated(false);
}

void Body::onPlaced() {
    state_->invalidate();
}

BodyType Body::type() const {
    return state_->type;
}
void Body::setType(BodyType type) {
    // The exchange stores the new type and yields the old one, so setting the same type again
    // costs nothing.
    if (std::exchange(state_->type, type) != type) state_->invalidate();
}

float Body::mass() const {
    return state_->mass;
}
void Body::setMass(float mass) {
    // The finite test comes first because NaN fails every comparison and would slip past the
    // limits. Without a handle the value is just stored; with one, the body is listed to be
    // weighed instead of being invalidated as a whole.
    if (std::isfinite(mass) && change(state_->mass, mass, 1e-4F, 1e6F) && state_->handle)
        state_->simulation->unweighedBodies.add(*state_);
}

float Body::inertiaScale() const {
    return state_->inertiaScale;
}
void Body::setInertiaScale(float scale) {
    // The lower limit of 1 means that the scale can make a body harder to turn than its shapes do,
    // but not easier.
    if (std::isfinite(scale) && change(state_->inertiaScale, scale, 1.F, 1e3F) && state_->handle)
        state_->simulation->unweighedBodies.add(*state_);
}

bool Body::balanced() const {
    return state_->balanced;
}
void Body::setBalanced(bool balanced) {
    if (std::exchange(state_->balanced, balanced) != balanced && state_->handle)
        state_->simulation->unweighedBodies.add(*state_);
}

float Body::gravityScale() const {
    return state_->gravityScale;
}
void Body::setGravityScale(float scale) {
    // Negative scales are allowed: at -1 the body falls upwards.
    if (std::isfinite(scale) && change(state_->gravityScale, scale, -1e4F, 1e4F)) state_->invalidate();
}

float Body::damping() const {
    return state_->damping;
}
void Body::setDamping(float damping) {
    if (std::isfinite(damping) && change(state_->damping, damping, 0, 1e6F)) state_->invalidate();
}

float Body::angularDamping() const {
    return state_->angularDamping;
}
void Body::setAngularDamping(float damping) {
    if (std::isfinite(damping) && change(state_->angularDamping, damping, 0, 1e6F)) state_->invalidate();
}

bool Body::fixedRotation() const {
    return state_->fixedRotation;
}
void Body::setFixedRotation(bool fixed) {
    if (change(state_->fixedRotation, fixed)) state_->invalidate();
}

bool Body::fast() const {
    return state_->fast;
}
void Body::setFast(bool fast) {
    if (change(state_->fast, fast)) state_->invalidate();
}

const std::optional<Surface>& Body::surface() const {
    return state_->surface;
}
void Body::setSurface(const std::optional<Surface>& surface) {
    if (surface == state_->surface) return;
    state_->surface = surface;
    // Friction and bounce belong to the colliders' shapes, so these are invalidated and the body
    // itself is not.
    for (ColliderState* collider : state_->colliders) collider->invalidate();
}

float Body::angle() const {
    const b2Body* body = state_->current();
    // Box2D keeps a running angle in radians, so a body that has turned a little over once reads
    // 370 and not 10. Without a Box2D body the object's own angle stands in.
    return body ? toDegrees(body->GetAngle()) : object().angle();
}

Vec2 Body::velocity() const {
    const b2Body* body = state_->current();
    return body ? fromBox(body->GetLinearVelocity()) : state_->velocity;
}

void Body::setVelocity(Vec2 velocity) {
    if (!isFinite(velocity)) return;
    // The stored copy answers velocity() while there is no Box2D body. Once there is one, the
    // getter reads the live value instead.
    state_->velocity = capped(velocity, fastest);
    if (b2Body* body = state_->current()) body->SetLinearVelocity(toBox(state_->velocity));
}

float Body::angularVelocity() const {
    const b2Body* body = state_->current();
    return toDegrees(body ? body->GetAngularVelocity() : state_->spin);
}

void Body::setAngularVelocity(float speed) {
    // With fixed rotation the speed is not even stored, so it does not appear once rotation is
    // freed again.
    if (!std::isfinite(speed) || state_->fixedRotation) return;
    // The cap applies after the conversion: 180 degrees a second is compared as about 3.14.
    state_->spin = capped(toRadians(speed), fastest);
    if (b2Body* body = state_->current()) body->SetAngularVelocity(state_->spin);
}

bool Body::awake() const {
    const b2Body* body = state_->current();
    return body && body->IsAwake();
}

void Body::wake() {
    if (b2Body* body = state_->current()) body->SetAwake(true);
}

void Body::addForce(Vec2 force) {
    if (b2Body* body = pushable(*state_, force)) body->ApplyForceToCenter(toBox(capped(force, strongest)), true);
}

void Body::addForceAt(Vec2 force, Vec2 point) {
    // A force away from the centre of mass also turns the body, which is why the point matters
    // here and not in addForce. The final true wakes a sleeping body.
    if (b2Body* body = pushable(*state_, force, point))
        body->ApplyForce(toBox(capped(force, strongest)), toBox(point), true);
}

void Body::addImpulse(Vec2 impulse) {
    // Pushing at the centre of mass adds no spin. The centre comes from Box2D, so the body is
    // looked up before the impulse is checked.
    if (const b2Body* body = state_->current()) addImpulseAt(impulse, fromBox(body->GetWorldCenter()));
}

void Body::addImpulseAt(Vec2 impulse, Vec2 point) {
    if (b2Body* body = pushable(*state_, impulse, point)) {
        body->ApplyLinearImpulse(toBox(capped(impulse, strongest)), toBox(point), true);
        // The impulse itself is capped, but several in a row add up, so the resulting speed is
        // capped too.
        capSpeed(*body);
    }
}

void Body::addTorque(float torque) {
    // The torque travels as the x of a vector so that the same finite test covers it.
    if (b2Body* body = pushable(*state_, {torque, 0})) body->ApplyTorque(capped(torque, strongest), true);
}

void Body::movePosition(Vec2 goal) {
    // Only the goal is stored, so a later call replaces an earlier one that has not been used.
    // Nothing is kept for a body that is not running.
    if (running() && inReach(goal)) state_->positionGoal = goal;
}

void Body::fetchForTurning() const {
    // These are hints that change no state. The two fields are fetched separately because they may
    // lie on different cache lines.
    __builtin_prefetch(&state_->handle);
    __builtin_prefetch(&state_->angleGoal);
}

void Body::moveRotation(float degrees) {
    if (running() && std::isfinite(degrees)) state_->angleGoal = degrees;
}

}  // namespace kb

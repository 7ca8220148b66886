/*
 * Drives particle systems, a trail and a body by rewriting their settings while the game runs. The
 * particle helpers fetch the system on their own object through ParticleHelper::system and adjust
 * either its live particles or the values for new ones. Classes that scale a setting keep its
 * starting value apart, so that repeated frames do not compound the change.
 */
#include "effects/particle_helpers.h"

#include "platform/graphics/particles.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/scene/type.h"

namespace kb {

// Looks the system up on each call and dereferences the result, so a helper must share its object
// with a particle system.
ParticleSystem& ParticleHelper::system() const {
    return *get<ParticleSystem>();
}

void LineParticles::describe(Type<LineParticles>& type) {
    using T = LineParticles;
    type.field("startPoint", &T::startPoint).field("endPoint", &T::endPoint).field("particleSpeed", &T::particleSpeed);
}

void LineParticles::onCreate() {
    // This first particle keeps the shuttle going, since onLateFrame emits only to replace
    // arrivals. startPoint must already be set here.
    system().emitAt(startPoint->position3());
}

void LineParticles::onLateFrame() {
    if (!startPoint || !endPoint) return;
    // In a long frame a particle would hop to and fro over the end, and never be near enough.
    const float near = std::max(0.1F, particleSpeed * clock().delta * 0.6F);
    // Arrivals are counted first and replaced after the loop, so that nothing is emitted while the
    // particle list is being walked.
    int arrivals = 0;
    for (Particle& particle : system().particles) {
        const Vec3 gap = endPoint->position3() - particle.position;
        // The course is set anew in each frame, so particles follow an end point that moves.
        particle.velocity = unit(gap) * particleSpeed;
        // At speed 10 and a frame of 0.02 seconds, a step is 0.2 and the limit 0.12. A particle
        // that hops over the end is within half a step, 0.1, on one of the two sides, and so is
        // caught.
        if (length(gap) >= near) continue;
        particle.life = 0;
        ++arrivals;
    }
    while (arrivals-- > 0) system().emitAt(startPoint->position3());
}

void ParticleBeamBetweenPoints::describe(Type<ParticleBeamBetweenPoints>& type) {
    using T = ParticleBeamBetweenPoints;
    type.field("pointA", &T::pointA).field("pointB", &T::pointB).field("sizeMultiplier", &T::sizeMultiplier);
}

void ParticleBeamBetweenPoints::onCreate() {
    // From now on `aspect` alone holds the size along each axis.
    system().aspect *= std::exchange(system().size, Vec2(1)).x;
    system().drift = Vec3(0);
}

void ParticleBeamBetweenPoints::onFrame() {
    if (!pointA || !pointB) return;
    const Vec3 gap = pointB->position3() - pointA->position3();
    // A gap of (3, 4, 0) and a multiplier of 1 give a length of 5. onCreate has set the size to 1,
    // so it does not multiply this length again.
    system().aspect.y = length(gap) * sizeMultiplier;
    // The particle's y axis already points up, at 90 degrees, so a gap straight up needs a turn of
    // 0 and one to the right needs -90.
    system().angle = Vec2(angleOf(Vec2(gap)) - 90);
}

void DarkStrikeTrailEffect::describe(Type<DarkStrikeTrailEffect>& type) {
    using T = DarkStrikeTrailEffect;
    type.field("trailParticles", &T::trailParticles).field("rb", &T::rb).field("movementSpeed", &T::movementSpeed);
    type.field("isAttacking", &T::isAttacking).method("toggle", &T::toggle);
}

void DarkStrikeTrailEffect::onCreate() {
    if (!trailParticles) trailParticles = under<ParticleSystem>();
    if (!rb) rb = get<Body>();
    // Must follow the lookups above, since it uses trailParticles at once. It brings the particles
    // in line with the initial flag.
    setAttacking(isAttacking);
}

void DarkStrikeTrailEffect::onFrame() {
    if (input().key("Space").down) toggle();
}

void DarkStrikeTrailEffect::onStep() {
    // The vertical speed is kept, so falling goes on undisturbed. The sideways speed is
    // overwritten in each step, even with 0 while not attacking.
    rb->setVelocity({isAttacking ? -movementSpeed : 0, rb->velocity().y});
}

void DarkStrikeTrailEffect::setAttacking(bool attacking) {
    isAttacking = attacking;
    attacking ? trailParticles->play() : trailParticles->stopEmitting();
}

namespace Drumlo::Vantiq {

void ParticleSystemScaleLifetime::describe(Type<ParticleSystemScaleLifetime>& type) {
    using T = ParticleSystemScaleLifetime;
    type.field("_LifetimeFactor", &T::_LifetimeFactor).field("_ScaleObject", &T::_ScaleObject);
}

void ParticleSystemScaleLifetime::onFrame() {
    if (system().playing()) system().lifetime = Vec2(_LifetimeFactor * _ScaleObject->localScale().z);
}

void ParticleSystemStartStopLifetime::describe(Type<ParticleSystemStartStopLifetime>& type) {
    type.field("_StopLifetime", &ParticleSystemStartStopLifetime::_StopLifetime);
}

void ParticleSystemStartStopLifetime::onFrame() {
    const bool emitting = system().emitting();
    // The exchange stores the present state and yields that of the last frame, so the code below
    // runs only in the one frame where emission has just ended.
    if (!std::exchange(_playedFlag, emitting) || emitting) return;
    for (Particle& particle : system().particles) {
        // The share of life left is preserved: with 3 of 4 seconds left and a _StopLifetime of 1,
        // the particle gets 0.75 of 1 second.
        particle.life = clamp01(particle.life / particle.startLife) * _StopLifetime;
        particle.startLife = _StopLifetime;
    }
}

void TrailScaleWithHierarchy::onStart() {
    _trailRenderer = get<TrailRenderer>();
    _initialWidth = _trailRenderer->width;
    _initialTrailTime = _trailRenderer->time;
}

void TrailScaleWithHierarchy::onFrame() {
    _trailRenderer->width = _initialWidth * object().pose().scale.x;
    _trailRenderer->time = _initialTrailTime * _trailRenderer->width;
}

}  // namespace Drumlo::Vantiq
}  // namespace kb

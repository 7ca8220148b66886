#include "platform/physics/solver/stepper.h"

#include "platform/core/thread_time.h"

namespace kb {
namespace {

constexpr int velocityIterations = 8, positionIterations = 3;
constexpr float longestLeap = 1000;  // Units of the centre of mass, or radians, in one step.

// Box2D has no call for the second half of its step alone. An explicit instantiation may name a private member.
void solveFastImpacts(b2World& world, const b2TimeStep& step);
template <auto solve>
struct FastImpacts {
    friend void solveFastImpacts(b2World& world, const b2TimeStep& step) { (world.*solve)(step); }
};
template struct FastImpacts<&b2World::SolveTOI>;

// Box2D keeps where each body began the step in its sweep, which it does not show. So nothing has to be noted before.
const b2Sweep& sweepOf(const b2Body& body);
template <auto sweep>
struct Sweep {
    friend const b2Sweep& sweepOf(const b2Body& body) { return body.*sweep; }
};
template struct Sweep<&b2Body::m_sweep>;

}  // namespace

template <class Work>
void Stepper::timed(Work&& work) {
    const double start = threadSeconds();
    work();
    solverSeconds_ += threadSeconds() - start;
}

Stepper::Start Stepper::Start::of(b2Body& body) {
    const b2Sweep& sweep = sweepOf(body);
    return {&body, sweep.c0 - b2Mul(b2Rot(sweep.a0), sweep.localCenter), sweep.a0};
}

// Static bodies are spoilt along with the rest, and only a change of type resets their velocity.
void Stepper::Start::restore() const {
    const b2BodyType type = body->GetType();
    body->SetEnabled(false);
    body->SetTransform(position, angle);
    body->SetType(type == b2_staticBody ? b2_kinematicBody : b2_staticBody);
    body->SetType(type);
    body->SetEnabled(true);
}

const std::vector<b2Body*>& Stepper::step(b2World& world, float seconds) {
    timed([&] {
        // Left to itself, Box2D finds the contacts of a refiltered or retyped body one step late.
        const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();
        world.SetContinuousPhysics(false);
        world.Step(seconds, velocityIterations, positionIterations);
    });

    diverged_.clear();
    for (b2Body* each = world.GetBodyList(); each; each = each->GetNext()) {
        b2Body& body = *each;
        const b2Sweep& sweep = sweepOf(body);
        const float leap = (sweep.c - sweep.c0).Length() + std::abs(sweep.a - sweep.a0);
        if (!(leap < longestLeap)) {
            Start::of(body).restore();
            diverged_.push_back(&body);
        } else if (!inReach(fromBox(body.GetPosition()))) {  // It has fallen for a very long time.
            const Start start = Start::of(body);
            body.SetTransform(start.position, start.angle);
            body.SetAwake(false);
        }
    }

    timed([&] { solveFastImpacts(world, {seconds, 1 / seconds, 1, velocityIterations, positionIterations, false}); });
    return diverged_;
}

}  // namespace kb

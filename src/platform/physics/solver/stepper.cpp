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

// Box2D looks for fast impacts only where a bullet or a body that is not dynamic takes part, yet after each impact it
// looks again at every contact. In a heap most are between two dynamic bodies; switched off, they are passed over at
// once. Each step switches every contact on again, and so does this, so nothing else ever sees them off. Setting them
// aside costs about as much as one of Box2D's looks, so it is done only where bodies lie on one another: a crowd that
// stands side by side has fewer contacts than bodies, and few impacts.
void Stepper::setAsideSlowPairs(b2World& world) {
    const auto slow = [](const b2Fixture* fixture) {
        const b2Body& body = *fixture->GetBody();
        return body.GetType() == b2_dynamicBody && !body.IsBullet();
    };
    asides_.clear();
    if (world.GetContactCount() <= world.GetBodyCount()) return;
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsEnabled() && slow(contact->GetFixtureA()) && slow(contact->GetFixtureB())) {
            contact->SetEnabled(false);
            asides_.push_back(contact);
        }
    }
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

    timed([&] {
        setAsideSlowPairs(world);
        solveFastImpacts(world, {seconds, 1 / seconds, 1, velocityIterations, positionIterations, false});
        for (b2Contact* contact : asides_) contact->SetEnabled(true);
    });
    return diverged_;
}

}  // namespace kb

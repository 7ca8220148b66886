#include "platform/physics/solver/stepper.h"

#include "platform/core/thread_time.h"

namespace kb {
namespace {

constexpr int velocityIterations = 8, positionIterations = 3;
constexpr float longestLeap = 1000;  // Units or radians in one step.

// Box2D has no call for the second half of its step alone. An explicit instantiation may name a private member.
void solveFastImpacts(b2World& world, const b2TimeStep& step);
template <auto solve>
struct FastImpacts {
    friend void solveFastImpacts(b2World& world, const b2TimeStep& step) { (world.*solve)(step); }
};
template struct FastImpacts<&b2World::SolveTOI>;

}  // namespace

template <class Work>
void Stepper::timed(Work&& work) {
    const double start = threadSeconds();
    work();
    solverSeconds_ += threadSeconds() - start;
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
    starts_.clear();
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        starts_.push_back({body, body->GetPosition(), body->GetAngle()});

    timed([&] {
        // Left to itself, Box2D finds the contacts of a refiltered or retyped body one step late.
        const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();
        world.SetContinuousPhysics(false);
        world.Step(seconds, velocityIterations, positionIterations);
    });

    diverged_.clear();
    for (const Start& start : starts_) {
        b2Body& body = *start.body;
        const float leap = (body.GetPosition() - start.position).Length() + std::abs(body.GetAngle() - start.angle);
        if (!(leap < longestLeap)) {
            start.restore();
            diverged_.push_back(&body);
        } else if (!inReach(fromBox(body.GetPosition()))) {  // It has fallen for a very long time.
            body.SetTransform(start.position, start.angle);
            body.SetAwake(false);
        }
    }

    timed([&] { solveFastImpacts(world, {seconds, 1 / seconds, 1, velocityIterations, positionIterations, false}); });
    return diverged_;
}

}  // namespace kb

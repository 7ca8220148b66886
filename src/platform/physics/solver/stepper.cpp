#include "platform/physics/solver/stepper.h"

#include "platform/core/thread_time.h"
#include "platform/physics/solver/probes.h"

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

/// How far any point of the fixture went in the step, at most. Its bounds hold it where the step began and ended.
float travel(const b2Fixture& fixture, int child) {
    const b2Sweep& sweep = sweepOf(*fixture.GetBody());
    const b2AABB& bounds = fixture.GetAABB(child);
    const float reach = (sweep.c - bounds.GetCenter()).Length() + bounds.GetExtents().Length();
    return (sweep.c - sweep.c0).Length() + std::abs(sweep.a - sweep.a0) * reach;
}

/// The gap between a fixture's core and a still edge is at least the way its corners all lie to one side of the line.
float gapToEdge(const b2DistanceProxy& core, const b2Transform& at, const b2EdgeShape& edge,
                const b2Transform& edgeAt) {
    const b2Vec2 from = b2Mul(edgeAt, edge.m_vertex1);
    b2Vec2 normal = b2Cross(b2Mul(edgeAt, edge.m_vertex2) - from, 1.0F);
    normal.Normalize();
    float least = INFINITY, most = -INFINITY;
    for (int i = 0; i < core.m_count; ++i) {
        const float side = b2Dot(b2Mul(at, core.m_vertices[i]) - from, normal);
        least = std::min(least, side);
        most = std::max(most, side);
    }
    return std::max({least, -most, 0.F});
}

/// Whether Box2D's search for a fast impact of a fixture on one that stands still would find none. It looks for the
/// time at which their gap, without their rounding, first falls to its target; that cannot happen when the gap where
/// the step ended, less how far the mover went, stays above it. A little is kept in hand for the rounding of the
/// search.
bool cannotStrike(const b2Fixture& mover, int moverChild, const b2Fixture& still, int stillChild) {
    const b2Shape& moving = *mover.GetShape();
    const b2Shape& standing = *still.GetShape();
    const float totalRadius = moving.m_radius + standing.m_radius;
    const float target = std::max(b2_linearSlop, totalRadius - 3 * b2_linearSlop) + 0.35F * b2_linearSlop;
    const float went = travel(mover, moverChild);
    b2DistanceProxy core;
    core.Set(&moving, moverChild);
    const b2Transform &at = mover.GetBody()->GetTransform(), &stillAt = still.GetBody()->GetTransform();
    if (standing.GetType() == b2Shape::e_edge)
        return gapToEdge(core, at, static_cast<const b2EdgeShape&>(standing), stillAt) - went > target;
    if (went > totalRadius) return false;  // Then Box2D's own search costs little more than measuring the gap.
    return coreDistance({moving, at, moverChild}, {standing, stillAt, stillChild}).distance - went > target;
}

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
// A contact of a body with the ground is set aside too when the search is sure to find nothing there: the feet of a
// crowd that stands make most of the searches, and those cost more than the rest of its contacts together. When no
// search is left, there is nothing to solve. Returns whether one is.
bool Stepper::setAsideSlowPairs(b2World& world) {
    const auto slow = [](const b2Body& body) { return body.GetType() == b2_dynamicBody && !body.IsBullet(); };
    // As Box2D picks the contacts that it searches.
    const auto searched = [](const b2Fixture& a, const b2Fixture& b) {
        const b2Body& bodyA = *a.GetBody();
        const b2Body& bodyB = *b.GetBody();
        const auto active = [](const b2Body& body) { return body.IsAwake() && body.GetType() != b2_staticBody; };
        const auto striking = [](const b2Body& body) { return body.IsBullet() || body.GetType() != b2_dynamicBody; };
        return !a.IsSensor() && !b.IsSensor() && (active(bodyA) || active(bodyB)) &&
               (striking(bodyA) || striking(bodyB));
    };
    const auto unreached = [&](const b2Fixture& mover, int moverChild, const b2Fixture& ground, int groundChild) {
        return slow(*mover.GetBody()) && ground.GetBody()->GetType() == b2_staticBody &&
               cannotStrike(mover, moverChild, ground, groundChild);
    };
    asides_.clear();
    bool searches = false;
    const bool crowded = world.GetContactCount() > world.GetBodyCount();
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsEnabled()) continue;
        const b2Fixture& a = *contact->GetFixtureA();
        const b2Fixture& b = *contact->GetFixtureB();
        if (!searched(a, b)) {
            if (crowded && slow(*a.GetBody()) && slow(*b.GetBody())) asides_.push_back(contact);
            continue;
        }
        const int childA = contact->GetChildIndexA(), childB = contact->GetChildIndexB();
        if (unreached(a, childA, b, childB) || unreached(b, childB, a, childA)) {
            asides_.push_back(contact);
        } else {
            searches = true;
        }
    }
    return searches;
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
        if (!setAsideSlowPairs(world)) return;
        for (b2Contact* contact : asides_) contact->SetEnabled(false);
        solveFastImpacts(world, {seconds, 1 / seconds, 1, velocityIterations, positionIterations, false});
        for (b2Contact* contact : asides_) contact->SetEnabled(true);
    });
    return diverged_;
}

}  // namespace kb

/*
 * Fronts the one Simulation that Physics owns. Rules about pairs of colliders go to the colliders'
 * own states, while steps, counts and timing go to the simulation. The hash reads the bodies'
 * poses from their objects, and the last function gives the component types the names they are
 * registered under.
 */
#include "platform/physics/physics.h"

#include <bit>

#include "platform/physics/solver/simulation.h"
#include "platform/scene/registry.h"

namespace kb {

Physics::Physics(Engine&) : simulation_(std::make_unique<Simulation>()) {}
Physics::~Physics() = default;

void Physics::ignore(Collider& a, Collider& b, bool ignored) {
    a.state().ignore(b.state(), ignored);
}

bool Physics::meets(const Collider& a, const Collider& b) const {
    return a.state().meets(b.state());
}

void Physics::ignoreWithin(const Object& root) {
    const Colliders colliders = root.allUnder<Collider>();
    // With j below i each pair comes up once and no collider is paired with itself: three give (1,
    // 0), (2, 0) and (2, 1).
    for (std::size_t i = 0; i < colliders.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) ignore(*colliders[i], *colliders[j]);
}

void Physics::ignoreAll(Collider& collider, const Object& root) {
    for (const Ref<Collider>& other : root.allUnder<Collider>()) ignore(collider, *other);
}

void Physics::step(float seconds) {
    // NaN fails the comparison and is skipped like a tiny step. A step of 3 seconds simulates 1
    // and drops the rest.
    if (seconds >= 1e-6F) simulation_->step(std::min(seconds, 1.F));
}

int Physics::bodyCount() const {
    return simulation_->bodies.size();
}
int Physics::jointCount() const {
    return simulation_->joints.size();
}

std::uint64_t Physics::hash() const {
    std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a, a number at a time.
    // Bits are hashed in the order of the bodies, so another order, or -0 for 0, can change the
    // result.
    for (const BodyState* body : simulation_->bodies) {
        const Pose& pose = body->owner.object().pose();
        for (float number : {pose.position.x, pose.position.y, pose.rotation.z, pose.rotation.w})
            hash = (hash ^ std::bit_cast<std::uint32_t>(number)) * 0x100000001b3;
    }
    return hash;
}

double Physics::solverSeconds() const {
    return simulation_->solverSeconds();
}

void addPhysicsComponents(Registry& registry) {
    registry.add<Body>("Body")
        .add<BoxCollider>("BoxCollider")
        .add<CircleCollider>("CircleCollider")
        .add<PolygonCollider>("PolygonCollider")
        .add<EdgeCollider>("EdgeCollider")
        .add<TileMapCollider>("TileMapCollider")
        .add<HingeJoint>("HingeJoint")
        .add<SliderJoint>("SliderJoint")
        .add<WheelJoint>("WheelJoint")
        .add<FixedJoint>("FixedJoint")
        .add<DistanceJoint>("DistanceJoint")
        .add<SpringJoint>("SpringJoint")
        .add<FrictionJoint>("FrictionJoint")
        .add<TargetJoint>("TargetJoint");
}

}  // namespace kb

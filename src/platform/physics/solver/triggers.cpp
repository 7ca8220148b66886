#include "platform/physics/solver/probes.h"

namespace kb {
namespace {

constexpr float shortestSweep = 0.1F;  // Slower triggers are tested only where they end up.

bool keptApartByJoint(const BodyState& a, const BodyState& b) {
    for (const b2JointEdge* edge = a.handle->GetJointList(); edge; edge = edge->next)
        if (edge->other == b.handle && !edge->joint->GetCollideConnected()) return true;
    return false;
}

/// Colliders of one body do not sense each other, nor do two pieces of bodiless scenery.
bool senses(const ColliderState& trigger, const ColliderState& other) {
    if (trigger.body == other.body || trigger.ignores(other)) return false;
    return !trigger.body || !other.body || !keptApartByJoint(*trigger.body, *other.body);
}

}  // namespace

// Box2D's own sensors need a dynamic body that is awake, and jump over whatever is thinner than their step.
void Simulation::senseTriggers() {
    for (ColliderState* trigger : triggers) {
        const BodyState* body = trigger->body;
        const Vec2 way = body ? fromBox(body->handle->GetPosition()) - body->positionBefore : Vec2(0);
        const bool fast = length(way) > shortestSweep;
        sensed_.clear();
        const auto note = [&](ColliderState& other, float fraction) {
            const auto later = [&](const Sensed& known) { return known.fraction > fraction; };
            sensed_.insert(fast ? std::find_if(sensed_.begin(), sensed_.end(), later) : sensed_.end(),
                           {&other, fraction});
        };

        for (const b2Fixture* fixture : trigger->fixtures) {
            const Placed now(*fixture);
            const Placed before(now.shape, b2Transform(now.transform.p - toBox(way), now.transform.q));
            Bounds area = now.bounds();
            area = {glm::min(area.min, area.min - way), glm::max(area.max, area.max - way)};
            forFixturesNear(*this, area, trigger->layersMet, [&](b2Fixture& near) {
                ColliderState& other = colliderOf(near);
                if (!senses(*trigger, other)) return;
                const Placed obstacle(near);
                const std::optional<Impact> impact = fast ? sweep(before, way, obstacle) : std::nullopt;
                if ((impact && impact->fraction > 0) || now.overlaps(obstacle))
                    note(other, impact ? impact->fraction : 1);
            });
            forMapsAt(*this, now.middle(), trigger->layersMet, [&](ColliderState& map) {
                if (senses(*trigger, map)) note(map, 1);
            });
        }
        for (const Sensed& found : sensed_) touches.sense(*trigger, *found.collider);
    }
}

}  // namespace kb

#include "bodies/shared/ground_probe.h"

#include <algorithm>

#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {

std::optional<RayHit> probeGround(const Component& root, Vec2 from, float reach, LayerMask mask,
                                  const Ref<Object>& held) {
    const std::span<const RayHit> hits = root.physics().lineCastAll(from, from - Vec2(0, reach), mask);
    if (hits.empty()) return std::nullopt;
    const Object& farthest = hits.back().object();
    if (farthest.isWithin(&root.object()) || farthest.isWithin(held)) return std::nullopt;
    return hits.back();
}

std::optional<Vec2> pinFoot(const Component& root, TargetJoint& foot, float reach, LayerMask mask,
                            const Ref<Object>& held) {
    const std::optional<RayHit> ground = probeGround(root, foot.position(), reach, mask, held);
    foot.setEnabled(ground.has_value());
    if (!ground) return std::nullopt;
    foot.setTarget(ground->point);
    return ground->point;
}

void GroundSensor::describe(Type<GroundSensor>& type) {
    type.field("targetObject", &GroundSensor::targetObject).field("point", &GroundSensor::point);
    type.field("laserRange", &GroundSensor::laserRange);
}

bool GroundSensor::findsGround() const {
    const Vec2 from = point->position();
    return std::ranges::any_of(physics().lineCastAll(from, from - Vec2(0, laserRange)), [&](const RayHit& hit) {
        const auto parent = hit.object().parent();
        return !parent || !parent->isWithin(targetObject);
    });
}

}  // namespace kb

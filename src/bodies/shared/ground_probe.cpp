#include "bodies/shared/ground_probe.h"

#include "platform/physics/physics.h"

namespace kb {

std::optional<Vec2> probeGround(const Component& root, Vec2 from, float reach, LayerMask mask) {
    const std::span<const RayHit> hits = root.physics().lineCastAll(from, from - Vec2(0, reach), mask);
    if (hits.empty() || hits.back().object().isWithin(&root.object())) return std::nullopt;
    return hits.back().point;
}

}  // namespace kb

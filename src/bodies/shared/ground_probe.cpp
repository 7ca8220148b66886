/*
 * Finds the ground below a character and fastens its feet to it. Both forms of `probeGround` cast
 * lines straight down and pass the farthest hit through `groundAmong`, which rejects the
 * character's own things; `pinFoot` and `pinFeet` hand the outcome to `pin`. `GroundSensor` is
 * separate and goes by other rules: it looks at every hit, not just the farthest.
 */
#include "bodies/shared/ground_probe.h"

#include <algorithm>

#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {

namespace {

/// The farthest hit decides.
std::optional<RayHit> groundAmong(const std::optional<RayHit>& farthest, const Component& root,
                                  const Ref<Object>& held) {
    if (!farthest) return std::nullopt;
    const Object& object = farthest->object();
    // A rejected hit is not replaced by a nearer one: if a box lies above the character's own leg
    // on the line, the answer is still no ground.
    if (object.isWithin(&root.object()) || object.isWithin(held)) return std::nullopt;
    return farthest;
}

std::optional<Vec2> pin(TargetJoint& foot, const std::optional<RayHit>& ground) {
    // The joint is switched off when there is no ground, or it would go on holding the foot to its
    // last target.
    foot.setEnabled(ground.has_value());
    if (!ground) return std::nullopt;
    foot.setTarget(ground->point);
    return ground->point;
}

}  // namespace

std::optional<RayHit> probeGround(const Component& root, Vec2 from, float reach, LayerMask mask,
                                  const Ref<Object>& held) {
    const Line line{from, from - Vec2(0, reach)};
    return groundAmong(root.physics().lineCastFarthest({&line, 1}, mask).front(), root, held);
}

std::array<std::optional<RayHit>, 2> probeGround(const Component& root, Surroundings& around, std::array<Vec2, 2> from,
                                                 float reach, LayerMask mask, const Ref<Object>& held) {
    const Line lines[] = {{from[0], from[0] - Vec2(0, reach)}, {from[1], from[1] - Vec2(0, reach)}};
    // Results are read in the order of the lines, so index 0 belongs to the first place and 1 to
    // the second.
    const std::span<const std::optional<RayHit>> hits = root.physics().lineCastFarthest(lines, mask, &around);
    return {groundAmong(hits[0], root, held), groundAmong(hits[1], root, held)};
}

std::optional<Vec2> pinFoot(const Component& root, TargetJoint& foot, float reach, LayerMask mask,
                            const Ref<Object>& held) {
    return pin(foot, probeGround(root, foot.position(), reach, mask, held));
}

std::array<std::optional<Vec2>, 2> pinFeet(const Component& root, Surroundings& around, TargetJoint& first,
                                           TargetJoint& second, float reach, LayerMask mask, const Ref<Object>& held) {
    const auto ground = probeGround(root, around, std::array{first.position(), second.position()}, reach, mask, held);
    return {pin(first, ground[0]), pin(second, ground[1])};
}

void GroundSensor::describe(Type<GroundSensor>& type) {
    type.field("targetObject", &GroundSensor::targetObject).field("point", &GroundSensor::point);
    type.field("laserRange", &GroundSensor::laserRange);
}

bool GroundSensor::findsGround() const {
    const Vec2 from = point->position();
    return std::ranges::any_of(physics().lineCastAll(from, from - Vec2(0, laserRange)), [&](const RayHit& hit) {
        const auto parent = hit.object().parent();
        // The parent is what counts: an object without one is ground, and so is one whose parent
        // lies outside the creature. One such hit is enough.
        return !parent || !parent->isWithin(targetObject);
    });
}

}  // namespace kb

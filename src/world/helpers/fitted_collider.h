#pragma once

#include <span>

#include "platform/scene/component.h"

namespace kb {

class PolygonCollider;

/// The Ramer-Douglas-Peucker reduction: the two ends, and the points that stray further than the tolerance.
std::vector<Vec2> simplified(std::span<const Vec2> points, float tolerance);

/// Fits the polygon collider of its object, which it adds if need be, to the outlines of its sprite.
class DynamicPolygonCollider final : public Component {
public:
    bool autoRebuild = true;  ///< Whenever it is enabled.
    float simplify = 1;       ///< The tolerance in local units; 0 keeps every point.

    static void describe(Type<DynamicPolygonCollider>& type);

    void Rebuild();

private:
    void onEnable() override;

    Ref<PolygonCollider> ensureCollider();
};

}  // namespace kb

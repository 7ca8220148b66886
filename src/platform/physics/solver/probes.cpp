/*
 * Measures between convex shapes with Box2D's distance algorithm. The distances leave radii out,
 * and sweep and keepCloser add back those of circles through roundness; the thin skin of polygons
 * and edges does not count.
 */
#include "platform/physics/solver/probes.h"

namespace kb {
namespace {

float roundness(const b2Shape& shape) {
    return shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0;
}

}  // namespace

b2DistanceOutput coreDistance(const Placed& a, const Placed& b) {
    b2DistanceInput input;
    input.proxyA.Set(&a.shape, a.child);
    input.proxyB.Set(&b.shape, b.child);
    input.transformA = a.transform;
    input.transformB = b.transform;
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output;
}

Bounds Placed::bounds() const {
    b2AABB box;
    shape.ComputeAABB(&box, transform, child);
    return {fromBox(box.lowerBound), fromBox(box.upperBound)};
}

// Advances to the plane that separates the two, again and again; that never overshoots a convex shape.
std::optional<Impact> sweep(Placed moving, Vec2 way, const Placed& obstacle) {
    const b2Vec2 start = moving.transform.p;
    float fraction = 0;
    for (int round = 0; round < 20 && fraction <= 1; ++round) {
        moving.transform.p = start + toBox(way * fraction);
        const b2DistanceOutput between = coreDistance(moving, obstacle);
        const float gap = between.distance - roundness(moving.shape) - roundness(obstacle.shape);
        const Vec2 normal = unit(fromBox(between.pointA - between.pointB));
        if (gap < b2_linearSlop) {
            const Vec2 point = fromBox(between.pointB) + normal * std::min(roundness(obstacle.shape), between.distance);
            // Overlapping cores give no direction, so the normal then points against the motion.
            return Impact{fraction, point, normal == Vec2(0) ? -unit(way) : normal};
        }
        const float closing = -dot(way, normal);
        // A shape that moves along the separating plane or away from it cannot meet the obstacle.
        if (closing <= 0) break;
        // With a gap of 2 and a way of 4 straight at the obstacle, the fraction grows by about
        // 0.5. Aiming at a quarter of the slop lets a later round pass the contact test above.
        fraction += (gap - b2_linearSlop / 4) / closing;
    }
    return {};
}

void keepCloser(std::optional<Vec2>& best, const Placed& placed, Vec2 point) {
    const b2CircleShape dot;
    // The dot has radius 0. For a circle of radius 2 at the origin and a point at (5, 0), the core
    // is (0, 0) and the nearest point (2, 0).
    const Vec2 core = fromBox(coreDistance(placed, {dot, point}).pointA);
    const Vec2 nearest = core + unit(point - core) * roundness(placed.shape);
    if (!best || distance(nearest, point) < distance(*best, point)) best = nearest;
}

}  // namespace kb

/*
 * Builds a polygon collider from the outlines of a sprite. Enabling makes sure the collider exists
 * and, if autoRebuild is set, Rebuild thins each outline with `simplified` and hands the paths
 * over.
 */
#include "world/helpers/fitted_collider.h"

#include "platform/graphics/renderer.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

/// From the endless line through a and b; from the point itself when the two coincide.
float distanceFromLine(Vec2 point, Vec2 a, Vec2 b) {
    // The cross product is the area of a parallelogram on the base a-b, so dividing by the base
    // gives the height: for (1, 3) and a line from (0, 0) to (4, 0), 12 / 4 = 3.
    const float span = distance(a, b);
    return span > 0 ? std::abs(cross(b - a, point - a)) / span : distance(point, a);
}

}  // namespace

std::vector<Vec2> simplified(std::span<const Vec2> points, float tolerance) {
    if (points.size() < 3) return {points.begin(), points.end()};
    const auto stray = [&](Vec2 point) { return distanceFromLine(point, points.front(), points.back()); };
    const auto farthest = std::ranges::max_element(points.begin() + 1, points.end() - 1, {}, stray);
    if (stray(*farthest) <= tolerance) return {points.front(), points.back()};

    // Both halves include the farthest point, so the second copy is skipped when they are joined.
    // It is never an end, so each half is shorter and the recursion stops.
    std::vector<Vec2> kept = simplified({points.begin(), farthest + 1}, tolerance);
    const std::vector<Vec2> rest = simplified({farthest, points.end()}, tolerance);
    kept.insert(kept.end(), rest.begin() + 1, rest.end());
    return kept;
}

void DynamicPolygonCollider::describe(Type<DynamicPolygonCollider>& type) {
    using Self = DynamicPolygonCollider;
    type.field("autoRebuild", &Self::autoRebuild).field("simplify", &Self::simplify).method("Rebuild", &Self::Rebuild);
}

void DynamicPolygonCollider::onEnable() {
    ensureCollider();
    if (autoRebuild) Rebuild();
}

Ref<PolygonCollider> DynamicPolygonCollider::ensureCollider() {
    const Ref<PolygonCollider> collider = get<PolygonCollider>();
    return collider ? collider : object().add<PolygonCollider>();
}

void DynamicPolygonCollider::Rebuild() {
    const Ref<PolygonCollider> collider = ensureCollider();
    const Sprite& sprite = get<SpriteRenderer>()->sprite;
    // Without a sprite, the collider keeps the paths it has.
    if (!sprite) return;
    PolygonCollider::Paths paths = sprite.outlines();
    for (std::vector<Vec2>& path : paths) {
        // Triangles are left alone, as losing a point would leave no area.
        if (simplify > 0 && path.size() > 3) path = simplified(path, simplify);
    }
    collider->setPaths(std::move(paths));
}

}  // namespace kb

#pragma once

#include <box2d/b2_distance.h>

#include "platform/physics/solver/simulation.h"

// What queries and triggers share: finding fixtures, and measuring between convex shapes.
namespace kb {

/// A convex shape somewhere in the world: of a chain, one of its edges.
struct Placed {
    const b2Shape& shape;
    b2Transform transform;
    int child = 0;

    Placed(const b2Shape& convex, const b2Transform& where, int edge = 0)
        : shape(convex), transform(where), child(edge) {}
    Placed(const b2Shape& convex, Vec2 position) : shape(convex), transform(toBox(position), b2Rot(0)) {}
    explicit Placed(const b2Fixture& fixture) : Placed(*fixture.GetShape(), fixture.GetBody()->GetTransform()) {}

    Bounds bounds() const;
    Vec2 middle() const { return fromBox(b2Mul(transform, middleOf(shape))); }
    bool overlaps(const Placed& other) const {
        return b2TestOverlap(&shape, child, &other.shape, other.child, transform, other.transform);
    }
};

/// Where a moving shape first touches another.
struct Impact {
    float fraction;  ///< Of the way; 0 when they overlap from the start.
    Vec2 point, normal;
};
std::optional<Impact> sweep(Placed moving, Vec2 way, const Placed& obstacle);

/// Between the shapes' cores: a circle's is its centre.
b2DistanceOutput coreDistance(const Placed& a, const Placed& b);

/// Replaces `best` by the shape's point nearest to `point`, if that is nearer.
void keepCloser(std::optional<Vec2>& best, const Placed& placed, Vec2 point);

inline b2Fixture& fixtureAt(const b2BroadPhase& tree, int proxy) {
    return *static_cast<b2FixtureProxy*>(tree.GetUserData(proxy))->fixture;
}

/// The usual mask also overlooks a layer that passes through the default one.
inline bool sees(LayerMask mask, b2Fixture& fixture) {
    if (!(fixture.GetFilterData().categoryBits & mask.bits)) return false;
    return mask.bits != LayerMask::usual().bits || colliderOf(fixture).layersMet.has(Layer::Default);
}

/// Visits the fixtures on those layers that may reach into the area.
template <class Visit>
void forFixturesNear(const Simulation& simulation, const Bounds& area, LayerMask mask, Visit&& visit) {
    struct Search {
        const b2BroadPhase& tree;
        LayerMask mask;
        Visit& visit;

        bool QueryCallback(int proxy) {
            b2Fixture& fixture = fixtureAt(tree, proxy);
            if (sees(mask, fixture)) visit(fixture);
            return true;
        }
    } search{simulation.tree(), mask, visit};
    search.tree.Query(&search, {toBox(area.min), toBox(area.max)});
}

/// Visits the tile maps on those layers that are filled at the point. Most maps lie far from it, and are passed by here
/// for the price of a comparison.
template <class Visit>
void forMapsAt(const Simulation& simulation, Vec2 point, LayerMask mask, Visit&& visit) {
    for (TileMapState* map : simulation.tileMaps)
        if (map->near(point) && mask.has(map->layer) && map->contains(point)) visit(*map);
}

/// Visits the colliders on those layers that overlap the shape, some more than once.
template <class Visit>
void forOverlaps(const Simulation& simulation, const Placed& placed, LayerMask mask, Visit&& visit) {
    forMapsAt(simulation, placed.middle(), mask, visit);
    forFixturesNear(simulation, placed.bounds(), mask, [&](b2Fixture& fixture) {
        if (placed.overlaps(Placed(fixture))) visit(colliderOf(fixture));
    });
}

}  // namespace kb

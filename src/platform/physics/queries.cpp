#include "platform/physics/physics.h"
#include "platform/physics/solver/probes.h"

namespace kb {
namespace {

constexpr float longestRay = 1e4F;

/// A hit while a query is under way.
struct Hit {
    ColliderState* collider = nullptr;
    float fraction = infinity;
    Vec2 normal{0};
};

template <class Visit>
void forCollidersAt(const Simulation& simulation, Vec2 point, LayerMask mask, Visit&& visit) {
    forFixturesNear(simulation, {point, point}, mask, [&](b2Fixture& fixture) {
        if (fixture.TestPoint(toBox(point))) visit(colliderOf(fixture));
    });
    forMapsAt(simulation, point, mask, visit);
}

/// The box that the tree's ray walk starts with. For a line along an axis it is the line itself.
b2AABB boxOf(b2Vec2 from, b2Vec2 to) {
    const b2Vec2 end = from + 1.F * (to - from);
    return {b2Min(from, end), b2Max(from, end)};
}

bool alongAxis(Vec2 from, Vec2 to) {
    return from.x == to.x || from.y == to.y;
}

/// The leaves of the tree in the box, in the order of its walks. Filtered by a smaller box, they are what a walk with
/// that box meets, in the same order, so lines that lie close together can share this one walk.
void gatherLeaves(const b2BroadPhase& tree, const b2AABB& box, std::vector<int>& leaves) {
    struct Search {
        std::vector<int>& leaves;
        bool QueryCallback(int proxy) {
            leaves.push_back(proxy);
            return true;
        }
    } search{leaves};
    leaves.clear();
    tree.Query(&search, box);
}

/// Visits the hits along a line in no order, a collider maybe more than once. The visit returns the fraction beyond
/// which it wants no more. A line along an axis may look among `leaves` gathered for an area that holds it.
template <class Visit>
void forHits(Simulation& simulation, Vec2 from, Vec2 to, LayerMask mask, Visit&& visit,
             const std::vector<int>* leaves = nullptr) {
    if (!inReach(from) || !inReach(to)) return;
    simulation.refresh();
    const auto startsInside = [&](ColliderState& collider) { return visit(Hit{&collider, 0, unit(from - to)}); };
    if (distance(from, to) < 1e-5F) return forCollidersAt(simulation, from, mask, startsInside);

    forMapsAt(simulation, from, mask, startsInside);
    const auto test = [&](const b2RayCastInput& ray, b2Fixture& fixture) {
        if (!sees(mask, fixture)) return ray.maxFraction;
        if (fixture.TestPoint(ray.p1)) return startsInside(colliderOf(fixture));
        b2RayCastOutput hit;
        // A ray that only leaves a surface does not hit it.
        if (!fixture.RayCast(&hit, ray, 0) || b2Dot(hit.normal, ray.p2 - ray.p1) > 0) return ray.maxFraction;
        return visit(Hit{&colliderOf(fixture), hit.fraction, fromBox(hit.normal)});
    };
    struct Search {
        const b2BroadPhase& tree;
        decltype(test)& meet;
        b2RayCastInput ray;

        float RayCastCallback(const b2RayCastInput& clipped, int proxy) {
            return meet(clipped, fixtureAt(tree, proxy));
        }
        // As the ray walk does: the visit shortens the ray, and 0 ends it.
        bool QueryCallback(int proxy) {
            const float wanted = meet(ray, fixtureAt(tree, proxy));
            if (wanted > 0) ray.maxFraction = wanted;
            return wanted != 0;
        }
    } search{simulation.tree(), test, {toBox(from), toBox(to), 1}};
    if (!alongAxis(from, to)) return search.tree.RayCast(&search, search.ray);

    // Along an axis the ray walk's test of a node comes down to the box's, which costs less. The box walk meets
    // the same fixtures in the same order, and also some beyond a shortened ray, which then pass it by.
    const b2AABB box = boxOf(search.ray.p1, search.ray.p2);
    if (!leaves) return search.tree.Query(&search, box);
    for (const int leaf : *leaves) {
        if (b2TestOverlap(search.tree.GetFatAABB(leaf), box) && !search.QueryCallback(leaf)) return;
    }
}

/// A little more than the area is searched, so that the next search finds it still inside while what searches moves.
constexpr float aroundArea = 0.25F;

RayHit reported(const Hit& hit, Vec2 from, Vec2 to) {
    return {&hit.collider->owner, lerp(from, to, hit.fraction), hit.normal, hit.fraction};
}

b2CircleShape circleOf(float radius) {
    b2CircleShape circle;
    circle.m_radius = std::max(capped(radius, farthest), 0.F);
    return circle;
}

/// Visits the colliders in a circle, some more than once, with their gap from its centre.
template <class Visit>
void forCollidersNear(Simulation& simulation, Vec2 center, float radius, LayerMask mask, Visit&& visit) {
    if (!inReach(center) || !(radius >= 0)) return;
    simulation.refresh();
    radius = std::min(radius, farthest);
    forFixturesNear(simulation, {center - radius, center + radius}, mask, [&](b2Fixture& fixture) {
        std::optional<Vec2> nearest;
        if (!fixture.TestPoint(toBox(center))) keepCloser(nearest, Placed(fixture), center);
        ColliderState& collider = colliderOf(fixture);
        // Those that hold the centre get a gap below 0, the lower the nearer their object is.
        const float gap = nearest ? distance(*nearest, center) : -1 / (1 + distance(collider.owner.position(), center));
        if (gap <= radius) visit(collider, gap);
    });
    forMapsAt(simulation, center, mask, [&](ColliderState& map) { visit(map, 0.F); });
}

/// The colliders in their order, each at its first place only.
Physics::Colliders distinct(const std::vector<Hit>& hits) {
    Physics::Colliders colliders;
    for (const Hit& hit : hits)
        if (!std::exchange(hit.collider->listed, true)) colliders.emplace_back(&hit.collider->owner);
    for (const Hit& hit : hits) hit.collider->listed = false;
    return colliders;
}

}  // namespace

std::optional<RayHit> Physics::rayCast(Vec2 from, Vec2 direction, float range, LayerMask mask) {
    direction = unit(direction);
    if (direction == Vec2(0) || !(range >= 0)) return {};
    return lineCast(from, from + direction * std::min(range, longestRay), mask);
}

std::optional<RayHit> Physics::lineCast(Vec2 from, Vec2 to, LayerMask mask) {
    Hit first;
    forHits(*simulation_, from, to, mask, [&](const Hit& hit) {
        if (hit.fraction < first.fraction) first = hit;
        return first.fraction;
    });
    return first.collider ? std::optional(reported(first, from, to)) : std::nullopt;
}

std::span<const RayHit> Physics::lineCastAll(Vec2 from, Vec2 to, LayerMask mask) {
    const Line line{from, to};
    return lineCastAll({&line, 1}, mask).front();
}

template <class Report>
void Physics::castLines(std::span<const Line> lines, LayerMask mask, Surroundings* surroundings, Report&& report) {
    // Those along an axis share a search of the area that holds them all.
    int sharing = 0;
    Bounds area;
    for (const Line& line : lines) {
        if (!inReach(line.from) || !inReach(line.to) || !alongAxis(line.from, line.to)) continue;
        const b2AABB box = boxOf(toBox(line.from), toBox(line.to));
        const Bounds bounds{fromBox(box.lowerBound), fromBox(box.upperBound)};
        area = sharing++ == 0 ? bounds : Bounds{glm::min(area.min, bounds.min), glm::max(area.max, bounds.max)};
    }
    const bool shared = sharing > 1;
    const std::vector<int>* leaves = nullptr;
    if (shared) {
        simulation_->refresh();
        leaves = &leavesIn(area, surroundings);
    }

    for (const Line& line : lines) {
        found_.clear();
        const auto visit = [&](const Hit& hit) {
            const auto same = [&](const Found& known) { return known.collider == hit.collider; };
            if (const auto known = std::ranges::find_if(found_, same); known != found_.end()) {
                if (known->fraction <= hit.fraction) return 1.F;
                found_.erase(known);
            }
            const auto farther = [&](const Found& known) { return known.fraction > hit.fraction; };
            found_.insert(std::ranges::find_if(found_, farther), {hit.collider, hit.fraction, hit.normal});
            return 1.F;
        };
        forHits(*simulation_, line.from, line.to, mask, visit, leaves);
        report(line);
    }
}

std::span<const std::span<const RayHit>> Physics::lineCastAll(std::span<const Line> lines, LayerMask mask,
                                                              Surroundings* surroundings) {
    hits_.clear();
    lineEnds_.clear();
    castLines(lines, mask, surroundings, [&](const Line& line) {
        for (const Found& hit : found_)
            hits_.push_back(reported({hit.collider, hit.fraction, hit.normal}, line.from, line.to));
        lineEnds_.push_back(hits_.size());
    });

    lineHits_.clear();
    std::size_t first = 0;
    for (const std::size_t end : lineEnds_)
        lineHits_.emplace_back(hits_.data() + std::exchange(first, end), hits_.data() + end);
    return lineHits_;
}

// A reference to each collider that a line meets would touch memory of its own, far from the search's: for a
// creature's feet, that of its own parts, which the farthest hit hardly ever is.
std::span<const std::optional<RayHit>> Physics::lineCastFarthest(std::span<const Line> lines, LayerMask mask,
                                                                 Surroundings* surroundings) {
    farthest_.clear();
    castLines(lines, mask, surroundings, [&](const Line& line) {
        std::optional<RayHit>& farthest = farthest_.emplace_back();
        if (found_.empty()) return;
        const Found& last = found_.back();
        farthest = reported({last.collider, last.fraction, last.normal}, line.from, line.to);
    });
    return farthest_;
}

// Filtered by the area, the leaves of a larger one are what a walk of the area meets, in the same order.
const std::vector<int>& Physics::leavesIn(const Bounds& area, Surroundings* around) {
    const auto walk = [&](const Bounds& box, std::vector<int>& leaves) -> const std::vector<int>& {
        gatherLeaves(simulation_->tree(), {toBox(box.min), toBox(box.max)}, leaves);
        return leaves;
    };
    if (!around) return walk(area, leaves_);
    const TreeRevision revision = simulation_->treeRevision();
    if (around->revision_ == revision && around->area_.contains(area.min) && around->area_.contains(area.max))
        return around->leaves_;
    around->revision_ = revision;
    around->area_ = {area.min - aroundArea, area.max + aroundArea};
    return walk(around->area_, around->leaves_);
}

std::optional<RayHit> Physics::circleCast(Vec2 from, float radius, Vec2 to, LayerMask mask) {
    if (!inReach(from) || !inReach(to)) return {};
    simulation_->refresh();
    const b2CircleShape circle = circleOf(radius);
    std::optional<RayHit> first;
    forMapsAt(*simulation_, from, mask, [&](ColliderState& map) { first = {&map.owner, from, unit(from - to), 0}; });
    const Bounds path = Bounds::between(from, to);
    forFixturesNear(*simulation_, {path.min - circle.m_radius, path.max + circle.m_radius}, mask, [&](b2Fixture& near) {
        const std::optional<Impact> impact = sweep({circle, from}, to - from, Placed(near));
        if (impact && (!first || impact->fraction < first->fraction))
            first = {&colliderOf(near).owner, impact->point, impact->normal, impact->fraction};
    });
    return first;
}

Ref<Collider> Physics::overlapPoint(Vec2 point, LayerMask mask) {
    return overlapCircle(point, 0, mask);
}

Ref<Collider> Physics::overlapCircle(Vec2 center, float radius, LayerMask mask) {
    Hit nearest;
    forCollidersNear(*simulation_, center, radius, mask, [&](ColliderState& collider, float gap) {
        if (gap < nearest.fraction) nearest = {&collider, gap};
    });
    return nearest.collider ? &nearest.collider->owner : nullptr;
}

Physics::Colliders Physics::overlapCircleAll(Vec2 center, float radius, LayerMask mask) {
    std::vector<Hit> hits;
    forCollidersNear(*simulation_, center, radius, mask, [&](ColliderState& collider, float gap) {
        hits.push_back({&collider, gap});
    });
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.fraction < b.fraction; });
    return distinct(hits);
}

Physics::Colliders Physics::overlapArea(const Bounds& area, LayerMask mask) {
    if (std::isnan(area.size().x) || std::isnan(area.size().y)) return {};
    simulation_->refresh();
    const Bounds within = Bounds::between(capped(area.min, farthest), capped(area.max, farthest));
    const Vec2 half = glm::max(within.size() / 2.F, 1e-3F);
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    box.m_radius = 0;
    std::vector<Hit> hits;
    forOverlaps(*simulation_, {box, within.center()}, mask,
                [&](ColliderState& collider) { hits.push_back({&collider}); });
    return distinct(hits);
}

}  // namespace kb

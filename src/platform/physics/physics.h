#pragma once

#include <optional>
#include <span>

#include "platform/physics/collider.h"

namespace kb {

class Simulation;

/// Where a ray met a collider.
struct RayHit {
    Ref<Collider> collider;
    Vec2 point, normal;
    float fraction;  ///< Of the ray's length; 0 when it started inside.

    Object& object() const { return collider->object(); }
    template <class T>
    Ref<T> get() const {
        return collider->get<T>();
    }
};

/// A stretch between two points.
struct Line {
    Vec2 from, to;
};

/// Of a world's index of shapes: while it stays the same, a search of the index meets the same shapes in the same
/// order.
struct TreeRevision {
    std::uint64_t world = 0;  ///< Which world, of all that were made; 0 for none.
    int insertions = 0;       ///< Of shapes into the index, new or moved.
    int shapes = 0;

    bool operator==(const TreeRevision&) const = default;
};

/// What lies round a spot that is searched step after step, such as the ground under a creature's feet. A search that
/// is given it may reuse what an earlier one found there, for as long as nothing has entered the world's index of
/// shapes, left it or moved in it. Belongs to whoever searches; at first it holds nothing.
class Surroundings {
private:
    friend class Physics;

    TreeRevision revision_;
    Bounds area_{};            ///< That was searched: somewhat more than was asked for.
    std::vector<int> leaves_;  ///< Of the index in the area, in the order of its walks.
};

/// The 2D world. Queries see triggers, and objects that were placed earlier in the same frame. Lists hold a collider
/// once, in a stable order; hits are sorted by distance.
class Physics {
public:
    using Colliders = std::vector<Ref<Collider>>;

    explicit Physics(Engine& engine);
    ~Physics();

    /// The direction need not have length 1; a zero direction hits nothing.
    std::optional<RayHit> rayCast(Vec2 from, Vec2 direction, float range = infinity,
                                  LayerMask mask = LayerMask::usual());
    std::optional<RayHit> lineCast(Vec2 from, Vec2 to, LayerMask mask = LayerMask::usual());
    /// The list is good until the next call; it allocates nothing.
    std::span<const RayHit> lineCastAll(Vec2 from, Vec2 to, LayerMask mask = LayerMask::usual());
    /// The same for each line, in their order. Lines along an axis that lie close together, such as those under a
    /// creature's feet, share one search of the world, so that together they cost little more than one.
    std::span<const std::span<const RayHit>> lineCastAll(std::span<const Line> lines,
                                                         LayerMask mask = LayerMask::usual(),
                                                         Surroundings* surroundings = nullptr);
    /// Of each line's list, only the farthest hit, which is all that a look for the ground needs: the nearer ones are
    /// not made, and neither are the references to their colliders. Good until the next call.
    std::span<const std::optional<RayHit>> lineCastFarthest(std::span<const Line> lines,
                                                            LayerMask mask = LayerMask::usual(),
                                                            Surroundings* surroundings = nullptr);
    std::optional<RayHit> circleCast(Vec2 from, float radius, Vec2 to, LayerMask mask = LayerMask::usual());

    Ref<Collider> overlapPoint(Vec2 point, LayerMask mask = LayerMask::usual());
    /// The first of `overlapCircleAll`; it allocates nothing.
    Ref<Collider> overlapCircle(Vec2 center, float radius, LayerMask mask = LayerMask::usual());
    /// Nearest to the centre first; of those that hold it, the one whose object is nearest.
    Colliders overlapCircleAll(Vec2 center, float radius, LayerMask mask = LayerMask::usual());
    Colliders overlapArea(const Bounds& area, LayerMask mask = LayerMask::usual());

    /// The pair neither collides nor triggers, for as long as both exist.
    void ignore(Collider& a, Collider& b, bool ignored = true);
    /// Whether the pair collides: their layers meet and it is not ignored.
    bool meets(const Collider& a, const Collider& b) const;
    /// Ignores every pair among the active colliders on and under the object.
    void ignoreWithin(const Object& root);
    /// Ignores every pair of the collider with an active one on or under the object.
    void ignoreAll(Collider& collider, const Object& root);

    /// Simulates, moves the objects, then delivers contacts, triggers and joint breaks.
    void step(float seconds);

    int bodyCount() const;
    int jointCount() const;
    /// Of the poses of all bodies.
    std::uint64_t hash() const;
    /// Processor time spent so far inside the solver library's own step.
    double solverSeconds() const;

    Simulation& simulation() const { return *simulation_; }  ///< For bodies, colliders and joints.

private:
    /// A hit on a line while its list is gathered, kept apart from `hits_` so that sorting moves no references.
    struct Found {
        ColliderState* collider;
        float fraction;
        Vec2 normal;
    };

    /// Gathers each line's hits in `found_`, nearest first, and hands them to `report` with the line.
    template <class Report>
    void castLines(std::span<const Line> lines, LayerMask mask, Surroundings* surroundings, Report&& report);
    /// The leaves of the index that may reach into the area, in the order of its walks.
    const std::vector<int>& leavesIn(const Bounds& area, Surroundings* around);

    std::unique_ptr<Simulation> simulation_;
    std::vector<Found> found_;
    std::vector<RayHit> hits_;
    std::vector<std::size_t> lineEnds_;
    std::vector<std::span<const RayHit>> lineHits_;
    std::vector<std::optional<RayHit>> farthest_;
    std::vector<int> leaves_;
};

void addPhysicsComponents(Registry& registry);

}  // namespace kb

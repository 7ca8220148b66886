#pragma once

#include <map>
#include <set>

#include "platform/physics/solver/collider_state.h"

namespace kb {

class TileMap;

/// A tile map as Box2D sees it: one-sided edges between filled and empty cells, built a chunk at a time. Each
/// edge knows its neighbours, so nothing catches on the seams. What lies inside is answered from the cells.
struct TileMapState final : ColliderState {
    using ColliderState::ColliderState;
    ~TileMapState() override;

    void attach(Simulation& world) override;
    void detach() override;
    void refresh() override;
    bool contains(Vec2 point) const override;
    std::optional<Vec2> closestPoint(Vec2 point) const override;
    void forFixtures(const std::function<void(b2Fixture&)>& visit) const override;

    /// Moves a body whose core, at that point in the world, is in a filled cell, where the edges do not hold it, some
    /// way toward the open. Returns whether it moved it.
    bool unbury(BodyState& buried, Vec2 core) const;
    /// Whether the point lies round the chunks that it has built; only there can it contain anything, or `unbury` move
    /// anything.
    bool near(Vec2 point) const { return extent_.contains(point); }
    /// Narrows a region round a point to where, like the point, it has no filled cell. Returns false, and leaves the
    /// region as it was, where the point lies in a filled cell.
    bool narrowClearing(Vec2 point, Bounds& clearing) const;

    int mapSlot = -1;

private:
    using Chunk = std::pair<int, int>;

    Vec2 cellOf(Vec2 point) const { return glm::floor((point - origin_) / cellSize_); }
    void cellChanged(Int2 cell);
    void rebuild(Chunk chunk, const b2FixtureDef& model);
    b2Body& districtOf(Chunk chunk);
    void dropChunks();

    Ref<TileMap> map_;
    Vec2 origin_{0};
    float cellSize_ = 0;
    Bounds extent_{Vec2(infinity), Vec2(-infinity)};  ///< Round every chunk that it has built.
    b2FixtureDef model_;
    /// One static body for each square of many chunks, because every step visits every body.
    std::map<Chunk, b2Body*> districts_;
    std::map<Chunk, std::vector<b2Fixture*>> edges_;
    std::set<Chunk> changed_;
};

}  // namespace kb

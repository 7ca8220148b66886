#include "platform/physics/solver/tile_map_state.h"

#include <array>
#include <bit>

#include "platform/graphics/tile_map.h"
#include "platform/physics/solver/probes.h"

namespace kb {
namespace {

constexpr int side = TileMap::chunkSize;
constexpr int districtSide = 16;  // Chunks.
constexpr float risePerStep = 0.3F;
const std::array<Int2, 4> facings{Int2(0, 1), Int2(1, 0), Int2(-1, 0), Int2(0, -1)};

int chunkOf(int cell) {
    return (cell >= 0 ? cell : cell - side + 1) / side;
}

/// Which cells of a chunk, and of the ring round it, are filled: a row to a word, bit x + 1 for column x.
class Cells {
public:
    /// `chunk` counts in chunks.
    Cells(const TileMap& map, Int2 chunk) {
        // Cells -1 and `side` lie in the neighbours.
        const auto neighbour = [](int cell) { return cell < 0 ? -1 : cell < side ? 0 : 1; };
        std::array<const TileMap::Chunk*, 9> around{};
        for (int i = 0; i < 9; ++i) around[i] = map.chunkAt(chunk + Int2(i % 3 - 1, i / 3 - 1));
        for (int y = -1; y <= side; ++y) {
            for (int x = -1; x <= side; ++x) {
                const Int2 from(neighbour(x), neighbour(y));
                const auto* tiles = around[(from.y + 1) * 3 + from.x + 1];
                const Int2 own = Int2(x, y) - from * side;
                if (tiles && (*tiles)[own.y * side + own.x] != 0) rows_[y + 1] |= 1U << (x + 1);
            }
        }
    }

    bool filled(Int2 cell) const { return (rows_[cell.y + 1] >> (cell.x + 1) & 1) != 0; }
    /// Whether the cell is the chunk's own and has an open face on that side.
    bool exposed(Int2 cell, Int2 out) const {
        return cell.x >= 0 && cell.x < side && cell.y >= 0 && cell.y < side && filled(cell) && !filled(cell + out);
    }
    /// The cells of a row of the chunk that are `exposed` on that side, bit x for column x.
    std::uint32_t exposedIn(int y, Int2 out) const {
        if (y < 0 || y >= side) return 0;
        return (rows_[y + 1] >> 1) & ~(rows_[y + 1 + out.y] >> (1 + out.x)) & wholeRow;
    }
    /// Which way the surface goes on past the end of a cell's face.
    Vec2 onward(Int2 cell, Int2 along, Int2 out) const {
        return !filled(cell + along) ? -out : filled(cell + along + out) ? out : along;
    }

private:
    static constexpr std::uint32_t wholeRow = (1U << side) - 1;
    std::array<std::uint32_t, side + 2> rows_{};
};

/// The edge along the run of open faces that starts at a cell, anticlockwise round the solid.
b2EdgeShape edgeFrom(const Cells& cells, Int2 first, Int2 along, Int2 out, float cellSize) {
    Int2 last = first;
    while (cells.exposed(last + along, out)) last += along;
    const Vec2 from = Vec2(first) + Vec2(out - along + 1) / 2.F, to = Vec2(last) + Vec2(out + along + 1) / 2.F;
    b2EdgeShape edge;
    edge.SetOneSided(toBox((from + cells.onward(first, -along, out)) * cellSize), toBox(from * cellSize),
                     toBox(to * cellSize), toBox((to + cells.onward(last, along, out)) * cellSize));
    return edge;
}

/// The edges along every run of a chunk's open faces, placed `offset` from its corner.
std::vector<b2EdgeShape> edgesOf(const Cells& cells, float cellSize, b2Vec2 offset) {
    std::vector<b2EdgeShape> edges;
    for (Int2 out : facings) {
        const Int2 along(-out.y, out.x);
        for (int y = 0; y < side; ++y) {
            // A run of open faces starts where the cell behind it along the surface has none.
            const std::uint32_t behind = cells.exposedIn(y - along.y, out);
            const std::uint32_t behindHere = along.x < 0 ? behind >> 1 : along.x > 0 ? behind << 1 : behind;
            for (std::uint32_t starts = cells.exposedIn(y, out) & ~behindHere; starts != 0; starts &= starts - 1) {
                b2EdgeShape& edge =
                    edges.emplace_back(edgeFrom(cells, Int2(std::countr_zero(starts), y), along, out, cellSize));
                for (b2Vec2* vertex : {&edge.m_vertex0, &edge.m_vertex1, &edge.m_vertex2, &edge.m_vertex3})
                    *vertex += offset;
            }
        }
    }
    return edges;
}

/// Whether a fixture holds that very edge.
bool holds(const b2Fixture& fixture, const b2EdgeShape& edge) {
    const auto& built = static_cast<const b2EdgeShape&>(*fixture.GetShape());
    const auto same = [](b2Vec2 a, b2Vec2 b) { return a.x == b.x && a.y == b.y; };
    return built.m_oneSided == edge.m_oneSided && same(built.m_vertex0, edge.m_vertex0) &&
           same(built.m_vertex1, edge.m_vertex1) && same(built.m_vertex2, edge.m_vertex2) &&
           same(built.m_vertex3, edge.m_vertex3);
}

}  // namespace

TileMapState::~TileMapState() {
    detach();
}

void TileMapState::attach(Simulation& world) {
    ColliderState::attach(world);
    world.tileMaps.add(*this);
}

void TileMapState::detach() {
    if (!running) return;
    dropChunks();
    map_ = nullptr;
    simulation->tileMaps.remove(*this);
    ColliderState::detach();
}

void TileMapState::dropChunks() {
    for (const auto& [district, body] : std::exchange(districts_, {})) simulation->world.DestroyBody(body);
    edges_.clear();
    changed_.clear();
}

void TileMapState::cellChanged(Int2 cell) {
    for (int x = chunkOf(cell.x - 1); x <= chunkOf(cell.x + 1); ++x)
        for (int y = chunkOf(cell.y - 1); y <= chunkOf(cell.y + 1); ++y) changed_.emplace(x, y);
    invalidate();
}

void TileMapState::refresh() {
    ++simulation->groundRevision;  // Whatever changed the map made it stale, and a step brings it up to date first.
    const Ref<TileMap> map = owner.get<TileMap>();
    const Vec2 origin = owner.position();
    if (!map || !(map->cellSize >= 0.01F && map->cellSize <= 1000)) {
        map_ = nullptr;
        return dropChunks();
    }
    const b2FixtureDef model = prepare();
    const auto traits = [](const b2FixtureDef& d) {
        return std::tuple(d.friction, d.restitution, d.isSensor, d.filter.categoryBits);
    };
    if (map != map_ || origin != origin_ || map->cellSize != cellSize_ || traits(model) != traits(model_)) {
        dropChunks();
        map_ = map;
        origin_ = origin;
        cellSize_ = map->cellSize;
        model_ = model;
        map->onChange = [this, alive = Ref<Collider>(&owner)](Int2 cell) {
            if (alive) cellChanged(cell);
        };
        for (Int2 chunk : map->chunks()) changed_.emplace(chunk.x, chunk.y);
    }
    for (Chunk chunk : std::exchange(changed_, {})) rebuild(chunk, model);
}

b2Body& TileMapState::districtOf(Chunk chunk) {
    const Int2 district = glm::round(Vec2(chunk.first, chunk.second) / static_cast<float>(districtSide));
    b2Body*& body = districts_[{district.x, district.y}];
    if (!body) {
        b2BodyDef definition;
        definition.position = toBox(map_->cornerOf(district * districtSide * side));
        body = simulation->world.CreateBody(&definition);
    }
    return *body;
}

// An edge that the change left as it was keeps its fixture, and with it its contacts: what rests there is not dropped
// for a step, and a blast's many rebuilds do not take every edge of a chunk out of Box2D's tree and put it back.
void TileMapState::rebuild(Chunk chunk, const b2FixtureDef& model) {
    std::vector<b2Fixture*> old;
    if (auto built = edges_.extract(chunk)) old = std::move(built.mapped());
    const Vec2 corner = map_->cornerOf(Int2(chunk.first, chunk.second) * side);
    std::vector<b2EdgeShape> wanted;
    if (inReach(corner)) {
        extent_ = {glm::min(extent_.min, corner), glm::max(extent_.max, corner + cellSize_ * side)};
        simulation->wake({corner, corner + cellSize_ * side}, model.filter.maskBits);
        wanted = edgesOf(Cells(*map_, Int2(chunk.first, chunk.second)), cellSize_,
                         toBox(corner) - districtOf(chunk).GetPosition());
    }

    std::vector<b2Fixture*> kept(wanted.size(), nullptr);
    for (b2Fixture*& fixture : old) {
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            if (!kept[i] && holds(*fixture, wanted[i])) {
                kept[i] = std::exchange(fixture, nullptr);
                conform(*kept[i], model);
                break;
            }
        }
    }
    for (b2Fixture* gone : old) {
        if (gone) gone->GetBody()->DestroyFixture(gone);
    }
    if (wanted.empty()) return;
    b2Body& district = districtOf(chunk);
    std::vector<b2Fixture*>& edges = edges_[chunk];
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (!kept[i]) {
            b2FixtureDef fixture = model;
            fixture.shape = &wanted[i];
            kept[i] = district.CreateFixture(&fixture);
        }
        edges.push_back(kept[i]);
    }
}

void TileMapState::forFixtures(const std::function<void(b2Fixture&)>& visit) const {
    for (const auto& [chunk, edges] : edges_)
        for (b2Fixture* fixture : edges) visit(*fixture);
}

// The cell is worked out from the place and size that the edges were built for, which a query or a step brings up to
// date first; within the extent it is never far off.
bool TileMapState::contains(Vec2 point) const {
    return extent_.contains(point) && map_ && map_->tile(Int2(cellOf(point))) != 0;
}

bool TileMapState::narrowClearing(Vec2 point, Bounds& clearing) const {
    if (!near(point)) {
        // The extent is shut out on the side where the point lies farthest from it.
        const Vec2 low = extent_.min - point, high = point - extent_.max;
        const int axis = std::max(low.x, high.x) >= std::max(low.y, high.y) ? 0 : 1;
        if (low[axis] >= high[axis]) {
            clearing.max[axis] = std::min(clearing.max[axis], std::nextafter(extent_.min[axis], -infinity));
        } else {
            clearing.min[axis] = std::max(clearing.min[axis], std::nextafter(extent_.max[axis], infinity));
        }
        return true;
    }
    if (!map_) return true;
    const Vec2 cell = cellOf(point);
    if (map_->tile(Int2(cell)) != 0) return false;
    // Rounding is monotonic, so a point between two corners that fall in this cell falls in it too.
    const float margin = cellSize_ / 64;
    const Vec2 low = origin_ + cell * cellSize_ + margin, high = low + (cellSize_ - 2 * margin);
    if (cellOf(low) == cell && cellOf(high) == cell) {
        clearing = {glm::max(clearing.min, low), glm::min(clearing.max, high)};
    } else {
        clearing = {Vec2(infinity), Vec2(-infinity)};  // Too far out for the floats to tell; asked again next time.
    }
    return true;
}

std::optional<Vec2> TileMapState::closestPoint(Vec2 point) const {
    std::optional<Vec2> best;
    for (float reach = 1; reach < 8 * farthest; reach *= 4) {
        forFixturesNear(*simulation, {point - reach, point + reach}, LayerMask::of(layer), [&](b2Fixture& fixture) {
            if (&colliderOf(fixture) == this) keepCloser(best, Placed(fixture), point);
        });
        if (best && distance(*best, point) <= reach) break;
    }
    return best;
}

// Only a face close by counts; from deeper inside the way is up, lest the body leave through the bottom of the world.
bool TileMapState::unbury(BodyState& buried, Vec2 core) const {
    b2Body& moved = *buried.handle;
    if (trigger || !contains(core) || !buried.coreCollider->meets(*this)) return false;

    const Int2 cell = map_->cellAt(core);
    const Vec2 fromMiddle = core - map_->cornerOf(cell) - cellSize_ / 2;
    Vec2 way(0, 1);
    float depth = infinity;
    for (Int2 out : facings) {
        const float toFace = cellSize_ / 2 - dot(fromMiddle, Vec2(out));
        if (toFace < depth && map_->tile(cell + out) == 0) {
            depth = toFace;
            way = out;
        }
    }
    const Vec2 velocity = fromBox(moved.GetLinearVelocity());
    moved.SetLinearVelocity(toBox(velocity - way * std::min(dot(velocity, way), 0.F)));
    moved.SetTransform(moved.GetPosition() + toBox(way * std::min(depth + 0.05F, risePerStep)), moved.GetAngle());
    moved.SetAwake(true);
    return true;
}

}  // namespace kb

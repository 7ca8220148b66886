#include "platform/graphics/tile_map.h"

#include "platform/graphics/view.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

constexpr int chunkSize = TileMap::chunkSize;
constexpr float furthestCell = 1 << 20;

Int2 chunkOf(Int2 cell) {
    return (cell - (cell & (chunkSize - 1))) / chunkSize;
}

int indexInChunk(Int2 cell) {
    return (cell.y & (chunkSize - 1)) * chunkSize + (cell.x & (chunkSize - 1));
}

/// Rounds down; what is absurdly far away, or not a number, ends up at the edge of the grid.
Int2 wholeCell(Vec2 cell) {
    const auto whole = [](float x) {
        return x > -furthestCell ? std::floor(std::min(x, furthestCell)) : -furthestCell;
    };
    return {whole(cell.x), whole(cell.y)};
}

bool encloses(const std::vector<Vec2>& polygon, Vec2 point) {
    bool inside = false;
    Vec2 a = polygon.back();
    for (const Vec2& b : polygon) {
        if ((a.y > point.y) != (b.y > point.y) && point.x < lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
            inside = !inside;
        a = b;
    }
    return inside;
}

/// Scatters neighbouring cells over the pictures without a visible pattern.
std::size_t variantAt(Int2 cell, std::size_t count) {
    std::uint32_t hash =
        static_cast<std::uint32_t>(cell.x) * 0x9e3779b1U + static_cast<std::uint32_t>(cell.y) * 0x85ebca77U;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6dU;
    return (hash ^ hash >> 13) % count;
}

}  // namespace

void TileKind::describe(Type<TileKind>& type) {
    type.field("symbol", &TileKind::symbol).field("sprites", &TileKind::sprites).field("tops", &TileKind::tops);
}

void TilePatch::describe(Type<TilePatch>& type) {
    type.field("tile", &TilePatch::tile).field("rect", &TilePatch::rect).field("polygon", &TilePatch::polygon);
    type.field("at", &TilePatch::at).field("rows", &TilePatch::rows);
}

void TileMap::describe(Type<TileMap>& type) {
    type.base<Renderer>().field("cellSize", &TileMap::cellSize).field("kinds", &TileMap::kinds);
    type.field("patches", &TileMap::patches);
    type.method("cellAt", &TileMap::cellAt).method("tile", &TileMap::tile).method("setTile", &TileMap::setTile);
    type.method("tileCount", &TileMap::tileCount);
}

Int2 TileMap::cellAt(Vec2 world) const {
    return wholeCell((world - position()) / cellSize);
}

Vec2 TileMap::cornerOf(Int2 cell) const {
    return position() + Vec2(cell) * cellSize;
}

TileMap::Tile TileMap::tile(Int2 cell) const {
    const Int2 chunk = chunkOf(cell);
    const auto found = cells().find({chunk.x, chunk.y});
    return found == chunks_->end() ? 0 : found->second[indexInChunk(cell)];
}

void TileMap::setTile(Int2 cell, Tile tile) {
    if (tile >= 0 && tile <= std::ssize(kinds) && store(cell, tile) && onChange) onChange(cell);
}

int TileMap::tileCount() const {
    std::size_t count = 0;
    for (const auto& [place, chunk] : cells()) count += chunk.size() - std::ranges::count(chunk, 0);
    return static_cast<int>(count);
}

std::vector<Int2> TileMap::chunks() const {
    std::vector<Int2> places;
    for (const auto& [place, chunk] : cells()) places.emplace_back(place.first, place.second);
    return places;
}

bool TileMap::store(Int2 cell, Tile value) const {
    if (tile(cell) == value) return false;
    const Int2 chunk = chunkOf(cell);
    cells()[{chunk.x, chunk.y}][indexInChunk(cell)] = static_cast<std::uint16_t>(value);
    return true;
}

TileMap::Chunks& TileMap::cells() const {
    if (!chunks_) {
        chunks_.emplace();
        for (const TilePatch& patch : patches) apply(patch);
    }
    return *chunks_;
}

TileMap::Tile TileMap::tileFor(std::string_view symbol) const {
    if (symbol == ".") return 0;
    const auto kind = std::ranges::find(kinds, symbol, &TileKind::symbol);
    if (kind != kinds.end()) return static_cast<Tile>(kind - kinds.begin()) + 1;
    throw ContentError("the tile map \"" + object().name + "\" has no kind with the symbol \"" + std::string(symbol) +
                       '"');
}

void TileMap::apply(const TilePatch& patch) const {
    const auto fill = [&](Int2 low, Int2 high, auto covers) {
        const Tile value = tileFor(patch.tile);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                if (covers(Vec2(x, y) + 0.5F)) store({x, y}, value);
            }
        }
    };
    if (const Region& r = patch.rect; !r.empty())
        fill({r.x, r.y}, {r.x + r.w - 1, r.y + r.h - 1}, [](Vec2) { return true; });
    if (!patch.polygon.empty()) {
        Bounds box{patch.polygon[0], patch.polygon[0]};
        for (const Vec2& point : patch.polygon) box = {glm::min(box.min, point), glm::max(box.max, point)};
        fill(wholeCell(box.min), wholeCell(box.max), [&](Vec2 centre) { return encloses(patch.polygon, centre); });
    }
    int y = patch.at.y + static_cast<int>(patch.rows.size());
    for (const std::string& row : patch.rows) {
        --y;
        for (int x = 0; x < std::ssize(row); ++x) {
            if (row[x] != ' ' && row[x] != '.') store({patch.at.x + x, y}, tileFor({&row[x], 1}));
        }
    }
}

template <class Visit>
void TileMap::forEachTile(Int2 low, Int2 high, Visit visit) const {
    const Chunks& all = cells();
    const Int2 first = chunkOf(low), last = chunkOf(high);
    for (auto it = all.lower_bound({first.x, first.y}); it != all.end() && it->first.first <= last.x; ++it) {
        const Int2 origin = Int2(it->first.first, it->first.second) * chunkSize;
        const Int2 from = glm::max(low, origin), to = glm::min(high, origin + chunkSize - 1);
        for (int x = from.x; x <= to.x && from.y <= to.y; ++x) {
            bool covered = tile({x, to.y + 1}) != 0;
            for (int y = to.y; y >= from.y; --y) {
                const Tile value = it->second[indexInChunk({x, y})];
                if (value != 0 && value <= std::ssize(kinds)) visit(Int2(x, y), value, covered);
                covered = value != 0;
            }
        }
    }
}

void TileMap::draw(const View& view) const {
    struct Picture {
        Patch patch;
        Vec2 pixels;
    };
    const float side = cellSize * view.scale;
    std::vector<std::vector<Picture>> bodies, tops;
    float overhang = 0;
    for (const TileKind& kind : kinds) {
        bodies.emplace_back();
        tops.emplace_back();
        for (const Sprite& sprite : kind.sprites) bodies.back().push_back({view.canvas.patch(sprite, Vec2(side))});
        for (const Sprite& sprite : kind.tops) {
            const Vec2 size = sprite.localBounds().size();
            tops.back().push_back({view.canvas.patch(sprite, size * view.scale), size * view.scale});
            overhang = std::max({overhang, size.x, size.y});
        }
    }

    // Neighbours work their common corners out from the same numbers, so no seam opens at any zoom.
    const Vec2 origin = view.toScreen(position());
    const auto corner = [&](Int2 cell) { return origin + Vec2(cell) * side; };
    const Ink ink = view.canvas.ink(color, blend);
    const Bounds seen = view.world();
    forEachTile(cellAt(seen.min), cellAt(seen.max), [&](Int2 cell, Tile value, bool) {
        const std::vector<Picture>& pictures = bodies[value - 1];
        if (pictures.empty()) return;
        view.canvas.rectangle(pictures[variantAt(cell, pictures.size())].patch, {corner(cell), corner(cell + 1)}, ink);
    });
    forEachTile(cellAt(seen.min - overhang), cellAt(seen.max + overhang), [&](Int2 cell, Tile value, bool covered) {
        if (covered || tops[value - 1].empty()) return;
        const std::size_t variant = variantAt(cell, tops[value - 1].size());
        const Picture& top = tops[value - 1][variant];
        const Vec2 pivot = kinds[value - 1].tops[variant].pivot, spare = top.pixels - Vec2(side, 0);
        const Vec2 shift = (0.5F - pivot) * top.pixels;
        view.canvas.rectangle(
            top.patch, {corner(cell + Int2(0, 1)) - spare / 2.F + shift, corner(cell + 1) + spare / 2.F + shift}, ink);
    });
}

}  // namespace kb

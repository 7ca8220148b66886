/*
 * Keeps a sparse grid of tiles in chunks of 16 by 16 and draws the part in view, along with the
 * walls behind cells that were dug out. `cells` fills the grid from the patches on first use;
 * after that, single cells are read through `tile` and written through `store`. `setTile` adds to
 * `store` a record of the cleared cell and the call to `onChange`, while patches go to `store`
 * directly and leave neither. `forEachTile` hands the visible tiles to the passes for pictures,
 * outlines and tops; `TileBackWall` walks the record of dug cells instead.
 */
#include "platform/graphics/tile_map.h"

#include "platform/graphics/view.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

constexpr int chunkSize = TileMap::chunkSize;
constexpr float furthestCell = 1 << 20;
constexpr float patchReach = 1 << 15, largestPatch = 1e6F;  // Cells.

// Rounds toward minus infinity, where plain division would round toward zero and put cells -15 to
// 15 into one chunk. For cell -1, `-1 & 15` is 15, so (-1 - 15) / 16 gives chunk -1. The mask
// relies on `chunkSize` being a power of two.
Int2 chunkOf(Int2 cell) {
    return (cell - (cell & (chunkSize - 1))) / chunkSize;
}

// The mask brings negative cells into 0 to 15 as well: cell (-1, 2) is at 2 * 16 + 15 = 47.
int indexInChunk(Int2 cell) {
    return (cell.y & (chunkSize - 1)) * chunkSize + (cell.x & (chunkSize - 1));
}

/// Rounds down; what is absurdly far away, or not a number, ends up at the edge of the grid.
Int2 wholeCell(Vec2 cell) {
    const auto whole = [](float x) {
        // The comparison is false for NaN, which therefore takes the lower edge. Without the
        // limits, converting a huge or undefined float to an int would be undefined behaviour.
        return x > -furthestCell ? std::floor(std::min(x, furthestCell)) : -furthestCell;
    };
    return {whole(cell.x), whole(cell.y)};
}

// Needs at least one point; the callers test for an empty polygon first.
Bounds boxAround(const std::vector<Vec2>& polygon) {
    Bounds box{polygon[0], polygon[0]};
    for (const Vec2& point : polygon) box = {glm::min(box.min, point), glm::max(box.max, point)};
    return box;
}

// Counts the edges crossed by a ray from the point toward greater x; an odd number means inside.
// Starting from the last point closes the polygon.
bool encloses(const std::vector<Vec2>& polygon, Vec2 point) {
    bool inside = false;
    Vec2 a = polygon.back();
    for (const Vec2& b : polygon) {
        // One end has to lie above the point and the other not. So the ray counts one crossing,
        // not two, where the outline passes upward through a corner at its height, and a level
        // edge is skipped before it could divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
            inside = !inside;
        a = b;
    }
    return inside;
}

/// How the cells of one kind are drawn: one of several pictures each, or each its piece of one large picture.
struct Look {
    std::vector<Patch> variants;
    Int2 span{1};  ///< Cells that one picture covers.
};

Look patternLook(const View& view, const Sprite& pattern, float cellSize) {
    Look look;
    // Gives the nearest whole number of cells, and at least one because `drawCell` divides by it.
    // A pattern 1.9 units wide over cells of 0.5 covers floor(3.8 + 0.5) = 4 cells and is
    // stretched a little to fit.
    look.span = glm::max(wholeCell(pattern.localBounds().size() / cellSize + 0.5F), 1);
    look.variants.push_back(view.canvas.patch(pattern, Vec2(look.span) * cellSize * view.scale));
    return look;
}

/// Scatters neighbouring cells over the pictures without a visible pattern.
std::size_t variantAt(Int2 cell, std::size_t count) {
    // The hash depends on the cell alone, so a cell keeps its picture from frame to frame.
    // Unsigned arithmetic lets the products wrap, also for negative cells. `count` must not be 0;
    // the callers return early when there are no variants.
    std::uint32_t hash =
        static_cast<std::uint32_t>(cell.x) * 0x9e3779b1U + static_cast<std::uint32_t>(cell.y) * 0x85ebca77U;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6dU;
    return (hash ^ hash >> 13) % count;
}

}  // namespace

void TileKind::describe(Type<TileKind>& type) {
    type.field("symbol", &TileKind::symbol).field("sprites", &TileKind::sprites).field("tops", &TileKind::tops);
    type.field("pattern", &TileKind::pattern).field("wall", &TileKind::wall);
}

void TilePatch::describe(Type<TilePatch>& type) {
    type.field("tile", &TilePatch::tile).field("rect", &TilePatch::rect).field("polygon", &TilePatch::polygon);
    type.field("at", &TilePatch::at).field("rows", &TilePatch::rows);
}

void TileMap::describe(Type<TileMap>& type) {
    type.base<Renderer>().field("cellSize", &TileMap::cellSize).field("kinds", &TileMap::kinds);
    type.field("patches", &TileMap::patches);
    type.field("outline", &TileMap::outline).field("outlineWidth", &TileMap::outlineWidth);
    type.method("cellAt", &TileMap::cellAt).method("tile", &TileMap::tile).method("setTile", &TileMap::setTile);
    type.method("tileCount", &TileMap::tileCount);
}

// Cells left of the object or below it are negative: with the object at 0 and cells of 0.5, x =
// -0.2 becomes -0.4 and so cell -1.
Int2 TileMap::cellAt(Vec2 world) const {
    return wholeCell((world - position()) / cellSize);
}

Vec2 TileMap::cornerOf(Int2 cell) const {
    return position() + Vec2(cell) * cellSize;
}

TileMap::Tile TileMap::tile(Int2 cell) const {
    const Chunk* chunk = chunkAt(chunkOf(cell));
    return chunk ? (*chunk)[indexInChunk(cell)] : 0;
}

void TileMap::setTile(Int2 cell, Tile tile) {
    // Has to be read before `store` overwrites it.
    const Tile before = this->tile(cell);
    // A tile without a kind, or one that the cell holds already, ends here with no record and no
    // call.
    if (tile < 0 || tile > std::ssize(kinds) || !store(cell, tile)) return;
    // `store` has reported a change, so `before` is not 0 here. The entry stays when the cell is
    // filled again, and is replaced when it is next cleared.
    if (tile == 0) dug_[{cell.x, cell.y}] = before;
    if (onChange) onChange(cell);
}

int TileMap::tileCount() const {
    std::size_t count = 0;
    for (const auto& [place, chunk] : cells()) count += chunk.size() - std::ranges::count(chunk, 0);
    return static_cast<int>(count);
}

// A null result is remembered too, which spares the search for repeated looks into empty space.
// That is why `store` has to forget the last look.
const TileMap::Chunk* TileMap::chunkAt(Int2 chunk) const {
    const std::pair place(chunk.x, chunk.y);
    if (lastLook_ && lastLook_->first == place) return lastLook_->second;
    // `cells()` has to come first, as it creates the `chunks_` that the next line reads.
    const auto found = cells().find(place);
    lastLook_.emplace(place, found == chunks_->end() ? nullptr : &found->second);
    return lastLook_->second;
}

std::vector<Int2> TileMap::chunks() const {
    std::vector<Int2> places;
    for (const auto& [place, chunk] : cells()) places.emplace_back(place.first, place.second);
    return places;
}

// Const because the grid is filled on demand, even from const readers. Clearing a cell in a chunk
// that does not exist stops at the comparison, so no empty chunk is made for it.
bool TileMap::store(Int2 cell, Tile value) const {
    if (tile(cell) == value) return false;
    const Int2 chunk = chunkOf(cell);
    // A new chunk starts out all zero, since the map's `operator[]` value-initializes it.
    cells()[{chunk.x, chunk.y}][indexInChunk(cell)] = static_cast<std::uint16_t>(value);
    lastLook_.reset();  // The chunk may be new.
    return true;
}

TileMap::Chunks& TileMap::cells() const {
    if (!chunks_) {
        // Has to exist before the patches are applied: `apply` comes back here through `store` and
        // `tile`, and would otherwise recurse without end. The patches are read this once, so
        // later changes to them do not reach the grid.
        chunks_.emplace();
        for (const TilePatch& patch : patches) apply(patch);
    }
    return *chunks_;
}

// Where kinds share a symbol, the first one wins. Tile 3 stands for `kinds[2]`, because 0 is taken
// by the empty cell.
TileMap::Tile TileMap::tileFor(std::string_view symbol) const {
    const auto kind = std::ranges::find(kinds, symbol, &TileKind::symbol);
    return kind == kinds.end() ? 0 : static_cast<Tile>(kind - kinds.begin()) + 1;
}

void TileMap::check(std::string_view field, const Value& written) const {
    if (field != "patches") return;
    for (std::size_t i = 0; i < patches.size(); ++i) {
        const TilePatch& patch = patches[i];
        const Value& where = written.items()[i];
        const auto require = [&](const std::string& symbol) {
            // "." needs no kind. Any other unknown symbol has to be caught here, because `tileFor`
            // would turn it into 0 and `apply` would quietly clear the cells.
            if (symbol != "." && tileFor(symbol) == 0) where.fail("no kind of tile has the symbol \"" + symbol + '"');
        };
        if (!patch.rect.empty() || !patch.polygon.empty()) require(patch.tile);
        for (const std::string& row : patch.rows)
            for (const char symbol : row)
                if (symbol != ' ') require({symbol});

        // NaN fails these comparisons too. The reach lies well inside the limit of `wholeCell`, so
        // the box of a polygon that passes is not clipped there.
        const auto near = [](Vec2 cell) { return std::abs(cell.x) <= patchReach && std::abs(cell.y) <= patchReach; };
        if (!near(patch.at) || !std::ranges::all_of(patch.polygon, near))
            where.fail("expected a patch within 32768 cells of the middle");
        // The box counts, not the polygon's own area, because `apply` tests each cell of the box.
        // A thin sliver running diagonally across 2000 by 2000 cells makes four million and fails.
        const Vec2 box = patch.polygon.empty() ? Vec2(0) : boxAround(patch.polygon).size();
        if (box.x * box.y > largestPatch || static_cast<float>(patch.rect.w * patch.rect.h) > largestPatch)
            where.fail("expected a patch of at most a million cells");
    }
}

// The rectangle, the polygon and the rows are filled in this order, so where they overlap the
// later one wins, just as a later patch wins over an earlier one.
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
        const Bounds box = boxAround(patch.polygon);
        fill(wholeCell(box.min), wholeCell(box.max), [&](Vec2 centre) { return encloses(patch.polygon, centre); });
    }
    // Rows are listed from the top while y grows upward: with `at.y` = 5 and three rows, y starts
    // at 8 and the rows land at 7, 6 and 5.
    int y = patch.at.y + static_cast<int>(patch.rows.size());
    for (const std::string& row : patch.rows) {
        --y;
        for (int x = 0; x < std::ssize(row); ++x) {
            if (row[x] != ' ' && row[x] != '.') store({patch.at.x + x, y}, tileFor({&row[x], 1}));
        }
    }
}

template <class Visit>
void TileMap::forEachTile(const View& view, float margin, Visit visit) const {
    const Chunks& all = cells();
    const Int2 low = cellAt(view.world().min - margin), high = cellAt(view.world().max + margin);
    const Int2 first = chunkOf(low), last = chunkOf(high);
    // Chunks are sorted by column, then by row, so the walk starts at the first column in view and
    // stops after the last. Chunks above or below the view in those columns may come up too; for
    // them the clipped range is empty.
    for (auto it = all.lower_bound({first.x, first.y}); it != all.end() && it->first.first <= last.x; ++it) {
        const Int2 chunk(it->first.first, it->first.second);
        const auto open = [&](Int2 cell) {
            // A neighbour in the same chunk is read directly; one across the border takes the
            // longer way through `tile`.
            return (chunkOf(cell) == chunk ? it->second[indexInChunk(cell)] : tile(cell)) == 0;
        };
        // With cells 3 to 20 in view, chunk 1 holds 16 to 31 and is clipped to 16 to 20.
        const Int2 from = glm::max(low, chunk * chunkSize), to = glm::min(high, (chunk + 1) * chunkSize - 1);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const Tile value = it->second[indexInChunk({x, y})];
                // Passing over tiles beyond the end of `kinds` lets the visitors index by `value -
                // 1` without a check.
                if (value == 0 || value > std::ssize(kinds)) continue;
                visit(Int2(x, y), value, [&, x, y](Int2 side) { return open(Int2(x, y) + side); });
            }
        }
    }
}

Bounds TileMap::pixelsOf(Int2 cell, const View& view) const {
    const Vec2 origin = view.toScreen(position());
    const float side = cellSize * view.scale;
    return {origin + Vec2(cell) * side, origin + Vec2(cell + 1) * side};
}

// The order decides what covers what: outlines lie over the edges of the pictures, and tops over
// the outline they sit on.
void TileMap::draw(const View& view) const {
    drawCells(view);
    if (outlineWidth > 0) drawOutline(view);
    drawTops(view);
}

void drawCell(const View& view, const Look& look, Int2 cell, const Bounds& pixels, Ink ink) {
    const auto& [variants, span] = look;
    if (variants.empty()) return;
    // `%` keeps the sign of the cell, so the span is added to bring it into range. With a span of
    // 4, cell -1 becomes (-1 + 4) % 4 = 3 and shows the last quarter, 0.75 to 1.
    const Int2 piece = (cell % span + span) % span;
    const Vec2 from = Vec2(piece) / Vec2(span), to = Vec2(piece + 1) / Vec2(span);
    const auto [low, high] = pixels;
    view.canvas.quad(variants[variantAt(cell, variants.size())], {{{low, from, ink},
                                                                   {{high.x, low.y}, {to.x, from.y}, ink},
                                                                   {high, to, ink},
                                                                   {{low.x, high.y}, {from.x, to.y}, ink}}});
}

void TileMap::drawCells(const View& view) const {
    const float side = cellSize * view.scale;
    // Gets an entry for each kind, even one without pictures, so that `value - 1` finds the right
    // one.
    std::vector<Look> looks;
    for (const TileKind& kind : kinds) {
        if (kind.pattern) {
            looks.push_back(patternLook(view, kind.pattern, cellSize));
        } else {
            Look& look = looks.emplace_back();
            for (const Sprite& sprite : kind.sprites) look.variants.push_back(view.canvas.patch(sprite, Vec2(side)));
        }
    }

    const Ink ink = view.canvas.ink(color, blend);
    forEachTile(view, 0, [&](Int2 cell, Tile value, auto) {
        drawCell(view, looks[value - 1], cell, pixelsOf(cell, view), ink);
    });
}

void TileMap::drawOutline(const View& view) const {
    const Patch plain = view.canvas.patch({}, Vec2(1));
    const Ink ink = view.canvas.ink(outline * color, blend);
    // Keeps the line at least one pixel wide: 0.02 units at 30 pixels to the unit would make 0.6.
    const float half = std::max(outlineWidth * view.scale, 1.F) / 2;
    // The line grows by half its width at its ends as well, so that two lines meeting at a corner
    // fill it.
    const auto line = [&](Vec2 from, Vec2 to) { view.canvas.rectangle(plain, {from - half, to + half}, ink); };
    forEachTile(view, outlineWidth, [&](Int2 cell, Tile, auto isOpen) {
        const auto [low, high] = pixelsOf(cell, view);
        if (isOpen({-1, 0})) line(low, {low.x, high.y});
        if (isOpen({1, 0})) line({high.x, low.y}, high);
        if (isOpen({0, -1})) line(low, {high.x, low.y});
        if (isOpen({0, 1})) line({low.x, high.y}, high);
    });
}

void TileMap::drawTops(const View& view) const {
    struct Top {
        Patch patch;
        Bounds pixels;  ///< From the middle of the cell's top edge.
    };
    std::vector<std::vector<Top>> tops;
    float overhang = 0;
    for (const TileKind& kind : kinds) {
        tops.emplace_back();
        for (const Sprite& sprite : kind.tops) {
            const Bounds bounds = sprite.localBounds();
            tops.back().push_back({view.canvas.patch(sprite, bounds.size() * view.scale),
                                   {bounds.min * view.scale, bounds.max * view.scale}});
            // Serves as the margin below, so that a cell outside the view is still visited when
            // its top reaches in.
            overhang = std::max({overhang, bounds.size().x, bounds.size().y});
        }
    }
    if (overhang == 0) return;

    const Ink ink = view.canvas.ink(color, blend);
    forEachTile(view, overhang, [&](Int2 cell, Tile value, auto isOpen) {
        const std::vector<Top>& variants = tops[value - 1];
        // Testing for no variants first keeps `variantAt` from dividing by a count of 0.
        if (variants.empty() || !isOpen({0, 1}) || dug_.contains({cell.x, cell.y + 1})) return;
        const Top& top = variants[variantAt(cell, variants.size())];
        const Bounds square = pixelsOf(cell, view);
        const Vec2 middle{square.center().x, square.max.y};
        view.canvas.rectangle(top.patch, {middle + top.pixels.min, middle + top.pixels.max}, ink);
    });
}

void TileBackWall::describe(Type<TileBackWall>& type) {
    type.base<Renderer>().field("map", &TileBackWall::map).field("shade", &TileBackWall::shade);
    type.field("lip", &TileBackWall::lip).field("edge", &TileBackWall::edge);
}

void TileBackWall::draw(const View& view) const {
    if (!map || map->dugCells().empty()) return;
    const TileMap& ground = *map;
    std::vector<Look> looks;
    for (const TileKind& kind : ground.kinds)
        looks.push_back(kind.wall ? patternLook(view, kind.wall, ground.cellSize) : Look{});

    const Patch plain = view.canvas.patch({}, Vec2(1));
    const Ink ink = view.canvas.ink(color, blend), shadeInk = view.canvas.ink(shade * color, blend),
              lipInk = view.canvas.ink(lip * color, blend);
    const float shadeWidth = edge * view.scale, lipWidth = shadeWidth / 2;
    const Int2 low = ground.cellAt(view.world().min), high = ground.cellAt(view.world().max);
    const TileMap::DugCells& dug = ground.dugCells();
    // The ordered map bounds the columns; the rows have to be filtered inside the loop.
    for (auto it = dug.lower_bound({low.x, low.y}); it != dug.end() && it->first.first <= high.x; ++it) {
        const Int2 cell(it->first.first, it->first.second);
        const TileMap::Tile was = it->second;
        // A dug cell may have been filled again, and its old tile may lie beyond the present
        // kinds.
        if (cell.y < low.y || cell.y > high.y || was <= 0 || was > std::ssize(looks) || ground.tile(cell) != 0)
            continue;
        const Look& look = looks[was - 1];
        if (look.variants.empty()) continue;
        const Bounds pixels = ground.pixelsOf(cell, view);
        drawCell(view, look, cell, pixels, ink);
        if (edge <= 0) continue;

        // The ground casts its shade down and to the right into the hole, and catches the light on the far sides.
        const auto solid = [&](int x, int y) { return ground.tile(cell + Int2(x, y)) != 0; };
        // Holes next to each other are not solid, so no shade or lip separates them.
        const bool above = solid(0, 1), left = solid(-1, 0), below = solid(0, -1), right = solid(1, 0);
        const auto [from, to] = pixels;
        // The strips are cut to fit around one another, since translucent colours would be laid on
        // twice where they overlap. In a cell from 0 to 40 with ground on all sides and a shade 8
        // wide, `top` is 32 and `start` is 8; the lower lip then runs from x = 8 to 40 and the
        // right one from y = 4 to 32.
        const float top = to.y - (above ? shadeWidth : 0), start = from.x + (left ? shadeWidth : 0);
        if (above) view.canvas.rectangle(plain, {{from.x, top}, to}, shadeInk);
        if (left) view.canvas.rectangle(plain, {from, {start, top}}, shadeInk);
        // Ground that touches just the upper left corner casts a square, which joins the strip of
        // the open cell to the left with that of the open cell above.
        if (!above && !left && solid(-1, 1))
            view.canvas.rectangle(plain, {{from.x, to.y - shadeWidth}, {from.x + shadeWidth, to.y}}, shadeInk);
        const float bottom = from.y + (below ? lipWidth : 0);
        if (below) view.canvas.rectangle(plain, {{start, from.y}, {to.x, bottom}}, lipInk);
        if (right) view.canvas.rectangle(plain, {{to.x - lipWidth, bottom}, {to.x, top}}, lipInk);
    }
}

}  // namespace kb

#pragma once

#include <array>
#include <functional>
#include <map>

#include "platform/content/cross_checked.h"
#include "platform/graphics/renderer.h"

namespace kb {

/// A kind of tile. Which of several pictures a cell shows depends only on where it is.
struct TileKind {
    std::string symbol;           ///< The character that stands for it in `rows`.
    std::vector<Sprite> sprites;  ///< Stretched over the cell.
    Sprite
        pattern;  ///< In place of `sprites`: a seamless picture of several cells, of which each cell shows its piece.
    /// Drawn over a cell with nothing above it, at their own size, centred on its top edge; but not in dug holes.
    std::vector<Sprite> tops;
    /// A seamless picture like `pattern`, of what lies behind a cell of this kind once it has been dug out. A
    /// `TileBackWall` shows it.
    Sprite wall;

    static void describe(Type<TileKind>& type);
};

/// Cells to fill when the map is created: the region of cells `rect`, or `rows` of symbols (top row first, space and
/// "." leaving the cell as it is) whose lower left cell is `at`, or the cells whose centres lie in `polygon` (in
/// cells).
struct TilePatch {
    std::string tile;  ///< Symbol for `rect` and `polygon`; "." clears.
    Region rect;
    std::vector<Vec2> polygon;
    Int2 at{0};
    std::vector<std::string> rows;

    static void describe(Type<TilePatch>& type);
};

/// An unbounded grid of square tiles, kept in chunks. Cell (0, 0) has its lower left corner at the object, which must
/// not be turned or scaled.
class TileMap final : public Renderer, public CrossChecked {
public:
    /// 0 for none, else one more than an index into `kinds`.
    using Tile = int;
    static constexpr int chunkSize = 16;

    float cellSize = 0.5F;
    std::vector<TileKind> kinds;
    std::vector<TilePatch> patches;
    Color outline;           ///< Of the line along every side that faces an empty cell.
    float outlineWidth = 0;  ///< In units.

    static void describe(Type<TileMap>& type);

    Int2 cellAt(Vec2 world) const;
    Vec2 cornerOf(Int2 cell) const;  ///< Lower left, in the world.
    Tile tile(Int2 cell) const;
    void setTile(Int2 cell, Tile tile);
    int tileCount() const;

    // For its collider.
    /// The chunks that have held a tile, in a stable order. Chunk (i, j) starts at cell (i, j) times `chunkSize`.
    std::vector<Int2> chunks() const;
    /// The tiles of a chunk, row by row from the lowest.
    using Chunk = std::array<std::uint16_t, chunkSize * chunkSize>;
    /// Those of chunk (i, j), or null if it has never held one.
    const Chunk* chunkAt(Int2 chunk) const;
    /// Called after each change of a cell.
    std::function<void(Int2 cell)> onChange;

    /// The cells that have been cleared since the map was filled, and the tile that each held last, by column and row.
    /// Some may have been filled again.
    using DugCells = std::map<std::pair<int, int>, Tile>;
    const DugCells& dugCells() const { return dug_; }
    /// The pixels that a cell covers. Neighbours work their common corners out from the same numbers, so no seam opens
    /// at any zoom.
    Bounds pixelsOf(Int2 cell, const View& view) const;

private:
    using Chunks = std::map<std::pair<int, int>, Chunk>;

    void draw(const View& view) const override;
    void drawCells(const View& view) const;
    void drawOutline(const View& view) const;
    void drawTops(const View& view) const;

    /// The cells, filled from the patches when first needed.
    Chunks& cells() const;
    void check(std::string_view field, const Value& written) const override;
    void apply(const TilePatch& patch) const;
    /// 0 also for an unknown symbol.
    Tile tileFor(std::string_view symbol) const;
    /// Returns whether the cell changed.
    bool store(Int2 cell, Tile tile) const;
    /// Calls `visit(cell, tile, isOpen)` for the tiles within `margin` units of the view; `isOpen(side)` tells whether
    /// the neighbour on that side is empty.
    template <class Visit>
    void forEachTile(const View& view, float margin, Visit visit) const;

    mutable std::optional<Chunks> chunks_;
    /// What the last look for a chunk found, null for none: looks come in runs close together, such as those for the
    /// parts of one body after another. A chunk, once made, stays where it is.
    mutable std::optional<std::pair<std::pair<int, int>, const Chunk*>> lastLook_;
    DugCells dug_;
};

/// What shows behind the cells of a tile map that have been dug out: the `wall` of the kind that each held, shaded
/// along the sides where the tiles lie above it or to its left and lit along the others. It is drawn at its own order,
/// so that what falls into a hole is seen in front of it.
class TileBackWall final : public Renderer {
public:
    Ref<TileMap> map;
    Color shade;     ///< Laid over the wall along a side that borders the ground above it or to its left.
    Color lip;       ///< Laid over the wall along a side that borders the ground below it or to its right.
    float edge = 0;  ///< Width of the shade, in units; the lip is half as wide.

    static void describe(Type<TileBackWall>& type);

private:
    void draw(const View& view) const override;
};

}  // namespace kb

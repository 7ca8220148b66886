/*
 * Fills a tile map from overlapping patches and checks the cells, the chunks and the change
 * reports. Later patches overwrite earlier ones, so their order matters.
 */
#include "platform/graphics/tile_map.h"

#include "support/sandbox.h"

namespace kb {
namespace {

TEST(TileMap, IsFilledByItsPatchesInOrderAndReportsChanges) {
    Sandbox box;
    const auto map = box.build(R"(
position: [1, 0]
TileMap:
  kinds: [{symbol: a}, {symbol: b}]
  patches:
    - {tile: a, rect: [-17, -2, 20, 2]}
    - {tile: ".", rect: [0, -1, 1, 1]}
    - {at: [-1, -1], rows: ["b", "b.b"]}
    - {tile: b, polygon: [[40, 0], [44.2, 0], [40, 4.2]]}
)")
                         ->get<TileMap>();
    // The rectangle gives 40 and the dot clears one. The rows are listed from the top, so only
    // their first `b` falls on an empty cell. The triangle takes the 10 cells whose centres it
    // holds.
    EXPECT_EQ(map->tileCount(), 40 - 1 + 1 + 10);
    // The map stands at x = 1, so the point is at -0.1 in it, which rounds down to -1 and not to
    // 0.
    EXPECT_EQ(map->cellAt({0.9F, -0.1F}), Int2(-1, -1));
    for (const auto& [cell, tile] :
         {std::pair{Int2(-17, -2), 1}, {{-18, -2}, 0}, {{0, -1}, 0}, {{-1, 0}, 2}, {{1, -1}, 2}}) {
        EXPECT_EQ(map->tile(cell), tile) << cell.x << ", " << cell.y;
    }
    EXPECT_EQ(map->chunks(), (std::vector<Int2>{{-2, -1}, {-1, -1}, {-1, 0}, {0, -1}, {2, 0}}));

    std::vector<Int2> changed;
    map->onChange = [&](Int2 cell) { changed.push_back(cell); };
    map->setTile({-1, 0}, 0);
    map->setTile({-1, 0}, 0);
    map->setTile({5, 5}, 3);
    map->setTile(map->cellAt({NAN, infinity}), 0);
    // Only the first call counts: the second changes nothing, 3 is beyond the two kinds, and the
    // last has no real cell.
    EXPECT_EQ(changed, (std::vector<Int2>{{-1, 0}}));
}

}  // namespace
}  // namespace kb

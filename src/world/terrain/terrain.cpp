/*
 * Removes tiles from the map on the same object and spawns effects for them. Hard contacts and
 * outside callers go through `exptile`, which clears a block cell by cell with `knockOut`; `tile`
 * and `tilxxe` clear a single cell without particles.
 */
#include "world/terrain/terrain.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/tile_map.h"
#include "platform/physics/contact.h"
#include "platform/scene/type.h"

namespace kb {

void tilemapexp::describe(Type<tilemapexp>& type) {
    type.field("particel", &tilemapexp::particel).field("o", &tilemapexp::o).field("size", &tilemapexp::size, 0, 100);
    type.field("power", &tilemapexp::power).field("_b", &tilemapexp::_b);
    type.method("exptile", &tilemapexp::exptile).method("tile", &tilemapexp::tile);
    type.method("tilxxe", &tilemapexp::tilxxe);
}

void tilemapexp::exptile(Vec2 p, int s, int x) {
    TileMap& tiles = *get<TileMap>();
    const Int2 center = tiles.cellAt(p);
    bool blockBroke = false;
    for (int row = -s; row < s; ++row) {
        // Both ranges leave out their upper end: s = 5 and x = 1 cover rows -5 to 4 and columns -1
        // to 0. `|=` still calls `knockOut` after a hit, where `||` would stop clearing at the
        // first tile.
        for (int column = -x; column < x; ++column) blockBroke |= knockOut(tiles, center + Int2(column, row));
    }
    // This cell alone brings up `o` but doesn't shake the camera.
    const bool edgeBroke = x > 0 && knockOut(tiles, center + Int2(x, 0));

    if (blockBroke || edgeBroke) spawn(o, p);
    if (blockBroke && _b) camera().shake(3.3F, 1, 0.1F, 0.2F);
}

void tilemapexp::tile(Vec2 p) {
    TileMap& tiles = *get<TileMap>();
    tiles.setTile(tiles.cellAt(p), 0);
}

void tilemapexp::tilxxe(Vec2 p) {
    spawn(o, position());
    tile(p);
}

void tilemapexp::onContactBegin(const Contact& contact) {
    // The fraction is dropped first: with a `power` of 10, an impulse of 10.9 does nothing and 11
    // breaks the terrain.
    if (std::trunc(contact.impulse()) > power) exptile(contact.point(), size, 1);
}

bool tilemapexp::knockOut(TileMap& tiles, Int2 cell) {
    // Tile 0 is an empty cell. Leaving here keeps blasts through empty space from spawning
    // particles.
    if (tiles.tile(cell) == 0) return false;
    tiles.setTile(cell, 0);
    spawn(particel, tiles.cornerOf(cell));
    return true;
}

void breakStruckTerrain(const Contact& contact) {
    if (const auto terrain = contact.other.get<tilemapexp>()) terrain->exptile(contact.point(), 5, 1);
}

}  // namespace kb

#pragma once

#include "platform/graphics/tile_map.h"

namespace kb {

class destroytrach;

/// An eraser: clears the cell of terrain under the held pointer.
class YYYY : public Component {
public:
    LayerMask layer;

    static void describe(Type<YYYY>& type);

private:
    void onFrame() override;
};

/// A brush: lays a tile under the first finger.
class drowtiles : public Component {
public:
    TileMap::Tile _tile = 0;
    Ref<TileMap> _tilemap;

    static void describe(Type<drowtiles>& type);

private:
    void onStart() override;
    void onFrame() override;

    Ref<destroytrach> world_;
};

/// Fills a rectangle of a tile map, from cell (0, 0), with random tiles.
class randomgen : public Component {
public:
    Ref<TileMap> tilemap;
    std::vector<TileMap::Tile> levelTiles;
    int width = 10, height = 10;  ///< In cells.

    static void describe(Type<randomgen>& type);

private:
    void onStart() override;
};

}  // namespace kb

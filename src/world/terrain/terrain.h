#pragma once

#include "platform/scene/component.h"

namespace kb {

class TileMap;

/// Makes the tile map on its object destructible: hard blows, weapons and powers knock blocks of cells out of it.
class tilemapexp : public Component {
public:
    Template particel;  ///< Left at every cleared cell, so keep it cheap.
    Template o;         ///< Shown once for each blast.
    int size = 0;       ///< Rows that a hard contact clears above and below itself.
    float power = 0;    ///< Largest whole impulse it withstands.
    bool _b = true;     ///< Blasts shake the camera.

    static void describe(Type<tilemapexp>& type);

    /// Clears 2s rows by 2x columns round the cell at p, and the cell that makes p's own row symmetric.
    void exptile(Vec2 p, int s, int x);
    /// Quietly clears the cell at p.
    void tile(Vec2 p);
    /// The same, but shows `o` where the terrain's object is.
    void tilxxe(Vec2 p);

private:
    void onContactBegin(const Contact& contact) override;
    /// Returns whether the cell held a tile.
    bool knockOut(TileMap& tiles, Int2 cell);
};

/// Knocks a narrow shaft into whatever the contact meets, if that is terrain.
void breakStruckTerrain(const Contact& contact);

/// The impulse above which a heavy body, a plate of armour or a superpowered limb breaks the terrain that it hits or
/// presses. It is the same for all of them; the content tunes their mass and speed instead.
constexpr float terrainGivesWay = 50;

}  // namespace kb

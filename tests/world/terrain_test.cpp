/*
 * Blasts holes in a small block of tiles and compares the remaining cells, drawn as text, with the
 * expected picture. The effects are empty tagged objects, so the tests can count crumbs and blasts
 * in the scene, and the camera's offset tells whether the view shook.
 */
#include "world/terrain/terrain.h"

#include "app/game.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/tile_map.h"
#include "support/sandbox.h"

namespace kb {
namespace {

/// A block of 7 by 7 cells round cell (0, 0), whose effects are empty objects that can be counted.
struct Quarry : Sandbox {
    Ref<tilemapexp> terrain;

    Quarry() : Sandbox(gameComponents()) {
        terrain = build(R"(
            TileMap: {kinds: [{symbol: x}], patches: [{tile: x, rect: [-3, -3, 7, 7]}]}
            tilemapexp:
            children: {eye: {Camera: }})")
                      ->get<tilemapexp>();
        terrain->particel = content().parse("tag: crumbs");
        terrain->o = content().parse("tag: blast");
    }

    /// The rows from the top, with "." for a cleared cell.
    std::string picture() const {
        std::string rows;
        // Rows run from y = 3 down to -3, so the text reads as the block looks. Character 0 is
        // cell (-3, 3).
        for (int y = 3; y >= -3; --y) {
            for (int x = -3; x <= 3; ++x) rows += terrain->get<TileMap>()->tile({x, y}) ? 'x' : '.';
            if (y > -3) rows += ' ';
        }
        return rows;
    }

    // Advances the game by five frames, so look at the picture and count the effects first.
    bool shakes() {
        frames(5);
        return terrain->camera().shakeOffset() != Vec2(0);
    }
};

TEST(Terrain, ABlastClearsItsBlockAndOneMoreCell) {
    // Cells are half a unit wide, so (0.2, 2.2) lies in cell (0, 4), above the block. With 1 and 1
    // the blast spans one cell below and left of the hit cell up to the hit cell itself, here y
    // from 3 to 4, and only the two cells at y = 3 exist. The one more cell lies to the right in
    // the hit row, at the distance of columns. With no rows it goes alone, without a shake.
    const struct {
        Vec2 point;
        int rows, columns;
        std::string left;
        bool shakes;
    } cases[] = {
        {{0.2F, 0.2F}, 1, 1, "xxxxxxx xxxxxxx xxxxxxx xx...xx xx..xxx xxxxxxx xxxxxxx", true},
        {{0.2F, 0.2F}, 2, 2, "xxxxxxx xxxxxxx x....xx x.....x x....xx x....xx xxxxxxx", true},
        {{-0.2F, -0.2F}, 5, 1, "x..xxxx x..xxxx x..xxxx x..xxxx x...xxx x..xxxx x..xxxx", true},
        {{0.2F, 2.2F}, 1, 1, "xx..xxx xxxxxxx xxxxxxx xxxxxxx xxxxxxx xxxxxxx xxxxxxx", true},
        {{0.2F, 0.2F}, 0, 3, "xxxxxxx xxxxxxx xxxxxxx xxxxxx. xxxxxxx xxxxxxx xxxxxxx", false},
        {{0.2F, 0.2F}, 2, 0, "xxxxxxx xxxxxxx xxxxxxx xxxxxxx xxxxxxx xxxxxxx xxxxxxx", false},
        {{9, 9}, 2, 2, "xxxxxxx xxxxxxx xxxxxxx xxxxxxx xxxxxxx xxxxxxx xxxxxxx", false},
    };
    for (const auto& blast : cases) {
        SCOPED_TRACE(blast.left);
        Quarry quarry;
        quarry.terrain->exptile(blast.point, blast.rows, blast.columns);

        const auto cleared = std::ranges::count(blast.left, '.');
        EXPECT_EQ(quarry.picture(), blast.left);
        // One crumb object for each cleared cell, but a single blast for the whole hole.
        EXPECT_EQ(std::ssize(quarry.scene().tagged("crumbs")), cleared);
        EXPECT_EQ(std::ssize(quarry.scene().tagged("blast")), cleared > 0 ? 1 : 0);
        EXPECT_EQ(quarry.shakes(), blast.shakes);
    }
}

TEST(Terrain, SingleCellsGoWithoutCrumbsOrShake) {
    Quarry quarry;
    // The two points fall in cells (-3, 3) and (3, 3), the ends of the top row.
    quarry.terrain->tile({-1.2F, 1.7F});
    quarry.terrain->tilxxe({1.7F, 1.7F});

    EXPECT_EQ(quarry.picture().substr(0, 7), ".xxxxx.");
    EXPECT_TRUE(quarry.scene().tagged("crumbs").empty());
    ASSERT_EQ(quarry.scene().tagged("blast").size(), 1U);
    EXPECT_EQ(quarry.scene().tagged("blast")[0]->position(), Vec2(0));
    EXPECT_FALSE(quarry.shakes());
}

}  // namespace
}  // namespace kb

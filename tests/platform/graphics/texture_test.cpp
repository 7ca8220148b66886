/*
 * Checks textures from storage to use: copies that share texels until written, bounds, PNG and SVG
 * reading, sprites and outlines, and the packer that shares out room on a page. Random input comes
 * from fixed seeds, so a failure can be repeated. Bad input to the bounds and decoding functions
 * should give an empty result or false, while a bad sprite in YAML throws ContentError.
 */
#include "platform/graphics/texture.h"

#include <climits>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/picture_formats.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/shelf_packer.h"
#include "support/sandbox.h"

namespace kb {
namespace {

constexpr Texel red{255, 0, 0, 255}, blue{0, 0, 255, 255}, clear{};

// Returns nothing because ASSERT_TRUE can only be used in a function returning void; a failure
// leaves this helper, not the calling test.
void fill(Texture& texture, Region region, Texel texel) {
    ASSERT_TRUE(texture.write(region, std::vector(region.w * region.h, texel)));
}

TEST(Texture, CopiesShareTexelsUntilOneIsWritten) {
    const TexturePtr sheet = Texture::create(8, 8);
    sheet->set(3, 4, red);
    // `part` begins at (2, 2) of the sheet and `inner` at (3, 3), so the red texel at (3, 4) is
    // (1, 2) in one and (0, 1) in the other.
    const TexturePtr whole = sheet->copy(), part = sheet->copy({2, 2, 4, 4}), inner = part->copy({1, 1, 2, 2});
    EXPECT_EQ(inner->get(0, 1), red);
    EXPECT_EQ(inner->bitmap(), sheet->bitmap());

    part->set(0, 0, blue);
    sheet->set(3, 4, blue);
    EXPECT_EQ(part->get(0, 0), blue);
    EXPECT_EQ(part->get(1, 2), red);
    EXPECT_EQ(sheet->get(2, 2), clear);
    EXPECT_EQ(whole->get(3, 4), red);
    EXPECT_EQ(inner->get(0, 1), red);

    // This write replaces the whole of `part`. Whether or not texels are shared to do it, a later
    // write to `part` must leave the sheet alone.
    ASSERT_TRUE(part->write({0, 0}, *sheet, {3, 4, 4, 4}));
    EXPECT_EQ(part->get(0, 0), blue);
    part->set(0, 0, red);
    EXPECT_EQ(sheet->get(3, 4), blue);
}

TEST(Texture, RefusesWhatLiesOutsideEvenWhereItsSheetGoesOn) {
    const TexturePtr sheet = Texture::create(8, 8);
    fill(*sheet, sheet->region(), red);
    const TexturePtr part = sheet->copy({2, 2, 4, 4});
    // The sheet goes on beyond `part`, so a check against the sheet alone would let some of these
    // through. INT_MAX makes the sum of position and size overflow, and -2 by -2 has an area of 4,
    // just the number of texels offered.
    for (const Region outside :
         {Region{-1, 0, 2, 2}, {3, 3, 2, 2}, {INT_MAX, 0, 2, 2}, {1, 1, INT_MAX, 1}, {2, 2, -2, -2}}) {
        EXPECT_FALSE(part->copy(outside));
        EXPECT_TRUE(part->read(outside).empty());
        EXPECT_FALSE(part->write(outside, std::vector(4, blue)));
        EXPECT_FALSE(sheet->write({0, 0}, *part, outside));
    }
    EXPECT_FALSE(part->write({0, 0, 2, 2}, std::vector(3, blue)));
    // Single texels outside are ignored when set and read as clear.
    part->set(4, 0, blue);
    EXPECT_EQ(part->get(4, 0), clear);
    EXPECT_EQ(sheet->read(sheet->region()), std::vector(64, red));
}

TEST(Texture, SurvivesPngAndRejectsDamagedBytes) {
    const TexturePtr noise = Texture::create(33, 21);
    Random random(1);
    // The upper bound is left out, so 256 allows all byte values.
    const auto byte = [&] { return static_cast<std::uint8_t>(random.whole(0, 256)); };
    for (int i = 0; i < 33 * 21; ++i) noise->set(i % 33, i / 33, {byte(), byte(), byte(), byte()});
    const std::string png = noise->encodePng();
    const TexturePtr decoded = Texture::decodePng(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->read(decoded->region()), noise->read(noise->region()));

    // Byte 16 of a PNG is the highest byte of its width, so 0x7f claims over two billion columns.
    // The other cases are no PNG at all, cut short, or overwritten in the middle.
    for (const std::string& damaged :
         {std::string(), std::string("<svg width=\"4\" height=\"4\"></svg>"), png.substr(0, 40),
          png.substr(0, png.size() / 2), std::string(png).replace(16, 1, "\x7f"),
          std::string(png).replace(100, 8, "garbage!")}) {
        EXPECT_FALSE(Texture::decodePng(damaged));
    }
}

TEST(Sprite, LoadsByNameAndMapsWorldPointsToTexels) {
    Sandbox box;
    const auto shown = box.build(
                              "{position: [5, 0], scale: [-2, 2], SpriteRenderer: "
                              "{sprite: {picture: props/crate, rect: [10, 20, 40, 40], pivot: [0.5, 0], ppu: 10}}}")
                           ->get<SpriteRenderer>();
    // (7, 2) is 2 right and 2 up from the object, which the scale turns into -1 and 1, or -10 and
    // 10 texels. From the pivot at (30, 20) of the picture that gives (20, 30).
    EXPECT_EQ(shown->texelAt({7, 2}), Vec2(20, 30));
    EXPECT_EQ(box.build("SpriteRenderer: {sprite: props/crate}")->get<SpriteRenderer>()->sprite.texture,
              shown->sprite.texture);
    EXPECT_THROW(box.build("SpriteRenderer: {sprite: props/nothing}"), ContentError);
    EXPECT_THROW(box.build("SpriteRenderer: {sprite: {picture: props/crate, ppu: 0}}"), ContentError);
}

TEST(Sprite, OutlinesFollowIslandsAndSkipHolesAndSpecks) {
    const TexturePtr texture = Texture::create(60, 40);
    fill(*texture, {0, 0, 30, 10}, red);
    fill(*texture, {0, 10, 10, 30}, red);
    fill(*texture, {40, 20, 20, 20}, red);
    fill(*texture, {45, 25, 10, 10}, clear);
    texture->set(20, 30, red);
    const std::vector<std::vector<Vec2>> expected{{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 4}, {0, 4}},
                                                  {{4, 2}, {6, 2}, {6, 4}, {4, 4}}};
    // At 10 texels to the unit the L shape and the square come out in tenths. The hole in the
    // square and the lone texel at (20, 30) add no outline.
    EXPECT_EQ((Sprite{.texture = texture, .pivot = {0, 0}, .ppu = 10}.outlines()), expected);
}

TEST(ShelfPacker, NeverOverlapsAndGetsAllItsRoomBack) {
    ShelfPacker packer({256, 256});
    Random random(2);
    std::vector<Region> taken;
    for (int i = 0; i < 2000; ++i) {
        if (const std::optional<Region> fresh = packer.take({random.whole(1, 60), random.whole(1, 60)})) {
            // A region whose overlap with the page is itself lies wholly on the page.
            ASSERT_EQ(overlapOf(*fresh, {0, 0, 256, 256}), *fresh);
            for (const Region& other : taken) ASSERT_TRUE(overlapOf(*fresh, other).empty());
            taken.push_back(*fresh);
        } else {
            // Moves a random region to the end, so that room is given back in no particular order
            // and `pop_back` can drop it.
            std::swap(taken[random.whole(0, static_cast<int>(taken.size()))], taken.back());
            packer.giveBack(taken.back());
            taken.pop_back();
        }
    }
    for (const Region& region : taken) packer.giveBack(region);
    // Only possible if the returned pieces have been joined into one again.
    EXPECT_TRUE(packer.take({256, 256}));
}

TEST(Texture, AnSvgThatWouldExhaustTheRasteriserIsRefused) {
    const auto read = [](const std::string& size, const std::string& line) {
        return rasteriseSvg("<svg " + size + "><path stroke='#1e9999' " + line + "/></svg>").has_value();
    };
    EXPECT_TRUE(read("width='8' height='8px'", "d='M0 0L8 8' stroke-dasharray='2 0.5'"));
    EXPECT_FALSE(read("width='20000' height='20000'", ""));
    EXPECT_FALSE(read("", "d='M0 0L20000 20000'"));
    // Small in size but not in work: a path of 1e9 with dashes of 2 would take hundreds of
    // millions of them, and dashes of 1e-30 far more even on a short line.
    EXPECT_FALSE(read("width='8' height='8'", "d='M0 0L1e9 8' stroke-dasharray='2'"));
    EXPECT_FALSE(read("width='8' height='8'", "d='M0 0L8 8' stroke-dasharray='1e-30'"));
}

}  // namespace
}  // namespace kb

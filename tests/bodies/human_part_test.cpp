/*
 * Paints wounds on a human part and reads them back as a line of symbols, one for each texel of
 * the sprite's middle row. The skin, flesh and bone sheets are each of a single colour, so the
 * colour of a texel tells which layer it came from. Tests wound the part or give it a new skin,
 * compare the row, and check that the sheet it started from is untouched.
 */
#include "bodies/human/human_part.h"

#include "app/game.h"
#include "platform/graphics/renderer.h"
#include "support/sandbox.h"

namespace kb {
namespace {

constexpr int side = 20;
constexpr Texel skin{200, 200, 200, 255}, flesh{200, 0, 0, 255}, bone{255, 255, 0, 255};

std::vector<Texel> filled(Texel texel, int count = side * side) {
    return std::vector(static_cast<std::size_t>(count), texel);
}

TexturePtr sheet(Texel texel) {
    TexturePtr texture = Texture::create(side, side);
    texture->write(texture->region(), filled(texel));
    return texture;
}

/// One part at a texel to the unit, whose origin is the texel (12, 12) of its sheet.
struct HumanPart : testing::Test {
    Sandbox game{gameComponents()};
    Ref<DrawLines> part = game.build(R"(
playerV: {costem: true}
children:
  part: {SpriteRenderer: , DrawLines: {reng: "#0000ff", alr: 0.2}})")
                              ->under<DrawLines>();
    TexturePtr shared = sheet(skin);
    // Held by reference, so that row() sees whichever texture the part has put into its sprite by
    // then.
    Sprite& sprite = part->get<SpriteRenderer>()->sprite;

    HumanPart() {
        sprite = {.texture = shared, .rect = {4, 4, 16, 16}, .ppu = 1};
        part->blodtex = sheet(flesh);
        part->_bonst = sheet(bone);
    }

    /// The wound's middle row: skin (.), flesh (F), bone (B), bruise (r), char (c), clear ( ) or wrong (?).
    std::string row() const {
        std::string symbols;
        for (const Texel texel : sprite.texture->read({4, 12, 16, 1})) {
            const bool charred = texel.r == texel.b && texel.r <= 80 && texel.a == 255;
            // The first match wins and the last entry is a catch-all, so the search cannot fail. A
            // bruise is skin with a 0.2 share of blue: 200 * 0.8 = 160 for red and green, 160 + 51
            // = 211 for blue.
            const std::pair<bool, char> kinds[] = {{texel == skin, '.'}, {texel == flesh, 'F'},
                                                   {texel == bone, 'B'}, {texel == Texel{160, 160, 211, 255}, 'r'},
                                                   {charred, 'c'},       {texel.a == 0, ' '},
                                                   {true, '?'}};
            symbols += std::ranges::find(kinds, true, &std::pair<bool, char>::first)->second;
        }
        return symbols;
    }
};

TEST_F(HumanPart, PaintsRingsIntoItsOwnCopyAndNeverOverWorseOnes) {
    // Texel 13 is column 9 of the row, which starts at texel 4. This hole must stay clear under
    // every wound that follows.
    shared->set(13, 12, {});
    part->setMainTex();
    // The centre is column 8. A limit of 2.5 takes in distances up to 2, hence bone from column 6
    // to 10.
    part->hitcolleder({0, 0}, {2.5F, 2.5F, 2.5F, 2.5F}, 8, false);
    EXPECT_EQ(row(), "......BBB B.....");
    // Size 4 covers columns 4 to 11, four to the left of the centre and three to the right. Flesh
    // appears only where there is no bone yet.
    part->hitcolleder({0, 0}, {0, 0, 1e6F, 1e6F}, 4, false);
    EXPECT_EQ(row(), "....FFBBB BF....");
    part->hitcolleder({0, 0}, {0, 0, 0, 1e6F}, 5, false);
    EXPECT_EQ(row(), "...rFFBBB BFr...");
    part->firedmg({0, 0}, {0, 0, 0, 1e6F}, 7);
    EXPECT_EQ(row(), ".ccrFFBBB BFrcc.");
    EXPECT_EQ(shared->get(12, 12), skin);
}

TEST_F(HumanPart, TakesOnlyASkinThatFillsItsSheet) {
    // Only 20 * 20 = 400 texels will do; none, too few and one too many must all leave the old
    // skin in place.
    for (int count : {0, 7, side * side + 1}) {
        part->addskincolors(filled(flesh, count));
        EXPECT_EQ(row(), std::string(16, '.')) << count;
    }
    part->addskincolors(filled(flesh));
    EXPECT_EQ(row(), std::string(16, 'F'));
    EXPECT_EQ(shared->get(12, 12), skin);
}

}  // namespace
}  // namespace kb

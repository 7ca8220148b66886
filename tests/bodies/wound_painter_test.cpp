/*
 * Paints wounds on one alien part and compares the result with pictures drawn in text. Every texel
 * of the skin, flesh and bone sheets encodes its layer in red and its place in green and blue. A
 * symbol therefore confirms both that the right layer was used and that it was taken from the
 * right spot of the sheet. The fixture hands the skin to the part through the alien, after which
 * tests either paint directly at a texel or go through hits, healing and changes of skin.
 */
#include "app/game.h"
#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "platform/graphics/renderer.h"
#include "support/sandbox.h"

namespace kb {
namespace {

constexpr Region area{10, 20, 12, 12};

/// A sheet in which every texel tells its layer, by `red`, and its place.
TexturePtr sheet(std::uint8_t red, std::uint8_t side = 40) {
    TexturePtr texture = Texture::create(side, side);
    for (std::uint8_t y = 0; y < side; ++y) {
        for (std::uint8_t x = 0; x < side; ++x) texture->set(x, y, {red, x, y, 255});
    }
    return texture;
}

/// One part of 12 by 12 texels at 10 to the unit, with a hole at (4, 7).
struct WoundPainter : testing::Test {
    Sandbox game{gameComponents()};
    Ref<Aline> alien = game.build(R"(
Aline: {iscostem: true}
children:
  part: {SpriteRenderer: , BoxCollider: {size: 1.2}, AlineParts: {_alin: .., reng: "#0000ff", alr: 0.2}})")
                           ->get<Aline>();
    AlineParts& part = *alien->under<AlineParts>();

    WoundPainter() {
        alien->_MainTex = sheet(200);
        // The hole is cut before upcosteskin hands out the skin, so the part's own texture has it
        // too.
        alien->_MainTex->set(area.x + 4, area.y + 7, {});
        alien->_blod = sheet(100);
        alien->_bons = sheet(250);
        part.get<SpriteRenderer>()->sprite = {.texture = alien->_MainTex, .rect = area, .ppu = 10};
        alien->upcosteskin(alien->_MainTex);
    }

    /// What a texel exactly is: skin (.), flesh (F), bone (B), bruise (r), dried blood (d), clear ( ) or wrong (?).
    char symbolAt(int column, int row) const {
        const auto x = static_cast<std::uint8_t>(area.x + column), y = static_cast<std::uint8_t>(area.y + row);
        const auto share = [](int byte, double k) { return static_cast<std::uint8_t>(std::lround(byte * k)); };
        // At column 0 and row 0 the place is (10, 20). Skin there is (200, 10, 20), a bruise (160,
        // 8, 16 + 51 = 67) and dried blood (40, 4, 8), which is flesh at 0.4 of its brightness.
        const std::pair<Texel, char> kinds[] = {
            {{200, x, y, 255}, '.'},
            {{100, x, y, 255}, 'F'},
            {{250, x, y, 255}, 'B'},
            {{160, share(x, 0.8), static_cast<std::uint8_t>(share(y, 0.8) + 51), 255}, 'r'},
            {{40, share(x, 0.4), share(y, 0.4), 255}, 'd'},
            {{}, ' '},
        };
        for (const auto& [texel, symbol] : kinds) {
            if (texel == part.m_mainTex->get(column, row)) return symbol;
        }
        return '?';
    }

    /// Top row first.
    std::string picture() const {
        std::string text;
        // Row 0 is the bottom one, hence the count downwards. The line break comes before each row
        // to match raw strings that open with one.
        for (int row = area.h - 1; row >= 0; --row) {
            text += '\n';
            for (int column = 0; column < area.w; ++column) text += symbolAt(column, row);
        }
        return text;
    }

    void paint(Vec2 texel, int size) {
        part.erSize = size;
        part.UpdateTexture(texel);
    }
};

TEST_F(WoundPainter, PaintsFleshInABruiseRoundTheTruncatedCentre) {
    // The centre becomes (5, 6). The bruise then spans columns 0 to 9 and rows 1 to 10; rounding
    // 5.6 up would move it one column to the right.
    paint({5.6F, 6.3F}, 5);
    EXPECT_EQ(picture(), R"(
............
..rrrFFFr...
.rrFFFFFFr..
.rFFFFFFFF..
.rFF FFFFF..
rrFFFFFFFF..
.rFFFFFFFF..
.rrFFFFFFr..
.rrrFFFFrr..
..rrrrrrr...
.....r......
............)");
}

TEST_F(WoundPainter, PaintsFlecksOfBoneInDriedBloodOnceHitOftenEnough) {
    // At zero the bone shows at once, without the hits that would otherwise have to come first.
    part.xxx = 0;
    paint({6, 6}, 5);
    const auto flecks = std::ranges::count(picture(), 'B');
    EXPECT_TRUE(flecks > 10 && flecks < 34) << "about half of the core's 44 texels, not " << flecks;

    // Each painting adds flecks in other places, so after enough of them the whole core is bone:
    // 45 texels less the hole.
    for (int i = 0; i < 30; ++i) paint({6, 6}, 5);
    EXPECT_EQ(picture(), R"(
............
...ddddddd..
..ddBBBBBdd.
..dBBBBBBBd.
..dB BBBBBd.
.ddBBBBBBBd.
..dBBBBBBBd.
..dBBBBBBBd.
..ddBBBBBdd.
...ddddddd..
......d.....
............)");
}

TEST_F(WoundPainter, StaysInsideItsTexture) {
    const std::string unhurt = picture();
    paint({6, 6}, 0);
    // These centres include values that no int can hold, for which a conversion would be undefined
    // behaviour.
    for (const float far : {-40.F, 1e12F, infinity, std::nanf("")}) paint({far, 3}, 8);
    EXPECT_EQ(picture(), unhurt);

    // Truncation goes toward zero, so both coordinates become 0 and the wound is cut off at the
    // corner.
    paint({-0.5F, 0.7F}, 2);
    EXPECT_TRUE(picture().ends_with("\n............\nFF..........\nFF..........")) << picture();
    EXPECT_EQ(alien->_MainTex->get(area.x, area.y).r, 200) << "the shared skin is never painted";
}

TEST_F(WoundPainter, AHitLeavesThroughTheOtherSideWhicheverWayItFaces) {
    part.faceA();
    // At 10 texels to the unit, 0.4 is 4 texels from the middle at 6, so the wounds lie round
    // columns 2 and 10, both in row 10. Turned by faceA, the part takes the full-sized one at
    // column 10.
    part.hit({-0.4F, 0.4F}, 2, 1);
    EXPECT_EQ(symbolAt(11, 10), 'F');
    EXPECT_EQ(symbolAt(2, 10), 'F');
    EXPECT_EQ(symbolAt(3, 10), '.') << "the exit is half the size";
    EXPECT_EQ(symbolAt(2, 2), '.');
}

TEST_F(WoundPainter, TheFifthHitShowsBoneAndAnImmortalHealsInEightSeconds) {
    const std::string unhurt = picture();
    alien->super = true;
    // The hit with 0 as its last argument does not count, so these are four, and the next is the
    // fifth.
    for (const int md : {1, 1, 0, 1, 1}) part.hit({0, 0}, 5, md);
    EXPECT_EQ(picture().find('B'), std::string::npos);
    part.hit({0, 0}, 5, 1);
    game.wait(7.9F);
    EXPECT_NE(picture().find('B'), std::string::npos);
    game.wait(0.2F);
    EXPECT_EQ(picture(), unhurt);
    EXPECT_EQ(part.xxx, 5);
}

TEST_F(WoundPainter, ANewSkinKeepsItsRegionAndABadOneChangesNothing) {
    const std::weak_ptr<Texture> first = part.m_mainTex;
    alien->upcosteskin(sheet(250));
    // The replaced texture must be released, not merely left unused.
    EXPECT_TRUE(first.expired());
    // A sheet of 31 texels a side is one row short, because the region ends at 20 + 12 = 32.
    for (const TexturePtr& bad : {TexturePtr(), sheet(100, 31)}) {
        alien->upcosteskin(bad);
        part.injector(bad, false);
    }
    // All 144 texels must still come from the last good sheet, each from its own place.
    EXPECT_EQ(std::ranges::count(picture(), 'B'), area.w * area.h);
}

}  // namespace
}  // namespace kb

/*
 * Stamps cuts into a sprite that shows part of a shared sheet, then reads texels back through its
 * renderer. The first real cut gives the sprite a texture of its own, so the sheet stays whole,
 * and healing returns the sprite to the sheet. The damage counter is tested apart from the
 * cutting.
 */
#include "platform/cutting/cuttable_sprite.h"
#include "platform/cutting/damage.h"
#include "platform/graphics/renderer.h"
#include "support/sandbox.h"

namespace kb {
namespace {

constexpr Texel white{255, 255, 255, 255};

TexturePtr filled(int side) {
    TexturePtr texture = Texture::create(side, side);
    texture->write(texture->region(), std::vector<Texel>(side * side, white));
    return texture;
}

struct Cutting : testing::Test, Sandbox {
    TexturePtr sheet = filled(64);

    /// Two units square, from the middle of the sheet.
    Ref<CuttableSprite> slab(const std::string& more = "") {
        const auto object = build("SpriteRenderer:\nCuttableSprite:\nBoxCollider: {size: 2}\n" + more);
        // 20 texels at 10 to the unit make 2 units, matching the collider. The rect starts away
        // from the sheet's corner, so mixing up sheet and sprite coordinates would show.
        object->get<SpriteRenderer>()->sprite = {sheet, {20, 30, 20, 20}, Vec2(0.5F), 10};
        return object->get<CuttableSprite>();
    }

    static Stamp hole(Vec2 position, Vec2 size = Vec2(0.4F), float angle = 0) {
        return {PaintMode::Cut, {position, size, angle}, filled(4)};
    }

    // Asks the renderer for its present texture, which after a cut is no longer the sheet.
    static Texel texelAt(const CuttableSprite& sprite, Vec2 world) {
        const auto renderer = sprite.get<SpriteRenderer>();
        const Int2 at = renderer->texelAt(world);
        return renderer->sprite.texture->get(at.x, at.y);
    }
};

TEST_F(Cutting, ACutLandsUnderTheStampHoweverTheSpriteLiesAndSparesTheSheet) {
    for (const char* pose : {"", "angle: 90", "scale: [-2, 2]", "angle: 30\nscale: [-1, 1]"}) {
        SCOPED_TRACE(pose);
        const auto sprite = slab(pose);
        // Turned by 90 degrees, the stamp covers x from 0.2 to 0.6 and y from -0.6 to 0.6. Without
        // the turn it would miss (0.4, 0.4) and cut (0, 0).
        sprite->paint(hole({0.4F, 0}, {1.2F, 0.4F}, 90));
        EXPECT_EQ(texelAt(*sprite, {0.4F, 0.4F}).a, 0);
        EXPECT_EQ(texelAt(*sprite, {0, 0}), white);
        EXPECT_EQ(texelAt(*sprite, {-0.4F, 0}), white);
    }
    EXPECT_EQ(sheet->read(sheet->region()), filled(64)->read(sheet->region()));
}

TEST_F(Cutting, MissesAndNonsenseLeaveItSharingItsSheet) {
    const auto sprite = slab();
    // In turn: beside the sprite, too far for an integer coordinate, not a number, without area,
    // and a default stamp.
    for (const Stamp& stamp : {hole({5, 0}), hole({1e30F, 0}), hole({NAN, 0}), hole({0, 0}, Vec2(0)), Stamp{}}) {
        sprite->paint(stamp);
    }
    sprite->indestructible = true;
    sprite->paint(hole({0, 0}));
    EXPECT_EQ(sprite->get<SpriteRenderer>()->sprite.texture, sheet);
}

TEST_F(Cutting, AHealerClosesCutsAndGoesBackToTheSheet) {
    const auto sprite = slab("CutHealer: {delay: 0.5, duration: 0.5}");
    sprite->paint(hole({-0.6F, -0.6F}));
    sprite->paint(hole({0.6F, 0.6F}));
    wait(0.4F);
    // Each hole takes 0.16 of the 4 square units, so two take 0.32, a share of 0.08. The delay of
    // 0.5 seconds has not yet passed.
    EXPECT_NEAR(sprite->lostShare(), 0.08F, 0.001F);
    wait(0.7F);
    EXPECT_EQ(sprite->get<SpriteRenderer>()->sprite.texture, sheet);
    EXPECT_EQ(sprite->original().rect, (Region{20, 30, 20, 20}));
}

TEST_F(Cutting, StampingAllKeepsToTheMaskAndTheExclusion) {
    const auto struck = slab(), spared = slab(), masked = slab("layer: ignore_rays");
    stampAll(physics(), hole({0, 0}), LayerMask::usual(), spared);
    EXPECT_TRUE(struck->damaged());
    EXPECT_FALSE(spared->damaged());
    EXPECT_FALSE(masked->damaged());
}

TEST_F(Cutting, ADamageHolderTellsOfEachChangeButOfItsLimitOnce) {
    const auto holder = build("DamageHolder: {limit: 2}")->get<DamageHolder>();
    int changes = 0, limits = 0;
    holder->changed.listen(*holder, [&] { ++changes; });
    holder->limitReached.listen(*holder, [&] { ++limits; });
    // The zero and the NaN change nothing. The total goes 1, 2, 3, meeting the limit at the second
    // step and passing it without a second report.
    for (const float amount : {1.F, 0.F, NAN, 1.F, 1.F}) holder->add(amount);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(limits, 1);
}

}  // namespace
}  // namespace kb

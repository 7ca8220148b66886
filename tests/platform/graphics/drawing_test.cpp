/*
 * Draws small scenes into a screenshot and compares the colours of single pixels or counts the
 * pixels that differ. The Drawing fixture holds the sandbox, its camera and the last picture; a
 * test arranges objects, calls `shoot()` and then reads with `at()` or `pixelsUnlike()`. Most
 * pictures are plain colours on black, so a gap, a bleeding neighbour or a stale texture shows as
 * a wrong colour. The number of draw calls is checked where batching matters.
 */
#include "platform/graphics/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/text_block.h"
#include "platform/graphics/tile_map.h"
#include "support/sandbox.h"

namespace kb {
namespace {

constexpr Texel black{0, 0, 0, 255}, white{255, 255, 255, 255}, red{255, 0, 0, 255}, blue{0, 0, 255, 255};

TexturePtr filled(int width, int height, Texel texel) {
    TexturePtr texture = Texture::create(width, height);
    texture->write(texture->region(), std::vector(width * height, texel));
    return texture;
}

// Compares red, green and blue channel by channel and leaves alpha out, which is why wanted
// colours may be written without one.
testing::AssertionResult looksLike(Texel seen, Texel wanted, int tolerance = 3) {
    if (std::max({std::abs(seen.r - wanted.r), std::abs(seen.g - wanted.g), std::abs(seen.b - wanted.b)}) <=
        tolerance) {
        return testing::AssertionSuccess();
    }
    // The unary plus makes the channels print as numbers; a byte would print as a character.
    return testing::AssertionFailure() << "it is " << +seen.r << ", " << +seen.g << ", " << +seen.b;
}

/// A black screen of 20 by 10 units round the origin, at 10 pixels to the unit.
struct Drawing : testing::Test {
    Sandbox box{{}, {.size = {200, 100}}};
    // `size` is half the height of the view, so 5 gives 10 units over 100 pixels. The camera is
    // built from `box`, which must therefore stay declared before it.
    Ref<Camera> camera = box.build("Camera: {size: 5}")->get<Camera>();
    TexturePtr picture;

    // `ppu` is texels to the unit, so a smaller value shows a larger sprite: 4 texels at 1 cover 4
    // units.
    Ref<SpriteRenderer> show(TexturePtr texture, float ppu, Vec2 position = {}) {
        Ref<SpriteRenderer> shown = box.scene().create("sprite")->add<SpriteRenderer>();
        shown->sprite = {.texture = std::move(texture), .ppu = ppu};
        shown->object().setPosition(position);
        return shown;
    }
    void shoot() { picture = box.graphics().screenshot(); }
    // Needs a picture from `shoot()`, and maps through the camera as it is now, so the camera must
    // not change between the shot and the reading.
    Texel at(Vec2 world) const {
        const Int2 pixel = camera->toScreen(world);
        return picture->get(pixel.x, pixel.y);
    }
    int pixelsUnlike(Texel wanted, int tolerance = 3) const {
        const std::vector<Texel> pixels = picture->read(picture->region());
        return std::ranges::count_if(pixels, [&](Texel seen) { return !looksLike(seen, wanted, tolerance); });
    }
};

TEST_F(Drawing, FollowsOrderThenEnablingAndBlends) {
    const auto first = show(filled(4, 4, red), 1), second = show(filled(4, 4, blue), 1);
    shoot();
    EXPECT_TRUE(looksLike(at({0, 0}), blue));
    // Enabling again puts `first` behind `second` in line, and so on top of it, as both have the
    // same order.
    first->setEnabled(false);
    first->setEnabled(true);
    shoot();
    EXPECT_TRUE(looksLike(at({0, 0}), red));
    // A higher order outranks the time of enabling. Half blue over red gives 127 of each, and
    // adding instead keeps the full red.
    second->order = 1;
    second->color.a = 0.5F;
    shoot();
    EXPECT_TRUE(looksLike(at({0, 0}), {127, 0, 127}));
    second->blend = Blend::Add;
    shoot();
    EXPECT_TRUE(looksLike(at({0, 0}), {255, 0, 127}));
    first->object().destroy();
    // The sprite is 4 units wide, so at x = 13 its left edge is at 11, beyond the screen's edge at
    // 10, and nothing is left to draw.
    second->object().setPosition({13, 0});
    box.frames(1);
    shoot();
    EXPECT_EQ(box.graphics().drawCalls(), 0);
}

TEST_F(Drawing, WritesShowInTheNextPictureAtEveryZoomAndOnlyOnTheirCopy) {
    const TexturePtr sheet = filled(40, 40, white), wounded = sheet->copy();
    show(sheet, 10, {-4, 0});
    show(wounded, 10, {4, 0})->object().setScaleX(-1);
    // At size 5 a texel fills a pixel; at 20 four texels share one, so a reduced version of the
    // texture has to follow each write too. The colour changes from round to round to expose a
    // stale one. The painted upper right quarter appears on the upper left because the sprite is
    // mirrored.
    for (const auto& [size, paint] : {std::pair{5.F, red}, {20.F, blue}, {20.F, red}, {5.F, blue}, {5.F, red}}) {
        camera->size = size;
        wounded->write({20, 20, 20, 20}, std::vector(400, paint));
        shoot();
        EXPECT_TRUE(looksLike(at({3, 1}), paint)) << size;
        EXPECT_TRUE(looksLike(at({3, -1}), white)) << size;
        EXPECT_TRUE(looksLike(at({-3, 1}), white)) << size;
    }
}

TEST_F(Drawing, FiltersWithoutFringesNeighboursOrSparkle) {
    // The background is as red as the sprite, so the clear texel inside should vanish. A blue tint
    // would come from the texels around the rect, and a dark one from the colour of the clear
    // texel.
    camera->background = {1, 0, 0, 1};
    const TexturePtr sheet = filled(8, 8, blue);
    sheet->write({2, 2}, *filled(4, 4, red), {0, 0, 4, 4});
    sheet->set(3, 3, {});
    const auto shown = show(sheet, 0.7F);
    shown->sprite.rect = {2, 2, 4, 4};
    shoot();
    EXPECT_EQ(pixelsUnlike(red), 0);

    const TexturePtr stripes = filled(256, 256, black);
    // One column in four is white and about seven texels fall on a pixel, so a proper average is
    // 255 / 4, about 64. Picking single texels would give black or white.
    for (int x = 0; x < 256; x += 4) stripes->write({x, 0, 1, 256}, std::vector(256, white));
    shown->sprite = {.texture = stripes, .ppu = 73};
    shoot();
    for (float x = -1.5F; x < 1.5F; x += 0.1F) EXPECT_TRUE(looksLike(at({x, 0}), {64, 64, 64}));
}

TEST_F(Drawing, AHundredWoundedCharactersShareOneCall) {
    // 100 characters of 14 parts, each part with a texture of its own. The text and the line have
    // orders among those of the parts, so drawing either from a separate texture would break up
    // the single call.
    for (int i = 0; i < 1400; ++i) {
        const auto part = show(filled(30 + i % 14, 60, red), 20, {i % 19 - 9, i % 9 - 4});
        part->order = i % 14;
    }
    box.build("TextRenderer: {text: Ouch, order: 5}");
    box.build("LineRenderer: {points: [[0, 0], [3, 3]], order: 7}");
    shoot();
    EXPECT_EQ(box.graphics().drawCalls(), 1);
}

TEST_F(Drawing, PicturesThatAreGoneMakeRoomOnThePage) {
    show(filled(4, 4, blue), 1, {5, 0});
    // The texture of 1000 texels is 100 units wide here and reaches from x = -100 to 0, covering
    // the point read at -5 but not the blue sprite.
    const auto changing = show(nullptr, 10, {-50, 0});
    for (int i = 0; i < 20; ++i) {  // A page holds sixteen.
        changing->sprite.texture = filled(1000, 1000, i % 2 ? red : white);
        shoot();
        ASSERT_TRUE(looksLike(at({-5, 0}), i % 2 ? red : white));
        ASSERT_TRUE(looksLike(at({5, 0}), blue));
        ASSERT_EQ(box.graphics().drawCalls(), 1);
    }
}

TEST_F(Drawing, TilesAndRepeatsLeaveNoSeams) {
    const auto map =
        box.build("TileMap: {kinds: [{symbol: x}], patches: [{tile: x, rect: [-120, -60, 240, 60]}]}")->get<TileMap>();
    // Both sprites must fill a cell exactly despite their different sizes. 37 texels, like the odd
    // sky and camera sizes below, keep edges from falling neatly on pixels.
    map->kinds[0].sprites = {{filled(40, 40, white)}, {filled(37, 37, white)}};
    const auto sky = show(filled(30, 30, white), 11, {0, 20});
    // The sky reaches down to y = -0.25, a little below the top of the tiles, so any black pixel
    // is a seam and not a gap in the scene.
    sky->size = {500, 40.5F};
    sky->repeat = true;
    sky->scroll = {-1.3F, 0.7F};
    for (const float size : {2.F, 3.3F, 9.F, 17.7F, 25.F}) {
        camera->size = size;
        camera->object().setPosition(Vec2(size / 7));
        box.frames(3);
        shoot();
        EXPECT_EQ(pixelsUnlike(white), 0) << size;
    }
}

TEST_F(Drawing, DugCellsShowTheWallOfWhatTheyHeldShadedTowardTheGround) {
    // Solid cells of 2 units from x = -6 to 6 and y = -6 to 0; a slot dug in the middle, two cells deep.
    const auto ground = box.build(R"(
TileMap: {cellSize: 2, kinds: [{symbol: x}], patches: [{tile: x, rect: [-3, -3, 6, 3]}]}
children:
  wall: {TileBackWall: {map: .., order: -1, shade: "#00000080", lip: "#ffffff80", edge: 0.5}}
)");
    const auto map = ground->get<TileMap>();
    map->kinds[0].sprites = {{filled(4, 4, white)}};
    map->kinds[0].wall = {filled(4, 4, blue)};
    // Tile 0 is empty. Cell (0, -1) covers x from 0 to 2 and y from -2 to 0, and the next one dug
    // lies right below it.
    map->setTile({0, -1}, 0);
    map->setTile({0, -2}, 0);
    map->setTile({-2, -2}, 0);
    map->setTile({-2, -2}, 1);  // Filled again.
    shoot();
    // Black and white at half strength over the blue wall. They reach 0.5 units in from the
    // ground, so the points 0.1 from an edge are tinted and the middle is plain.
    constexpr Texel shade{0, 0, 127}, lip{127, 127, 255};
    for (const auto& [point, wanted] : {std::pair{Vec2(1, -1), blue},  // The wall.
                                        {{0.1F, -1}, shade},           // Beside the ground on its left,
                                        {{1.9F, -1}, lip},             // and on its right.
                                        {{1, -0.1F}, blue},            // Open to the sky above.
                                        {{1, -3.9F}, lip},             // The floor.
                                        {{-3, -3}, white},
                                        {{1, 1}, black}}) {  // Never dug.
        EXPECT_TRUE(looksLike(at(point), wanted)) << point.x << ", " << point.y;
    }
}

TEST_F(Drawing, StretchingKeepsTheBorder) {
    const TexturePtr frame = filled(30, 30, red);
    frame->write({10, 10}, *filled(10, 10, blue), {0, 0, 10, 10});
    const auto shown = show(frame, 10);
    // 8 texels are 0.8 units, which stay unstretched at each side. The 14 between them spread over
    // 16.4 units, so blue reaches to about -5.9; stretching the whole frame would leave it at -3
    // and (-5, 0) red.
    shown->sprite.border = 8;
    shown->size = {18, 8};
    shoot();
    EXPECT_TRUE(looksLike(at({-8.5F, 0}), red));
    EXPECT_TRUE(looksLike(at({-5, 0}), blue));
}

TEST_F(Drawing, LinesRepeatAndScrollTheirTextureAndOutliveBadPoints) {
    const auto line =
        box.build("LineRenderer: {points: [[-8, 0], [8, 0]], startWidth: 2, endWidth: 2, textureScale: 4}")
            ->get<LineRenderer>();
    line->texture = filled(40, 4, red);
    line->texture->write({20, 0}, *filled(20, 4, blue), {0, 0, 20, 4});
    // The texture repeats every 4 units, 2 red and 2 blue. An offset of 10.5 repeats comes to half
    // a repeat, which swaps the colours.
    for (const auto& [offset, first, second] : {std::tuple{0.F, red, blue}, {-10.5F, blue, red}}) {
        line->textureOffset.x = offset;
        shoot();
        for (const float x : {-7.F, -3.F, 1.F, 5.F}) {
            EXPECT_TRUE(looksLike(at({x, 0.7F}), first));
            EXPECT_TRUE(looksLike(at({x + 2, -0.7F}), second));
        }
    }
    line->texture = nullptr;
    // The repeated point makes a segment without length and the infinite one cannot be drawn, yet
    // the line must go on to (0, -9). The point (0.7, 0.7) lies outside both straight parts, so
    // only the join can cover it.
    line->points = {{-8, 0}, {0, 0}, {0, 0}, {infinity, 1}, {0, -9}};
    shoot();
    EXPECT_TRUE(looksLike(at({0.7F, 0.7F}), white)) << "the corner is filled";
    EXPECT_TRUE(looksLike(at({0, -4}), white));
}

TEST_F(Drawing, ATrailFollowsAndFades) {
    const Ref<Object> comet = box.build("TrailRenderer: {width: 2, time: 0.5}");
    for (int x = -5; x <= 5; ++x) {
        comet->setPosition({x, 0});
        box.frames(1);
    }
    shoot();
    EXPECT_GT(at({4, 0}).r, at({-4, 0}).r);
    EXPECT_GT(at({-4, 0}).r, 100);
    // Longer than the trail's 0.5 seconds while the object stands still, so nothing may remain.
    box.wait(0.6F);
    shoot();
    EXPECT_EQ(pixelsUnlike(black), 0);
}

TEST_F(Drawing, InterfaceTextShrinksIntoItsBox) {
    box.build(
        "{Canvas: {}, children: {label: {Rect: {size: [360, 100]}, Text: {text: A rather long label, size: 200}}}}");
    shoot();
    // Makes sure that text was drawn at all, as an empty screen would pass the check below.
    EXPECT_GT(pixelsUnlike(black), 30);
    // Blacks out the middle of the screen, where the box lies; text that ran over would leave lit
    // pixels outside.
    picture->write({74, 42}, *filled(52, 16, black), {0, 0, 52, 16});
    EXPECT_EQ(pixelsUnlike(black), 0);
}

TEST(TextBlock, BreaksAtSpacesAndNewLinesButNotInsideWords) {
    Font font;
    const auto lines = [&font](std::string_view text, float width) {
        TextBlock block(font, text);
        block.wrap(width);
        return block.size().y;
    };
    // The height is counted in lines. A width of 0 breaks at both spaces but leaves the words
    // whole.
    EXPECT_EQ(lines("one two three", infinity), 1);
    EXPECT_EQ(lines("one two three", 3.6F), 2);
    EXPECT_EQ(lines("one two three", 0), 3);
    // The empty line in the middle counts, and the last one holds an invalid byte and a character
    // cut short, which must not spoil the layout.
    EXPECT_EQ(lines("caf\xc3\xa9\n\n\xff\xe2\x82", infinity), 3);
}

}  // namespace
}  // namespace kb

/*
 * Three small components that work on the texture of their own object's sprite. Each gives the
 * sprite a new texture when it is created and relies on it in its frames. Two of them turn the
 * pointer's place into texels and change these while the button is held; the third crops the
 * sprite and logs a pivot.
 */
#include "skins/sketch_pads.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/input/input.h"
#include "platform/scene/type.h"
#include "skins/gallery.h"

namespace kb {
namespace {

// Texels.
constexpr int sheetSide = 256, cornerSide = 11;

}  // namespace

void erasdddd::describe(Type<erasdddd>& type) {
    type.field("baseTexture", &erasdddd::baseTexture).field("brushSize", &erasdddd::brushSize, 0, 1000);
}

void erasdddd::onCreate() {
    if (!baseTexture) return;
    // Rubbing out works on a copy, so `baseTexture` keeps its texels. With as many texels per unit
    // as the picture is wide, it is one unit wide at any resolution.
    get<SpriteRenderer>()->sprite = {.texture = baseTexture->copy(), .ppu = static_cast<float>(baseTexture->width())};
}

void erasdddd::onFrame() {
    if (!baseTexture || !input().primary().held) return;
    Texture& picture = *get<SpriteRenderer>()->sprite.texture;
    // Adding 0.5 moves the origin from the picture's middle to its corner. In a picture of 100 by
    // 100 texels, the local point (0.1, -0.2) gives (60, 30).
    const Vec2 middle = (object().toLocal(camera().pointer()) + 0.5F) * Vec2(picture.width(), picture.height());
    // The upper end is excluded. A brush of 20 around 60 covers 40 to 79, and one of 2.5 covers 58
    // to 62.
    const Int2 from(glm::roundEven(middle) - std::floor(brushSize)), to(glm::roundEven(middle) + std::ceil(brushSize));
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            Texel texel = picture.get(x, y);
            // Only the alpha goes to 0; the colour stays in the texel.
            texel.a = 0;
            picture.set(x, y, texel);
        }
    }
}

void SpriteDrawer::describe(Type<SpriteDrawer>& type) {
    type.field("drawColor", &SpriteDrawer::drawColor).field("mainCamera", &SpriteDrawer::mainCamera);
}

void SpriteDrawer::onCreate() {
    if (!mainCamera) mainCamera = &camera();
    get<SpriteRenderer>()->sprite = {.texture = Texture::create(sheetSide, sheetSide)};
}

void SpriteDrawer::onFrame() {
    if (!input().primary().held) return;
    // An offset of (0.5, 0.25) units from the object gives texel (128, 64). Only the object's
    // position counts, not its rotation or scale.
    const Int2 texel((mainCamera->pointer() - position()) * static_cast<float>(sheetSide));
    get<SpriteRenderer>()->sprite.texture->set(texel.x, texel.y, Texel::of(drawColor));
}

void test::describe(Type<test>& type) {
    type.field("f", &test::f).field("piv", &test::piv);
}

void test::onCreate() {
    Sprite& sprite = get<SpriteRenderer>()->sprite;
    sprite = cutOut(sprite.texture, sprite.region(), piv, sprite.ppu, f);
    // This has to follow `cutOut`, whose result replaces the whole sprite, its rectangle included.
    sprite.rect = {0, 0, cornerSide, cornerSide};
}

void test::onFrame() {
    // In texels of the corner: a pivot of 0.5 is logged as 5.5.
    if (input().primary().down) log().info("{}", get<SpriteRenderer>()->sprite.pivot * static_cast<float>(cornerSide));
}

}  // namespace kb

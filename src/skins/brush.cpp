/*
 * Lets the user paint on sprites texel by texel. newmtex gives a sprite its own copy of the
 * texture and keeps the original, colorpick and COLORSMNGER supply colours, and brush takes its
 * settings from the sliders each frame before it draws or erases. Both operations ask spot for
 * their target and do nothing when it returns none. The original texture decides where drw may
 * paint, so it has to stay unpainted.
 */
#include "skins/brush.h"

#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui.h"

namespace kb {
namespace {

/// Whether a dab of that size covers the texel so far from its middle. The two smallest are squares.
bool dabCovers(int size, int i, int j) {
    // Size 1 covers just the middle texel, and size 2 the four with i and j from -1 to 0. From 3
    // on it is a diamond: at 3, (2, 1) is in and (2, 2) is out.
    if (size <= 2) return i <= 0 && j <= 0 && i > -size && j > -size;
    return std::abs(i) + std::abs(j) <= size;
}

}  // namespace

void newmtex::describe(Type<newmtex>& type) {
    type.field("_filte", &newmtex::_filte).field("piv", &newmtex::piv);
    type.field("originaltextut", &newmtex::originaltextut).field("m_Texture", &newmtex::m_Texture);
}

void newmtex::onCreate() {
    Sprite& sprite = get<SpriteRenderer>()->sprite;
    if (!sprite) return;
    originaltextut = sprite.texture;
    sprite.texture = m_Texture = originaltextut->copy();
    m_Texture->setFilter(_filte);
    sprite.pivot = piv;
}

void brush::describe(Type<brush>& type) {
    type.field("slider", &brush::slider).field("aphaslider", &brush::aphaslider);
    type.field("m_DragLayers", &brush::m_DragLayers).field("erSize", &brush::erSize, 0, 1000).field("u", &brush::u);
    type.field("alpha", &brush::alpha).field("eras", &brush::eras).field("sample", &brush::sample);
    type.field("swish", &brush::swish);
    type.method("activ", &brush::activ).method("activeras", &brush::activeras);
    type.method("drw", &brush::drw).method("shad", &brush::shad);
}

void brush::onFrame() {
    erSize = static_cast<int>(slider->value());
    alpha = aphaslider->value();
    // The alpha of u holds the mode, not the opacity: 0 makes shad write clear texels. It is set
    // every frame because pick replaces the whole colour.
    u.a = eras ? 0 : 1;
    log().info("{}", u.a);
    eras ? shad(u) : drw();
    if (swish) soundStroke();

    if (!sample) return;
    sample->color = u.withAlpha(alpha);
    sample->object().setLocalScale(Vec3(slider->value() / slider->max));
}

std::optional<brush::Spot> brush::spot() const {
    // A finger that overshoots the end of a slider must not spoil the painting.
    if (!input().primary().held || engine().ui().isPointerOver()) return std::nullopt;
    const Vec2 point = camera().pointer();
    const auto collider = physics().overlapPoint(point, m_DragLayers);
    const auto paintable = collider ? collider->get<newmtex>() : Ref<newmtex>();
    if (!paintable || !paintable->originaltextut) return std::nullopt;
    const SpriteRenderer& renderer = *paintable->get<SpriteRenderer>();
    // The spot refers to the textures without owning them, so use it within the frame and do not
    // store it.
    return Spot{*renderer.sprite.texture, *paintable->originaltextut, Int2(renderer.texelAt(point))};
}

void brush::soundStroke() {
    const auto at = spot();
    // A first touch sounds at once, since an empty lastTexel_ differs from any texel. A brush held
    // still lets the sound run out.
    if (at && at->texel != lastTexel_ && !swish->playing()) swish->play();
    lastTexel_ = at ? std::optional(at->texel) : std::nullopt;
}

void brush::drw() {
    const auto at = spot();
    if (!at) return;
    for (int j = -erSize; j < erSize; ++j) {
        for (int i = -erSize; i < erSize; ++i) {
            const int x = at->texel.x + i, y = at->texel.y + j;
            // The original is asked, not the copy, so erased texels can be painted again.
            if (!dabCovers(erSize, i, j) || at->unpainted.get(x, y).a == 0) continue;
            const Color beneath = at->texture.get(x, y).color();
            // At alpha 0.25 an opaque texel keeps three quarters of its colour, while a clear one
            // adds nothing. Dabs add up from frame to frame: at 0.5, two of them leave a quarter
            // of what was there.
            at->texture.set(x, y, Texel::of((u * alpha + beneath * ((1 - alpha) * beneath.a)).withAlpha(1)));
        }
    }
}

void brush::shad(const Color& color) {
    const auto at = spot();
    if (!at) return;
    const Texel texel = Texel::of(color);
    // Size 2 fills 4 by 4 texels, from -2 to 1 on each axis, so erasing reaches further than a dab
    // of equal size.
    for (int j = -erSize; j < erSize; ++j) {
        for (int i = -erSize; i < erSize; ++i) at->texture.set(at->texel.x + i, at->texel.y + j, texel);
    }
}

void colorpick::describe(Type<colorpick>& type) {
    type.field("bru", &colorpick::bru).method("pick", &colorpick::pick);
}

void colorpick::pick() {
    bru->u = get<Image>()->color;
}

void COLORSMNGER::describe(Type<COLORSMNGER>& type) {
    type.field("gms", &COLORSMNGER::gms).field("tex", &COLORSMNGER::tex);
}

void COLORSMNGER::onCreate() {
    if (!tex) return;
    // Creates one object per texel, so an 8 by 4 texture makes 32 swatches.
    for (const Texel texel : tex->read(tex->region())) spawnUnder(gms, &object())->get<Image>()->color = texel.color();
}

}  // namespace kb

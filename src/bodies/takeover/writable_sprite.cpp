/*
 * Trades a sprite's shared texture for a private copy, on request or once when a component starts.
 */
#include "bodies/takeover/writable_sprite.h"

#include "platform/graphics/renderer.h"
#include "platform/scene/type.h"

namespace kb {

TexturePtr writableTexture(Object& object) {
    const Ref<SpriteRenderer> renderer = object.get<SpriteRenderer>();
    if (!renderer) return nullptr;
    TexturePtr& texture = renderer->sprite.texture;
    // A texture with an empty name is returned as it is.
    if (texture && !texture->name().empty()) texture = texture->copy();
    return texture;
}

void EDITSPRIT::describe(Type<EDITSPRIT>& type) {
    type.field("piv", &EDITSPRIT::piv);
}

void EDITSPRIT::onStart() {
    Sprite& sprite = get<SpriteRenderer>()->sprite;
    if (!sprite) return;
    // Read before the assignment below replaces the sprite it comes from.
    const Region old = sprite.region();
    sprite = {.texture = sprite.texture->copy(), .rect = {0, 0, old.w, old.h}, .pivot = piv, .ppu = sprite.ppu};
}

}  // namespace kb

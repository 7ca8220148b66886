/*
 * Recolours a sprite's texture bit by bit. The base class keeps the time: it passes the texture to
 * `begin` once, then to `step` after each interval, until a step reports that it was the last.
 * Without a texture it stays idle.
 */
#include "bodies/takeover/color_spreaders.h"

#include <functional>

#include "bodies/takeover/writable_sprite.h"
#include "platform/scene/type.h"

namespace kb {

void ColorSpreader::describe(Type<ColorSpreader>& type) {
    using Spreader = ColorSpreader;
    type.field("changeInterval", &Spreader::changeInterval)
        .field("pixelsToChange", &Spreader::pixelsToChange, 0, 100000);
    type.field("changeComplete", &Spreader::changeComplete);
}

void ColorSpreader::onStart() {
    targetTexture = writableTexture(object());
    // Counting from now makes the first step wait a full interval.
    lastChangeTime = clock().time;
    if (targetTexture) begin(*targetTexture);
}

void ColorSpreader::onFrame() {
    if (!targetTexture || changeComplete || clock().time - lastChangeTime < changeInterval) return;
    lastChangeTime = clock().time;
    changeComplete = step(*targetTexture);
}

void autohell::describe(Type<autohell>& type) {
    type.base<ColorSpreader>().field("_COL", &autohell::_COL);
}

void autohell::begin(const Texture& texture) {
    original_ = texture.read(texture.region());
}

bool autohell::step(Texture& texture) {
    for (int i = 0; i < pixelsToChange; ++i) {
        // One number picks both column and row: in a texture 64 wide, 130 is column 2 of row 2.
        const int index = random().whole(0, texture.width() * texture.height());
        texture.set(index % texture.width(), index / texture.width(), Texel::of(_COL));
    }
    // With this predicate `equal` holds only if every texel differs from its original, so a single
    // untouched one keeps the steps going.
    return std::ranges::equal(texture.read(texture.region()), original_, std::not_equal_to());
}

void NEWREDBON::describe(Type<NEWREDBON>& type) {
    type.base<ColorSpreader>().field("center", &NEWREDBON::center).field("_v", &NEWREDBON::_v);
    type.field("initialRadius", &NEWREDBON::initialRadius, 0, 1000).field("maxRadius", &NEWREDBON::maxRadius, 0, 1000);
}

bool NEWREDBON::step(Texture& texture) {
    for (int i = 0; i < pixelsToChange; ++i) {
        log().info("{}", i);
        const float angle = 360 * static_cast<float>(i) / static_cast<float>(pixelsToChange);
        const Int2 texel(center + direction(angle) * static_cast<float>(currentRadius));
        texture.set(texel.x, texel.y, Texel::of(_v));
    }
    // The last radius is painted too: from 0 to 50 takes 51 steps.
    return ++currentRadius > maxRadius;
}

}  // namespace kb

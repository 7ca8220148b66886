/*
 * Tries out wounds on a sprite. One component turns a press into texel coordinates and paints
 * circles scattered round it, reading flesh and bone from two sheets at the same coordinates. The
 * other spawns a splash on each call and a limited number of stains.
 */
#include "bodies/takeover/wound_testers.h"

#include "bodies/takeover/writable_sprite.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/input/input.h"
#include "platform/scene/type.h"

namespace kb {

void CircleOnClick::describe(Type<CircleOnClick>& type) {
    using Self = CircleOnClick;
    type.field("numberOfCircles", &Self::numberOfCircles, 0, 100).field("spreadRadius", &Self::spreadRadius, 0, 1000);
    type.field("minSize", &Self::minSize, 0, 200).field("maxSize", &Self::maxSize, 0, 200);
    type.field("outlineThickness", &Self::outlineThickness, 0, 100).field("outlineColors", &Self::outlineColors);
    type.field("blod", &Self::blod).field("bons", &Self::bons);
}

void CircleOnClick::onStart() {
    texture_ = writableTexture(object());
}

void CircleOnClick::onFrame() {
    if (!input().primary().down || !texture_ || !blod || !bons) return;
    const Vec2 pressed = get<SpriteRenderer>()->texelAt(camera().pointer());
    for (int i = 0; i < numberOfCircles; ++i) {
        const Vec2 way = direction(random().real(0, 360));
        // Drawing the distance evenly, not the area, crowds the wounds toward the press.
        const Vec2 center = pressed + way * random().real(0, spreadRadius);
        const auto radius = static_cast<int>(std::lrint(random().real(minSize, maxSize)));
        paintCircle(glm::floor(center), radius, Texel::of(random().pick(outlineColors)));
    }
}

void CircleOnClick::paintCircle(Int2 center, int radius, Texel outline) {
    // Radius 5 with an outline of 1 visits a square of 13 by 13 texels: up to 5 away is wound,
    // from there to 6 is outline, and the corners stay as they were.
    const int reach = radius + outlineThickness;
    for (int x = center.x - reach; x <= center.x + reach; ++x) {
        for (int y = center.y - reach; y <= center.y + reach; ++y) {
            const float away = distance(Vec2(x, y), Vec2(center));
            const Texel texel = texture_->get(x, y), flesh = blod->get(x, y), bone = bons->get(x, y);
            if (away <= static_cast<float>(radius)) {
                // A texel that already shows flesh or bone goes on to bone, so overlapping circles
                // deepen a wound even within one press.
                texture_->set(x, y, texel == flesh || texel == bone ? bone : flesh);
            } else if (away <= static_cast<float>(reach) && texel.a > 0) {
                // Clear texels are passed over, which keeps the outline within the sprite's shape.
                texture_->set(x, y, outline);
            }
        }
    }
}

void ANTHERSPRIT::describe(Type<ANTHERSPRIT>& type) {
    type.field("spl", &ANTHERSPRIT::spl).field("BLOOD", &ANTHERSPRIT::BLOOD).field("ichnb", &ANTHERSPRIT::ichnb);
    type.method("blood", &ANTHERSPRIT::blood);
}

void ANTHERSPRIT::blood(Vec2 point) {
    spawn(spl, point);
    if (ichnb <= 0) return;
    // The stain becomes a child of this object, while the splash does not. With `ichnb` at 3, a
    // fourth call only splashes.
    spawn(BLOOD, point, 0, &object());
    --ichnb;
}

}  // namespace kb

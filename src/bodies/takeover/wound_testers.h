#pragma once

#include "platform/graphics/texture.h"
#include "platform/scene/component.h"

namespace kb {

/// For trying out sheets: each press paints round wounds into its sprite, first of flesh and then of bone. Lengths are
/// in texels.
class CircleOnClick final : public Component {
public:
    int numberOfCircles = 5;
    float spreadRadius = 20;  ///< How far from the press a wound may lie.
    int outlineThickness = 1;
    float minSize = 5, maxSize = 15;  ///< Of a wound's radius.
    TexturePtr blod, bons;            ///< The flesh and skeleton sheets, laid out like the sprite's texture.
    std::vector<Color> outlineColors{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 235 / 255.F, 4 / 255.F, 1}};

    static void describe(Type<CircleOnClick>& type);

private:
    void onStart() override;
    void onFrame() override;

    void paintCircle(Int2 center, int radius, Texel outline);

    TexturePtr texture_;
};

/// Bleeds on demand, and keeps the first few stains.
class ANTHERSPRIT final : public Component {
public:
    Template spl;    ///< The splash.
    Template BLOOD;  ///< The stain.
    int ichnb = 3;   ///< How many more stains it takes.

    static void describe(Type<ANTHERSPRIT>& type);

    void blood(Vec2 point);
};

}  // namespace kb

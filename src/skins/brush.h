#pragma once

#include "platform/graphics/texture.h"
#include "platform/scene/component.h"

namespace kb {

class AudioSource;
class Image;
class Slider;

/// Makes its sprite paintable, by giving it a copy of its texture.
class newmtex final : public Component {
public:
    Filter _filte = Filter::Smooth;
    Vec2 piv{0.5F};             ///< The sprite's new pivot.
    TexturePtr originaltextut;  ///< The unpainted texture: paint stays within its silhouette.
    TexturePtr m_Texture;       ///< The copy, which the sprite shows.

    static void describe(Type<newmtex>& type);

private:
    void onCreate() override;
};

/// Paints or erases the paintable sprite under the pointer, one dab a frame.
class brush final : public Component {
public:
    Ref<Slider> slider, aphaslider;  ///< They set `erSize` and `alpha`.
    LayerMask m_DragLayers;          ///< Where it looks for sprites.
    int erSize = 0;                  ///< Radius, in texels.
    Color u;                         ///< The paint.
    float alpha = 1;                 ///< How much of what lies beneath one dab covers.
    bool eras = false;
    Ref<Image> sample;       ///< Optional: shows the paint.
    Ref<AudioSource> swish;  ///< Optional: sounds while the brush moves over a sprite.

    static void describe(Type<brush>& type);

    void activ() { eras = false; }
    void activeras() { eras = true; }
    /// Paints a diamond.
    void drw();
    /// Fills a square with the colour, whatever the silhouette.
    void shad(const Color& color);

private:
    /// Where the brush touches.
    struct Spot {
        Texture& texture;
        const Texture& unpainted;
        Int2 texel;
    };

    void onFrame() override;
    std::optional<Spot> spot() const;
    void soundStroke();

    std::optional<Int2> lastTexel_;  ///< Where it touched in the frame before.
};

/// A swatch of the palette, which hands the colour of its image to the brush.
class colorpick final : public Component {
public:
    Ref<brush> bru;

    static void describe(Type<colorpick>& type);

    void pick();
};

/// Builds the palette: a swatch for each texel of a texture, bottom row first.
class COLORSMNGER final : public Component {
public:
    Ref<Object> gms;  ///< The swatch to copy; keep it under an inactive object.
    TexturePtr tex;

    static void describe(Type<COLORSMNGER>& type);

private:
    void onCreate() override;
};

}  // namespace kb

#pragma once

#include "platform/graphics/painter.h"
#include "platform/ui/element.h"

namespace kb {

/// Something drawn in the rectangle of an interface element.
class Graphic : public Element {
public:
    Color color;
    bool blocks = true;  ///< It takes touches and hides them from the world. False by default for text.

    static void describe(Type<Graphic>& type);

    bool takesTouches() const override { return blocks; }
};

/// A sprite, or plain colour without one. A sprite's border is drawn at one point to the texel, times `borderScale`.
class Image final : public Graphic {
public:
    Sprite sprite;
    bool keepAspect = false;
    float borderScale = 1;

    static void describe(Type<Image>& type);

private:
    void draw(Painter& painter, const Placement& placement) const override;
};

/// A whole texture, or a region of it, keeping its shape. Without a texture it shows the placeholder.
class RawImage final : public Graphic {
public:
    TexturePtr texture;
    Region region;  ///< Empty for all of it.
    Sprite placeholder;

    static void describe(Type<RawImage>& type);

private:
    void draw(Painter& painter, const Placement& placement) const override;
};

/// Text, which stays readable when its object is mirrored.
class Text final : public Graphic {
public:
    std::string text;
    float size = 20;  ///< Height of a line, in points; it shrinks when it would not fit.
    Align align = Align::Center;
    Color outline{0, 0, 0, 0};
    bool wrap = true;

    Text() { blocks = false; }

    static void describe(Type<Text>& type);

private:
    void draw(Painter& painter, const Placement& placement) const override;
};

}  // namespace kb

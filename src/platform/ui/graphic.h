#pragma once

#include "platform/graphics/painter.h"
#include "platform/scene/component.h"

namespace kb {

/// Something drawn in the rectangle of an interface element.
class Graphic : public Component {
public:
    Color color;
    bool blocks = true;  ///< It takes touches and hides them from the world. False by default for text.

    static void describe(Type<Graphic>& type);
};

/// A sprite, or plain colour without one. A sprite's border is drawn at one point to the texel, times `borderScale`.
class Image final : public Graphic {
public:
    Sprite sprite;
    bool keepAspect = false;
    float borderScale = 1;

    static void describe(Type<Image>& type);
};

/// A whole texture, or a region of it, keeping its shape. Without a texture it shows the placeholder.
class RawImage final : public Graphic {
public:
    TexturePtr texture;
    Region region;  ///< Empty for all of it.
    Sprite placeholder;

    static void describe(Type<RawImage>& type);
};

/// Text, which stays readable when its object is mirrored.
class Text final : public Graphic {
public:
    std::string text;
    float size = 20;  ///< Height of a line, in points; it shrinks when it would not fit.
    Align align = Align::Center;
    Color outline{0, 0, 0, 0};
    bool wrap = true;

    static void describe(Type<Text>& type);
};

}  // namespace kb

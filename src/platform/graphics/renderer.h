#pragma once

#include "platform/graphics/texture.h"
#include "platform/scene/component.h"

namespace kb {

struct View;

enum class Blend { Normal, Add };
constexpr auto enumNames(Blend) {
    return "normal add";
}

/// Something drawn in the world while it is running.
class Renderer : public Component {
public:
    Color color;
    int order = 0;  ///< Higher is in front; of equals, the one enabled later.
    Blend blend = Blend::Normal;

    static void describe(Type<Renderer>& type);

protected:
    void onAttach() override;
    void onDetach() override;

private:
    friend class DrawList;

    virtual void draw(const View& view) const = 0;
    /// Only those that say they are animated are advanced, each frame, by its game time.
    virtual bool animated() const { return false; }
    virtual void advance(float /*seconds*/) {}

    std::size_t place_ = 0;  ///< In the draw list.
};

/// Draws one sprite at its object.
class SpriteRenderer final : public Renderer {
public:
    Sprite sprite;
    Vec2 size{0};  ///< When not zero, the sprite is stretched (keeping its border) or repeated to this local size.
    bool repeat = false;  ///< Repeated instead of stretched.
    Vec2 scroll{0};       ///< Units a second that a repeated sprite drifts.
    Vec2 parallax{0};     ///< The share of the camera's position that is added to its own: 1 is infinitely far away.
    /// When above 0, the camera size at which it has its own size: zoom changes it less the further away it is.
    float viewSize = 0;
    bool billboard = false;  ///< Turned only about the view axis, however its object is turned in depth.

    static void describe(Type<SpriteRenderer>& type);

    /// The texel coordinates of a world point, not clamped.
    Vec2 texelAt(Vec2 world) const { return sprite.texelAt(object().toLocal(world)); }

private:
    void draw(const View& view) const override;
};

/// A ribbon through a list of points.
class LineRenderer final : public Renderer {
public:
    std::vector<Vec2> points;
    bool local = false;  ///< The points are in the object's space, not the world's.
    float startWidth = 0.1F, endWidth = 0.1F;
    std::optional<Color> endColor;
    TexturePtr texture;     ///< Laid along the line, its x running from start to end; none for plain colour.
    Vec2 textureScale{1};   ///< Repeats over the whole line.
    Vec2 textureOffset{0};  ///< In repeats.

    static void describe(Type<LineRenderer>& type);

private:
    void draw(const View& view) const override;
};

/// A ribbon behind a moving object that narrows and fades.
class TrailRenderer final : public Renderer {
public:
    float width = 0.2F;
    float time = 0.3F;  ///< Seconds that a point lasts.
    TexturePtr texture;

    static void describe(Type<TrailRenderer>& type);

private:
    struct Mark {
        Vec2 position;
        float age;
    };

    void onDetach() override;
    void draw(const View& view) const override;
    bool animated() const override { return true; }
    void advance(float seconds) override;

    std::vector<Mark> marks_;  ///< Oldest first.
};

/// Text in the world, centred on its object: for signs.
class TextRenderer final : public Renderer {
public:
    std::string text;
    float size = 0.5F;          ///< Height of a line, in units.
    float width = 0;            ///< Lines wrap at this many units, unless it is 0.
    Color outline{0, 0, 0, 0};  ///< Round the letters, unless clear.

    static void describe(Type<TextRenderer>& type);

private:
    void draw(const View& view) const override;
};

}  // namespace kb

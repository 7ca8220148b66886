#pragma once

#include <array>

#include "platform/graphics/atlas.h"
#include "platform/graphics/renderer.h"

namespace kb {

/// A colour and a way of blending, in the form that the canvas needs them.
struct Ink {
    Texel color;
    Blend blend;
};

/// Gathers the quads of a picture, in pixels from the lower left, and draws them in as few calls as their order allows.
/// All uploads happen while it gathers, so none has to wait for the card to finish drawing.
class QuadCanvas {
public:
    struct Corner {
        Vec2 position;
        Vec2 spot;  ///< In the picture, from 0 to 1.
        Ink ink;
    };

    explicit QuadCanvas(SDL_Renderer* renderer);

    void begin(Int2 size);
    /// Draws what was gathered over the background. Returns the number of draw calls.
    int finish(Color background);

    /// Whether a rectangle of pixels reaches the screen; false when it is not finite.
    bool shows(const Bounds& pixels) const { return visible_.overlaps(pixels); }
    const Bounds& visible() const { return visible_; }
    Int2 size() const { return size_; }
    void clip(const std::optional<Bounds>& area);

    /// The picture to draw a sprite from at so many pixels wide and high. Without a texture it is plain white.
    Patch patch(const Sprite& sprite, Vec2 pixels);
    Ink ink(Color color, Blend blend = Blend::Normal) const;

    /// The corners go round the quad.
    void quad(const Patch& patch, const std::array<Corner, 4>& corners);
    /// The whole picture, with its x along `across` and its y along `up`.
    void quad(const Patch& patch, Vec2 corner, Vec2 across, Vec2 up, Ink ink);
    void rectangle(const Patch& patch, const Bounds& pixels, Ink ink);

private:
    struct Vertex {
        Vec2 position;
        Texel color;
        Vec2 uv;
    };
    struct Batch {
        SDL_Texture* page;
        Blend blend;
        Region clip;
        std::size_t first, count;  ///< Of the vertices.
    };

    void submit(const Batch& batch);

    SDL_Renderer* renderer_;
    Atlas atlas_;
    TexturePtr white_;
    Int2 size_{0};
    Bounds visible_;
    Region clip_;  ///< With y from the top.
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;  ///< Of quad after quad, the same for every batch.
    std::vector<Batch> batches_;
};

}  // namespace kb

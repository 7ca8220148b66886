/*
 * Collects textured quads into one vertex list, cut into batches, and hands each batch to SDL as a
 * single indexed triangle draw. A picture runs from begin, through clip and the quad calls, to
 * finish, which draws but leaves the lists for the next begin to empty. Callers count y up from
 * the lower left, whereas clip_ and the vertices are stored with y down, as SDL wants them.
 */
#include "platform/graphics/quad_canvas.h"

#include <SDL.h>

namespace kb {

QuadCanvas::QuadCanvas(SDL_Renderer* renderer) : renderer_(renderer), atlas_(renderer), white_(Texture::create(1, 1)) {
    white_->set(0, 0, {255, 255, 255, 255});
}

void QuadCanvas::begin(Int2 size) {
    size_ = size;
    vertices_.clear();
    batches_.clear();
    // Needs the new size_, and lifts the clip left over from the last picture.
    clip(std::nullopt);
}

void QuadCanvas::clip(const std::optional<Bounds>& area) {
    visible_ = {Vec2(0), size_};
    if (area && isFinite(area->size())) {
        // Whole pixels keep visible_ and the integer clip_ equal. The upper corner is clamped from
        // low upward, so an area wholly outside becomes empty, not negative.
        const Vec2 low = glm::clamp(glm::round(area->min), Vec2(0), visible_.max);
        visible_ = {low, glm::clamp(glm::round(area->max), low, visible_.max)};
    }
    // In a picture 600 high, y from 100 to 200 becomes y = 400 with a height of 100.
    const Int2 low = visible_.min, high = visible_.max;
    clip_ = {low.x, size_.y - high.y, high.x - low.x, high.y - low.y};
}

Patch QuadCanvas::patch(const Sprite& sprite, Vec2 pixels) {
    return sprite ? atlas_.place(*sprite.texture, sprite.region(), pixels)
                  : atlas_.place(*white_, {0, 0, 1, 1}, pixels);
}

Ink QuadCanvas::ink(Color color, Blend blend) const {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and on the hot path.
    const auto byte = [](float x) { return static_cast<std::uint8_t>(clamp01(x) * 255 + 0.5F); };
    if (!atlas_.premultiplied()) return {{byte(color.r), byte(color.g), byte(color.b), byte(color.a)}, blend};
    // Light is colour that hides nothing.
    const float alpha = clamp01(color.a), cover = blend == Blend::Add ? 0 : alpha;
    // Half-transparent red becomes 128, 0, 0, 128, or 128, 0, 0, 0 when added, which leaves what
    // is behind at full strength. Both then count as Normal and can share a batch.
    return {{byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(cover)}, Blend::Normal};
}

void QuadCanvas::quad(const Patch& patch, const std::array<Corner, 4>& corners) {
    if (!patch.page || clip_.empty()) return;
    const Blend blend = corners[0].ink.blend;
    // Only the last batch may grow: joining an earlier one would change which quads lie in front.
    if (batches_.empty() || batches_.back().page != patch.page || batches_.back().blend != blend ||
        batches_.back().clip != clip_) {
        batches_.push_back({patch.page, blend, clip_, vertices_.size(), 0});
    }
    batches_.back().count += corners.size();
    for (const Corner& corner : corners) {
        vertices_.push_back(
            {{corner.position.x, size_.y - corner.position.y}, corner.ink.color, patch.at(corner.spot)});
    }
}

void QuadCanvas::quad(const Patch& patch, Vec2 corner, Vec2 across, Vec2 up, Ink ink) {
    quad(patch, {{{corner, {0, 0}, ink},
                  {corner + across, {1, 0}, ink},
                  {corner + across + up, {1, 1}, ink},
                  {corner + up, {0, 1}, ink}}});
}

void QuadCanvas::rectangle(const Patch& patch, const Bounds& pixels, Ink ink) {
    quad(patch, {{{pixels.min, {0, 0}, ink},
                  {{pixels.max.x, pixels.min.y}, {1, 0}, ink},
                  {pixels.max, {1, 1}, ink},
                  {{pixels.min.x, pixels.max.y}, {0, 1}, ink}}});
}

int QuadCanvas::finish(Color background) {
    const Texel clear = Texel::of(background);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
    for (const Batch& batch : batches_) submit(batch);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The batches hold page pointers from the atlas, so its frame ends only after they are drawn.
    atlas_.endFrame();
    return static_cast<int>(batches_.size());
}

void QuadCanvas::submit(const Batch& batch) {
    const int vertexCount = static_cast<int>(batch.count), indexCount = vertexCount / 4 * 6;
    // Indices count from the batch's first vertex, so one list serves every batch and only ever
    // grows. With six indices there already, first starts at 4 and adds 4 5 6 4 6 7.
    for (int first = static_cast<int>(indices_.size()) / 6 * 4; first < vertexCount; first += 4) {
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    if (!atlas_.premultiplied()) {
        SDL_SetTextureBlendMode(batch.page, batch.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    }
    const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.w, batch.clip.h};
    SDL_RenderSetClipRect(renderer_, batch.clip == Region{0, 0, size_.x, size_.y} ? nullptr : &clip);

    const Vertex& first = vertices_[batch.first];
    constexpr int stride = sizeof(Vertex);
    SDL_RenderGeometryRaw(renderer_, batch.page, &first.position.x, stride,
                          reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.uv.x, stride, vertexCount,
                          indices_.data(), indexCount, sizeof(int));
}

}  // namespace kb

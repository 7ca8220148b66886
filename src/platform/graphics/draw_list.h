#pragma once

#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"

namespace kb {

/// The cameras and renderers that are running, in the order in which they began to.
class DrawList {
public:
    /// For effects alone, so that adding or retuning one does not change what happens in the world.
    Random random;

    explicit DrawList(std::uint64_t seed) : random(~seed) {}

    void add(Camera& camera) { cameras_.push_back(&camera); }
    void remove(Camera& camera) { std::erase(cameras_, &camera); }
    Camera* mainCamera() const { return cameras_.empty() ? nullptr : cameras_.front(); }

    void add(Renderer& renderer);
    void remove(Renderer& renderer);
    int particleCount() const;

    void advance(const Clock& clock);
    void draw(const View& view);

private:
    struct Entry {
        Renderer* renderer;  ///< Null once removed.
        bool animated;
    };

    void closeGaps();

    std::vector<Camera*> cameras_;
    std::vector<Entry> entries_;
    bool hasGaps_ = false;
    std::vector<std::pair<int, const Renderer*>> backToFront_;
};

}  // namespace kb

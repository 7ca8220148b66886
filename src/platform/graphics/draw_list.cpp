/*
 * Keeps the running renderers and cameras, moves them on by the frame's time and draws the
 * renderers sorted by their order. A removed renderer leaves an empty entry, so that the places of
 * the others stay right; the next `advance` closes such gaps, and until then the other loops pass
 * over them.
 */
#include "platform/graphics/draw_list.h"

#include "platform/graphics/particles.h"

namespace kb {

void DrawList::add(Renderer& renderer) {
    renderer.place_ = entries_.size();
    entries_.push_back({&renderer, renderer.animated()});
}

void DrawList::remove(Renderer& renderer) {
    entries_[renderer.place_] = {nullptr, false};
    hasGaps_ = true;
}

void DrawList::closeGaps() {
    if (!std::exchange(hasGaps_, false)) return;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.renderer; });
    // `remove` finds an entry by this index, so it must be renewed whenever entries move.
    for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].renderer->place_ = i;
}

int DrawList::particleCount() const {
    std::size_t count = 0;
    for (const Entry& entry : entries_) {
        // The cast of a null pointer gives null, which skips removed entries.
        if (const auto* system = dynamic_cast<const ParticleSystem*>(entry.renderer)) count += system->particles.size();
    }
    return static_cast<int>(count);
}

void DrawList::advance(const Clock& clock) {
    closeGaps();
    // In real time: a shake frozen with the world would leave the picture beside what the fingers touch.
    for (Camera* camera : cameras_) camera->advance(clock.unscaledDelta);
    for (const Entry& entry : entries_) {
        if (entry.animated) entry.renderer->advance(clock.delta);
    }
}

void DrawList::draw(const View& view) {
    backToFront_.clear();
    for (const Entry& entry : entries_) {
        if (entry.renderer) backToFront_.emplace_back(entry.renderer->order, entry.renderer);
    }
    // Stable, so that renderers of equal order are drawn in the order they were added.
    std::ranges::stable_sort(backToFront_, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [order, renderer] : backToFront_) renderer->draw(view);
}

}  // namespace kb

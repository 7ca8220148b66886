/*
 * Leaves marks where the object has been and draws a ribbon through them that narrows and fades
 * with age. `advance` ages, drops and adds marks, oldest first in the list; `draw` relies on it
 * having left at most one mark past `time`.
 */
#include "platform/graphics/renderer.h"
#include "platform/graphics/ribbon.h"
#include "platform/graphics/view.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

constexpr float shortestStride = 0.05F;  // Units between marks.
constexpr std::size_t mostMarks = 256;

}  // namespace

void TrailRenderer::describe(Type<TrailRenderer>& type) {
    type.base<Renderer>().field("width", &TrailRenderer::width).field("time", &TrailRenderer::time);
    type.field("texture", &TrailRenderer::texture);
}

void TrailRenderer::onDetach() {
    Renderer::onDetach();
    // Old marks would otherwise join the old place to the new one if the object is attached again.
    marks_.clear();
}

void TrailRenderer::advance(float seconds) {
    for (Mark& mark : marks_) mark.age += seconds;
    // One mark that is over stays, for the tail to shrink toward the next.
    while (marks_.size() > mostMarks || (marks_.size() > 1 && marks_[1].age >= time)) marks_.erase(marks_.begin());

    const Vec2 here = object().drawnPosition();
    if (marks_.empty() || distance(marks_.back().position, here) >= shortestStride) {
        marks_.push_back({here, 0});
    } else if (marks_.size() == 1) {
        // A lone mark stays new while the object rests, so the next trail starts at full strength.
        marks_[0].age = 0;
    }
}

void TrailRenderer::draw(const View& view) const {
    if (marks_.size() < 2 || !(time > 0)) return;
    std::vector<RibbonPoint> ribbon;
    ribbon.reserve(marks_.size());
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        Vec2 position = marks_[i].position;
        if (i == 0 && marks_[0].age > time) {
            // With `time` 1 and ages 1.2 and 0.8, the tail has gone 0.2 / 0.4, half of the way to
            // the next mark.
            position =
                lerp(position, marks_[1].position, clamp01((marks_[0].age - time) / (marks_[0].age - marks_[1].age)));
        }
        const float fresh = clamp01(1 - marks_[i].age / time);
        ribbon.push_back(
            {view.toScreen(position), width * fresh * view.scale, color.withAlpha(color.a * fresh), fresh});
    }
    drawRibbon(view.canvas, std::move(ribbon), texture, blend);
}

}  // namespace kb

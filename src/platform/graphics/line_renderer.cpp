/*
 * Draws a line through a list of points as a textured ribbon. The points are first brought to the
 * screen while the length is added up; only then can width, color and texture position be set by
 * each point's share of the whole.
 */
#include "platform/graphics/renderer.h"
#include "platform/graphics/ribbon.h"
#include "platform/graphics/view.h"
#include "platform/scene/type.h"

namespace kb {

void LineRenderer::describe(Type<LineRenderer>& type) {
    type.base<Renderer>().field("points", &LineRenderer::points).field("local", &LineRenderer::local);
    type.field("startWidth", &LineRenderer::startWidth).field("endWidth", &LineRenderer::endWidth);
    type.field("endColor", &LineRenderer::endColor).field("texture", &LineRenderer::texture);
    type.field("textureScale", &LineRenderer::textureScale).field("textureOffset", &LineRenderer::textureOffset);
}

void LineRenderer::draw(const View& view) const {
    if (points.size() < 2) return;
    const Pose pose = local ? object().drawnPose() : Pose{};
    std::vector<RibbonPoint> ribbon;
    ribbon.reserve(points.size());
    float total = 0;
    for (const Vec2& point : points) {
        const Vec2 position = view.toScreen(pose.toWorld(Vec3(point, 0)));
        // One such point would spoil the total, and with it the share of every other point.
        if (!isFinite(position)) continue;
        if (!ribbon.empty()) total += distance(ribbon.back().position, position);
        ribbon.push_back({.position = position, .along = total});
    }
    for (RibbonPoint& point : ribbon) {
        // With points at 0, 30 and 100 pixels the middle share is 0.3, so widths from 1 to 2 give
        // it 1.3 units.
        const float share = point.along / total;
        point.width = std::abs(lerp(startWidth, endWidth, share)) * view.scale;
        point.color = lerp(color, endColor.value_or(color), share);
        point.along = share * textureScale.x + glm::fract(textureOffset.x);
    }
    drawRibbon(view.canvas, std::move(ribbon), texture, blend);
}

}  // namespace kb

/*
 * Draws a connector by setting the points of three line renderers. `lay` fixes the number of
 * pattern repeats and `stretch` then only moves the points.
 */
#include "controls/joints/connector_line.h"

#include "platform/graphics/renderer.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

/// Makes the line a square round the point.
void placeCap(LineRenderer& cap, Vec2 point, float angle) {
    const Vec2 half = direction(angle) * cap.startWidth / 2.F;
    cap.points = {point - half, point + half};
}

}  // namespace

void ConnectorLine::describe(Type<ConnectorLine>& type) {
    using T = ConnectorLine;
    type.field("shaft", &T::shaft).field("startCap", &T::startCap).field("endCap", &T::endCap);
    type.field("pitch", &T::pitch);
}

void ConnectorLine::lay(Vec2 from, Vec2 to) {
    // At a pitch of 1, a length of 3.4 gets 3 repeats; 0.2 would round to none, so it is raised to
    // 1.
    shaft->textureScale.x = std::max(std::round(distance(from, to) / pitch), 1.F);
    stretch(from, to);
}

void ConnectorLine::stretch(Vec2 from, Vec2 to) {
    shaft->points = {from, to};
    placeCap(*startCap, from, angleOf(to - from));
    // The angles are opposite, so each cap faces along the shaft toward the other.
    placeCap(*endCap, to, angleOf(from - to));
}

void ConnectorLine::hide() {
    for (const auto& line : {shaft, startCap, endCap}) line->points.clear();
}

}  // namespace kb

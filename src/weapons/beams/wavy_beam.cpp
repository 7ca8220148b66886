/*
 * Rebuilds a line every frame as a sine wave between two objects and scrolls its texture along it.
 * The shape depends only on the clock and the two ends, so no state is carried between frames. A
 * missing end or texture is logged on each frame and skips just its own half of the work.
 */
#include "weapons/beams/wavy_beam.h"

#include "platform/scene/type.h"
#include "weapons/beams/beam_line.h"

namespace kb {

void laserwap::describe(Type<laserwap>& type) {
    using T = laserwap;
    type.field("startPoint", &T::startPoint).field("endPoint", &T::endPoint).field("numPoints", &T::numPoints, 0, 1000);
    type.field("waveFrequency", &T::waveFrequency).field("waveAmplitude", &T::waveAmplitude);
    type.field("waveSpeed", &T::waveSpeed).field("textureScrollSpeed", &T::textureScrollSpeed);
}

void laserwap::onLateFrame() {
    LineRenderer& line = *get<LineRenderer>();
    if (startPoint && endPoint) {
        layLine(line, wave(startPoint->position(), endPoint->position()));
    } else {
        log().error("Start Point or End Point is not assigned.");
    }
    if (line.texture) {
        line.textureOffset = {clock().time * textureScrollSpeed, 0};
    } else {
        log().error("The line's material is not assigned.");
    }
}

std::vector<Vec2> laserwap::wave(Vec2 start, Vec2 end) const {
    // `across` is the way turned by a quarter: (1, 0) gives (0, -1).
    const Vec2 way = unit(end - start), across{way.y, -way.x};
    std::vector<Vec2> points{start};
    // The ends are added without swing, so the beam stays attached to both objects. With 5 points
    // the loop fills in t = 0.25, 0.5 and 0.75; with 2 or fewer it does not run, which leaves a
    // straight line and avoids dividing by zero.
    for (int i = 1; i < numPoints - 1; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(numPoints - 1);
        const float swing = waveAmplitude * std::sin(clock().time * waveSpeed + t * waveFrequency * 2 * pi);
        points.push_back(lerp(start, end, t) + across * swing);
    }
    points.push_back(end);
    return points;
}

}  // namespace kb

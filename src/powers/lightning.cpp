/*
 * Fills the points of line renderers to form two kinds of arc. litninscript builds its jagged line
 * anew on each call of DrawLightning, while litningmanger rebuilds a smooth curve every frame from
 * the positions of three objects.
 */
#include "powers/lightning.h"

#include "platform/graphics/renderer.h"
#include "platform/scene/type.h"

namespace kb {

void litninscript::describe(Type<litninscript>& type) {
    using T = litninscript;
    type.field("lasline", &T::lasline)
        .field("segments", &T::segments, 0, 1000)
        .field("min", &T::min)
        .field("max", &T::max);
    type.method("DrawLightning", &T::DrawLightning);
}

void litninscript::DrawLightning(Vec2 a, Vec2 b) {
    std::vector<Vec2>& points = get<LineRenderer>()->points;
    points = {a};
    // Only the inner points are made here. With 10 segments k runs from 1 to 8, which with both
    // ends makes 10 points, 1/9 of the way apart. With 2 or fewer the loop does not run, leaving
    // just the ends and no division by zero.
    for (int k = 1; k < segments - 1; ++k) {
        const Vec2 straight = lerp(a, b, static_cast<float>(k) / static_cast<float>(segments - 1));
        points.push_back(straight + Vec2(0, random().real(min, max)));
    }
    points.push_back(b);
    if (lasline) lasline->points = {a, b};
}

void litninscript::show(bool shown) {
    for (const Ref<LineRenderer>& line : {get<LineRenderer>(), lasline}) {
        if (line) line->setEnabled(shown);
    }
}

void litningmanger::describe(Type<litningmanger>& type) {
    using T = litningmanger;
    type.field("point1", &T::point1).field("point2", &T::point2).field("point3", &T::point3);
    type.field("vertexResolution", &T::vertexResolution, 0, 1000).field("noiseScale", &T::noiseScale);
}

void litningmanger::onFrame() {
    const Vec2 start = point1->drawnPosition(), bend = point2->drawnPosition(), end = point3->drawnPosition();
    // Maps noise from 0 to 1 onto -1 to 1, so 0.75 gives half of noiseScale. All inner points
    // share this one offset, while both ends stay in place.
    const Vec2 waver = noiseScale * (2 * perlin(clock().time, 0) - 1);
    std::vector<Vec2>& points = get<LineRenderer>()->points;
    points = {start};
    for (int k = 1; k < vertexResolution; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(vertexResolution);
        // A quadratic curve: at t = 0.5 it takes a quarter of the start, half of the bend and a
        // quarter of the end, so it leans toward the bend without reaching it.
        points.push_back(lerp(lerp(start, bend, t), lerp(bend, end, t), t) + waver);
    }
    points.push_back(end);
}

}  // namespace kb

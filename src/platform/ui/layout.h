#pragma once

#include <functional>

#include "platform/graphics/painter.h"
#include "platform/ui/element.h"

// Nothing of the layout is stored: it is worked out from the canvas down when asked for, and so is never stale.
namespace kb {

class Canvas;
class ScrollList;

/// Where an element lies: a box in its own points, and how those map to the screen.
struct Placement {
    Bounds box;                        ///< Points from the pivot.
    Vec2 origin{0};                    ///< The pivot, in pixels.
    Vec2 xAxis{1, 0}, yAxis{0, 1};     ///< Pixels to a point.
    Bounds clip;                       ///< The pixels that the screen and the lists above it leave to it.
    const Canvas* canvas = nullptr;    ///< Null for an object that is no part of the interface.
    const ScrollList* list = nullptr;  ///< The nearest one above it.

    Vec2 toScreen(Vec2 local) const { return origin + local.x * xAxis + local.y * yAxis; }
    /// Zero when it is scaled to nothing.
    Vec2 toLocal(Vec2 screen) const;
    Quad quad(const Bounds& local) const;
    Bounds screenBounds() const;
    float pixelsPerPoint() const { return length(yAxis); }
    /// The screen point is in the box and not clipped away.
    bool shows(Vec2 screen) const;
};

Placement placementOf(const Object& element);
/// The box of a list's content before it is scrolled, and the box of its parent, both in the parent's points.
std::pair<Bounds, Bounds> restingPlaceOf(const Object& content);

enum class Purpose { Touching, Drawing };
/// Visits the running elements of a canvas that are not clipped away, back to front.
void visitElements(const Canvas& canvas, Purpose purpose,
                   const std::function<void(const Element&, const Placement&)>& visit);

/// What two rectangles share; turned inside out when that is nothing.
inline Bounds intersection(const Bounds& a, const Bounds& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

inline bool hasArea(const Bounds& bounds) {
    return bounds.min.x < bounds.max.x && bounds.min.y < bounds.max.y;
}

}  // namespace kb

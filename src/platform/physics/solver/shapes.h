#pragma once

#include <variant>

#include "platform/physics/solver/convex_pieces.h"
#include "platform/physics/solver/numbers.h"

namespace kb {

/// Maps a collider's local space, scale and mirroring included, into that of its Box2D body.
struct Frame {
    Vec2 origin{0}, x{1, 0}, y{0, 1};

    Vec2 operator()(Vec2 local) const { return origin + x * local.x + y * local.y; }
    /// The same but for rounding.
    bool matches(const Frame& other) const {
        return distance(origin, other.origin) < 1e-3F && distance(x, other.x) + distance(y, other.y) < 1e-4F;
    }
};

/// Turns a collider's outlines into shapes that Box2D accepts, leaving out the degenerate ones.
class Shapes {
public:
    using Shape = std::variant<b2CircleShape, b2EdgeShape, b2PolygonShape>;

    void begin(const Frame& frame);
    void addCircle(float radius);
    void addPolygon(std::span<const Vec2> corners);
    void addLine(std::span<const Vec2> points);

    const std::vector<Shape>& made() const { return made_; }

private:
    void addConvex(const Ring& ring);

    Frame frame_;
    Ring ring_;
    std::vector<Shape> made_;
};

/// A point inside a convex shape.
b2Vec2 middleOf(const b2Shape& shape);

}  // namespace kb

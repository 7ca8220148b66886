#pragma once

#include "platform/physics/body.h"

namespace kb {

/// A solid shape or a trigger area. It belongs to the body on its object, else to the nearest one above, else it is
/// static. Shapes are in the object's local space. Fields: `offset`, `trigger`, `friction`, `bounce`.
class Collider : public Component {
public:
    static void describe(Type<Collider>& type);

    /// The body it belongs to; none when it is static.
    Ref<Body> body() const;

    Vec2 offset() const;
    void setOffset(Vec2 offset);
    bool trigger() const;
    void setTrigger(bool trigger);

    // In the world.
    Bounds bounds() const;
    bool contains(Vec2 point) const;
    /// The point itself when it lies inside.
    Vec2 closestPoint(Vec2 point) const;
    /// The other colliders that touch or overlap it, ignored pairs and triggers included.
    std::vector<Ref<Collider>> overlaps() const;
};

/// A rectangle with corners rounded by `rounding` (within its `size`).
class BoxCollider final : public Collider {
public:
    static void describe(Type<BoxCollider>& type);

    Vec2 size() const;
    void setSize(Vec2 size);
};

class CircleCollider final : public Collider {
public:
    static void describe(Type<CircleCollider>& type);

    float radius() const;
    void setRadius(float radius);
};

/// Closed outlines, which may be concave; degenerate ones make no shape. Content gives `paths`, or one as `points`.
class PolygonCollider final : public Collider {
public:
    using Paths = std::vector<std::vector<Vec2>>;

    static void describe(Type<PolygonCollider>& type);

    const Paths& paths() const;
    void setPaths(Paths paths);
};

/// An open line that is solid from both sides.
class EdgeCollider final : public Collider {
public:
    static void describe(Type<EdgeCollider>& type);

    const std::vector<Vec2>& points() const;
    void setPoints(std::vector<Vec2> points);
};

/// The filled cells of the `TileMap` on its object, as one collider that is solid inside.
class TileMapCollider final : public Collider {};

}  // namespace kb

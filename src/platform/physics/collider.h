#pragma once

#include "platform/physics/body.h"

namespace kb {

class Shapes;
struct ColliderState;

/// A solid shape or a trigger area. It belongs to the body on its object, else to the nearest one above, else it is
/// static. Shapes are in the object's local space. Fields: `offset`, `trigger`, `friction`, `bounce`.
/// Its contacts and trigger overlaps end with a callback when it is switched off, and without one when it is destroyed.
class Collider : public Component {
public:
    ~Collider() override;
    static void describe(Type<Collider>& type);

    /// The body it belongs to; none when it is static.
    Ref<Body> body() const;

    Vec2 offset() const;
    void setOffset(Vec2 offset);
    bool trigger() const;
    void setTrigger(bool trigger);
    float friction() const;
    void setFriction(float friction);
    float bounce() const;
    void setBounce(float bounce);

    // In the world.
    Bounds bounds() const;
    bool contains(Vec2 point) const;
    /// The point itself when it lies inside.
    Vec2 closestPoint(Vec2 point) const;
    /// The other colliders that touch or overlap it, ignored pairs and triggers included.
    std::vector<Ref<Collider>> overlaps() const;

    ColliderState& state() const { return *state_; }  ///< For the solver.

protected:
    Collider();

    std::unique_ptr<ColliderState> state_;

private:
    friend struct ColliderState;

    virtual void outline(Shapes&) const {}

    void onAttach() override;
    void onDetach() override;
    void onPlaced() override;
};

/// A rectangle with corners rounded by `rounding` (within its `size`).
class BoxCollider final : public Collider {
public:
    static void describe(Type<BoxCollider>& type);

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    float rounding() const { return rounding_; }
    void setRounding(float radius);

private:
    void outline(Shapes& shapes) const override;

    Vec2 size_{1};
    float rounding_ = 0;
};

/// A round collider.
class CircleCollider final : public Collider {
public:
    static void describe(Type<CircleCollider>& type);

    float radius() const { return radius_; }
    void setRadius(float radius);

private:
    void outline(Shapes& shapes) const override;

    float radius_ = 0.5F;
};

/// Closed outlines, which may be concave; degenerate ones make no shape. Content gives `paths`, or one as `points`.
class PolygonCollider final : public Collider {
public:
    using Paths = std::vector<std::vector<Vec2>>;

    static void describe(Type<PolygonCollider>& type);

    const Paths& paths() const { return paths_; }
    void setPaths(Paths paths);

private:
    std::vector<Vec2> firstPath() const;
    void setOnlyPath(std::vector<Vec2> points);
    void outline(Shapes& shapes) const override;

    Paths paths_;
};

/// An open line that is solid from both sides.
class EdgeCollider final : public Collider {
public:
    static void describe(Type<EdgeCollider>& type);

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

private:
    void outline(Shapes& shapes) const override;

    std::vector<Vec2> points_;
};

/// The filled cells of the `TileMap` on its object, as one collider that is solid inside: a body that gets buried in it
/// rises out. It is always static.
class TileMapCollider final : public Collider {
public:
    TileMapCollider();
};

}  // namespace kb

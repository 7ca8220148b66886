/*
 * Turns outlines into Box2D shapes and collects them in made_. A call of begin sets the frame that
 * maps them and empties the collection, so it comes before the shapes are added. Points out of
 * reach, NaN included, and shapes that are too small are dropped silently.
 */
#include "platform/physics/solver/shapes.h"

namespace kb {

constexpr float smallestArea = 2e-5F;

void Shapes::begin(const Frame& frame) {
    frame_ = frame;
    made_.clear();
}

void Shapes::addCircle(float radius) {
    b2CircleShape circle;
    circle.m_p = toBox(frame_.origin);
    // A Box2D circle cannot be stretched, so the longer axis decides: a radius of 0.5 under axes
    // of 2 and 3 becomes 1.5.
    circle.m_radius = radius * std::max(length(frame_.x), length(frame_.y));
    if (inReach(frame_.origin) && circle.m_radius > 1e-3F && circle.m_radius < farthest) made_.emplace_back(circle);
}

void Shapes::addPolygon(std::span<const Vec2> corners) {
    ring_.clear();
    for (Vec2 corner : corners) ring_.push_back(frame_(corner));
    if (!std::all_of(ring_.begin(), ring_.end(), inReach)) return;
    tidy(ring_);
    // An empty ring passes too, and addConvex then refuses its area of 0.
    if (ring_.size() <= b2_maxPolygonVertices && isConvex(ring_)) return addConvex(ring_);
    for (Ring& piece : convexPieces(ring_, b2_maxPolygonVertices)) {
        // Gluing triangles together can leave corners in line with their neighbours.
        tidy(piece);
        addConvex(piece);
    }
}

void Shapes::addLine(std::span<const Vec2> points) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = frame_(points[i - 1]), to = frame_(points[i]);
        if (!inReach(from) || !inReach(to) || distance(from, to) < b2_linearSlop) continue;
        b2EdgeShape edge;
        edge.SetTwoSided(toBox(from), toBox(to));
        made_.emplace_back(edge);
    }
}

// Filled in by hand, since `b2PolygonShape::Set` aborts on whatever its own welding leaves degenerate.
void Shapes::addConvex(const Ring& ring) {
    // This refuses clockwise rings too, as their area is negative. The ring must not exceed
    // b2_maxPolygonVertices, the size of the arrays filled below.
    if (signedArea(ring) < smallestArea) return;
    b2PolygonShape polygon;
    polygon.m_count = static_cast<int>(ring.size());
    Vec2 sum(0);
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec2 along = unit(ring[(i + 1) % ring.size()] - ring[i]);
        polygon.m_vertices[i] = toBox(ring[i]);
        // Points outwards on an anticlockwise ring: a bottom edge along (1, 0) gets (0, -1).
        polygon.m_normals[i] = {along.y, -along.x};
        sum += ring[i];
    }
    // The mean of the corners lies inside a convex ring, though it need not be the centre of its
    // area.
    polygon.m_centroid = toBox(sum / static_cast<float>(ring.size()));
    made_.emplace_back(polygon);
}

b2Vec2 middleOf(const b2Shape& shape) {
    switch (shape.GetType()) {
        case b2Shape::e_circle: return static_cast<const b2CircleShape&>(shape).m_p;
        case b2Shape::e_polygon: return static_cast<const b2PolygonShape&>(shape).m_centroid;
        // Any other type is read as an edge, so a chain must not come here.
        default: return static_cast<const b2EdgeShape&>(shape).m_vertex1;
    }
}

}  // namespace kb

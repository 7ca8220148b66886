/*
 * Holds the settings of colliders, describes their outlines as shapes and answers questions about
 * them in the world. A setter that finds a change marks the state: reshape for the offset and
 * dimensions, invalidate for the trigger flag and surface. Questions about the shapes pass through
 * refreshed, so that a running simulation takes in such changes before it answers. Box, circle,
 * polygon and edge colliders each supply their own outline.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics.h"
#include "platform/physics/solver/probes.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

const ColliderState& refreshed(const ColliderState& state) {
    // The simulation is only reached while the state is running; otherwise the state is returned
    // as it stands.
    if (state.running) state.simulation->refresh();
    return state;
}

}  // namespace

Collider::Collider() : state_(std::make_unique<ColliderState>(*this)) {}
// Defined here because the unique_ptr can only delete a ColliderState whose complete type is
// known.
Collider::~Collider() = default;

void Collider::describe(Type<Collider>& type) {
    type.property("offset", &Collider::offset, &Collider::setOffset)
        .property("trigger", &Collider::trigger, &Collider::setTrigger)
        .property("friction", &Collider::friction, &Collider::setFriction)
        .property("bounce", &Collider::bounce, &Collider::setBounce);
    type.method("contains", &Collider::contains).method("closestPoint", &Collider::closestPoint);
}

void Collider::onAttach() {
    state_->attach(physics().simulation());
}
void Collider::onDetach() {
    state_->detach();
}
void Collider::onPlaced() {
    state_->invalidate();
}

Ref<Body> Collider::body() const {
    // Outside the simulation no body has been assigned, so it is looked up from the object.
    if (!state_->running) return bodyAbove(object());
    const BodyState* body = refreshed(*state_).body;
    return body ? &body->owner : nullptr;
}

Vec2 Collider::offset() const {
    return state_->offset;
}
void Collider::setOffset(Vec2 offset) {
    if (change(state_->offset, offset)) state_->reshape();
}

bool Collider::trigger() const {
    return state_->trigger;
}
void Collider::setTrigger(bool trigger) {
    if (change(state_->trigger, trigger)) state_->invalidate();
}

float Collider::friction() const {
    return state_->surface.friction;
}
void Collider::setFriction(float friction) {
    if (change(state_->surface.friction, friction, 0, infinity)) state_->invalidate();
}

float Collider::bounce() const {
    return state_->surface.bounce;
}
void Collider::setBounce(float bounce) {
    if (change(state_->surface.bounce, bounce, 0, infinity)) state_->invalidate();
}

Bounds Collider::bounds() const {
    // A collider without bounds gives an empty box at its position.
    return refreshed(*state_).bounds().value_or(Bounds{position(), position()});
}

bool Collider::contains(Vec2 point) const {
    return inReach(point) && refreshed(*state_).contains(point);
}

Vec2 Collider::closestPoint(Vec2 point) const {
    if (!running() || !inReach(point)) return position();
    // The order matters: contains refreshes the simulation, so the direct call to closestPoint
    // after it works on current shapes.
    return contains(point) ? point : state_->closestPoint(point).value_or(position());
}

std::vector<Ref<Collider>> Collider::overlaps() const {
    std::vector<Ref<Collider>> found;
    // One collider may consist of several fixtures, and each can meet the same neighbour. The
    // search through what was found keeps every neighbour to a single entry and leaves out this
    // collider itself.
    refreshed(*state_).forFixtures([&](b2Fixture& fixture) {
        forOverlaps(*state_->simulation, Placed(fixture), LayerMask::all(), [&](ColliderState& other) {
            if (&other.owner != this && std::find(found.begin(), found.end(), &other.owner) == found.end())
                found.emplace_back(&other.owner);
        });
    });
    return found;
}

void BoxCollider::describe(Type<BoxCollider>& type) {
    type.base<Collider>()
        .property("size", &BoxCollider::size, &BoxCollider::setSize)
        .property("rounding", &BoxCollider::rounding, &BoxCollider::setRounding);
}

void BoxCollider::setSize(Vec2 size) {
    if (change(size_, size)) state_->reshape();
}

void BoxCollider::setRounding(float radius) {
    // The radius is not limited by the size here, since the size may change later; outline limits
    // it each time.
    if (change(rounding_, radius, 0, farthest)) state_->reshape();
}

// Each rounded corner is one bevel that touches its arc, so that the box stays a single shape.
void BoxCollider::outline(Shapes& shapes) const {
    // A negative size gives the same box as a positive one.
    const Vec2 half = glm::abs(size_) / 2.F;
    // A bevel at 45 degrees touches an arc of radius r when it cuts r * (2 - sqrt(2)) off each
    // side. For size 2 by 2 and rounding 0.5 that is about 0.29, so inner is about 0.71. A
    // rounding of 5 is cut to 1 and gives a regular octagon.
    const Vec2 inner = half - std::min({rounding_, half.x, half.y}) * (2 - std::sqrt(2.F));
    // Counter-clockwise from the right side. Without rounding inner equals half, and each of the
    // four corners appears twice in a row.
    const Vec2 corners[] = {{half.x, inner.y},   {inner.x, half.y},   {-inner.x, half.y}, {-half.x, inner.y},
                            {-half.x, -inner.y}, {-inner.x, -half.y}, {inner.x, -half.y}, {half.x, -inner.y}};
    shapes.addPolygon(corners);
}

void CircleCollider::describe(Type<CircleCollider>& type) {
    type.base<Collider>().property("radius", &CircleCollider::radius, &CircleCollider::setRadius);
}

void CircleCollider::setRadius(float radius) {
    if (change(radius_, radius, 0, farthest)) state_->reshape();
}

void CircleCollider::outline(Shapes& shapes) const {
    shapes.addCircle(radius_);
}

void PolygonCollider::describe(Type<PolygonCollider>& type) {
    type.base<Collider>()
        .property("points", &PolygonCollider::firstPath, &PolygonCollider::setOnlyPath)
        .property("paths", &PolygonCollider::paths, &PolygonCollider::setPaths);
}

void PolygonCollider::setPaths(Paths paths) {
    // Equal paths return early, which spares the shapes from being built again.
    if (paths == paths_) return;
    paths_ = std::move(paths);
    state_->reshape();
}

std::vector<Vec2> PolygonCollider::firstPath() const {
    return paths_.empty() ? std::vector<Vec2>() : paths_.front();
}

void PolygonCollider::setOnlyPath(std::vector<Vec2> points) {
    // Replaces all paths, not just the first. An empty list still leaves one path, which has no
    // points.
    setPaths({std::move(points)});
}

void PolygonCollider::outline(Shapes& shapes) const {
    // Each path becomes a polygon of its own.
    for (const std::vector<Vec2>& path : paths_) shapes.addPolygon(path);
}

void EdgeCollider::describe(Type<EdgeCollider>& type) {
    type.base<Collider>().property("points", &EdgeCollider::points, &EdgeCollider::setPoints);
}

void EdgeCollider::setPoints(std::vector<Vec2> points) {
    if (points == points_) return;
    points_ = std::move(points);
    state_->reshape();
}

void EdgeCollider::outline(Shapes& shapes) const {
    shapes.addLine(points_);
}

TileMapCollider::TileMapCollider() {
    // The base constructor has already made a plain ColliderState. It is replaced here, before the
    // collider can be attached, so nothing may hold on to the first one.
    state_ = std::make_unique<TileMapState>(*this);
}

}  // namespace kb

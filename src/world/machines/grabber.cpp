#include "world/machines/grabber.h"

#include "platform/graphics/renderer.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"

namespace kb {

void GrabbingSensor::describe(Type<GrabbingSensor>& type) {
    using T = GrabbingSensor;
    type.field("detectionRadius", &T::detectionRadius).field("detectionLayer", &T::detectionLayer);
    type.field("holdPoint", &T::holdPoint);
}

void GrabbingSensor::onFrame() {
    drawRange();
    if (!held_) return;
    held_->object().setPosition(holdPoint->position());
    // Or it would gather the speed of a fall for as long as it hangs there.
    if (const auto body = held_->get<Body>()) body->setVelocity({0, 0});
}

void GrabbingSensor::onTriggerEnter(Collider& other) {
    Object& entrant = other.object();
    if (held_ || !detectionLayer.has(entrant.layer()) || object().isWithin(&entrant)) return;
    const auto parent = entrant.parent();
    if (parent && parent->above<Body>()) return;  // A car's wheel, or a gun in a hand, is not loose.
    held_ = &other;
    formerParent_ = parent;
    entrant.setParent(&object());
}

void GrabbingSensor::onTriggerExit(Collider& other) {
    if (held_ != Ref<Collider>(&other)) return;
    held_ = {};
    if (other.object().isWithin(&object())) other.object().setParent(formerParent_);
}

void GrabbingSensor::drawRange() const {
    constexpr int sides = 50;
    const auto line = get<LineRenderer>();
    if (!line) return;
    const Vec2 center = object().drawnPosition();
    line->points.resize(sides + 1);
    for (int i = 0; i <= sides; ++i)
        line->points[i] = center + detectionRadius * direction(static_cast<float>(i) * 360 / sides);
}

}  // namespace kb

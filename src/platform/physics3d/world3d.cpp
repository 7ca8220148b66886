/*
 * Mirrors scene objects and hinge joints in a Bullet world. Announcements only mark a solid stale,
 * create one or queue a joint. Catching up then drops ended hinges and abandoned solids, reads the
 * remaining objects and connects queued joints last, once their bodies are up to date. A step
 * drives the hinges, simulates and writes the results back to the objects.
 */
#include "platform/physics3d/world3d.h"

namespace kb {

void World3D::changed(Object& object) {
    if (Solid3D* solid = solidOf(object)) return solid->invalidate();
    solids_.push_back(std::make_unique<Solid3D>(world_, object));
}

void World3D::add(HingeJoint3D& joint) {
    // A joint added again loses its old hinge and its old place in the queue, so it is rebuilt and
    // never held twice.
    std::erase_if(hinges_, [&](const auto& hinge) { return hinge->joint() == &joint; });
    std::erase(unconnected_, &joint);
    unconnected_.emplace_back(&joint);
}

std::optional<Vec3> World3D::rayCast(Vec3 from, Vec3 to) {
    catchUp();
    btCollisionWorld::ClosestRayResultCallback closest(toBullet(from), toBullet(to));
    world_.rayTest(toBullet(from), toBullet(to), closest);
    return closest.hasHit() ? std::optional(fromBullet(closest.m_hitPointWorld)) : std::nullopt;
}

void World3D::step(float seconds) {
    catchUp();
    if (solids_.empty()) return;
    for (const auto& hinge : hinges_) hinge->drive(seconds);
    // With 0 substeps Bullet advances once by exactly `seconds` instead of dividing the time into
    // fixed steps.
    world_.stepSimulation(seconds, 0);
    for (const auto& solid : solids_) solid->writeObject();
}

void World3D::catchUp() {
    const auto stopped = [](const Ref<HingeJoint3D>& joint) { return !joint || !joint->running(); };
    std::erase_if(hinges_, [&](const auto& hinge) { return stopped(hinge->joint()); });
    for (auto& solid : solids_) {
        if (solid->abandoned()) {
            // Hinges go before the body they refer to. The reset leaves a null in place, so the
            // loop stays valid until the nulls are erased below.
            std::erase_if(hinges_, [&](const auto& hinge) { return hinge->holds(solid->body()); });
            solid.reset();
        } else {
            solid->readObject();
        }
    }
    std::erase(solids_, nullptr);
    std::erase_if(unconnected_, [&](const Ref<HingeJoint3D>& joint) { return stopped(joint) || connect(*joint); });
}

Solid3D* World3D::solidOf(const Object& object) const {
    const auto found = std::ranges::find_if(solids_, [&](const auto& solid) { return solid->object() == &object; });
    return found == solids_.end() ? nullptr : found->get();
}

bool World3D::connect(HingeJoint3D& joint) {
    Solid3D* own = solidOf(joint.object());
    Solid3D* other = joint.connectedBody_ ? solidOf(joint.connectedBody_->object()) : nullptr;
    // False keeps the joint queued for the next catch-up.
    if (!own || own == other || (joint.connectedBody_ && !other)) return false;
    hinges_.push_back(std::make_unique<Hinge3D>(world_, joint, own->body(), other ? other->body() : ground_));
    return true;
}

}  // namespace kb

// An object keeps a local and a world pose, and works either out from the other only when it is asked for.
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_geometric.hpp>

#include "platform/engine.h"
#include "platform/scene/hooks.h"

namespace kb {
namespace {

// Accepts a squared length between 0.5 and 1.5. A zero quaternion gives 0 and is refused, as is
// one with a NaN, for which the comparison is false.
bool isSound(const Quat& q) {
    return std::abs(glm::dot(q, q) - 1) < 0.5F;
}

}  // namespace

const Pose& Object::refreshWorld() const {
    if (!parent_) {
        world_ = local_;
    } else {
        world_ = parent_->pose().toWorld(local_);
        // This pose is settled now, so the parent's next move has to visit this child again.
        parent_->mayCarry_ = true;
    }
    placing_ = Placing::Settled;
    return world_;
}

// The scale is left alone: physics writes only position and rotation, so `local_.scale` is right
// in every state.
const Pose& Object::refreshLocal() const {
    const Pose local = parent_->pose().toLocal(world_);
    local_.position = local.position;
    local_.rotation = local.rotation;
    placing_ = Placing::Settled;
    parent_->mayCarry_ = true;
    return local_;
}

// `Placed` holds for the whole branch, which is why an object already in that state can return at
// once. Callers store the new local pose afterwards, so `onPlaced` runs before the move takes
// effect.
void Object::beginPlacing() {
    if (placing_ == Placing::Placed) return;
    localPose();
    for (const auto& child : children_) child->beginPlacing();  // While they can still read this pose.
    placing_ = Placing::Placed;
    if (parent_) parent_->mayCarry_ = true;
    // Stops `drawnPose` from gliding between the old place and the new one.
    movedInStep_ = 0;
    tellPlaced();
}

void Object::tellPlaced() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (types_[i]->wants(Hooks::placed.bit) && components_[i]->running_) components_[i]->onPlaced();
    }
}

// Must run before this object's world pose changes. A simulated child works out its world pose
// from the old one and keeps it; other settled children will follow from their local pose.
void Object::beginCarrying() {
    if (!mayCarry_) return;
    for (const auto& child : children_) {
        if (child->simulated_) {
            child->pose();
            child->placing_ = Placing::Simulated;
        } else if (child->placing_ == Placing::Settled) {
            child->beginCarrying();
            // Marked after its own children, because a simulated grandchild that reads this pose
            // could turn it back to `Settled`.
            child->placing_ = Placing::Carried;
        }
    }
    mayCarry_ = false;  // Whatever the loop refreshed, it has also marked.
}

// Settles both poses, and the parent's, under the old rule before the flag changes what a move of
// the parent does to them.
void Object::setSimulated(bool simulated) {
    pose();
    localPose();
    if (parent_) {
        parent_->pose();
        parent_->mayCarry_ = true;
    }
    simulated_ = simulated;
}

void Object::simulateTo(Vec3 position, const Quat& rotation) {
    // `pose()` also brings `world_` up to date for the next line. Both are kept for `drawnPose` to
    // blend from.
    lastPosition_ = pose().position;
    lastRotation_ = world_.rotation;
    movedInStep_ = scene_.engine().clock.steps;
    beginCarrying();
    world_.position = position;
    world_.rotation = rotation;
    placing_ = Placing::Simulated;
}

Pose Object::drawnPose() const {
    const Object* body = this;
    while (body && !body->simulated_) body = body->parent_;
    const Clock& clock = scene_.engine().clock;
    // Blends only if the body moved in the latest step; an older move has nothing left to glide
    // through.
    if (!body || body->movedInStep_ == 0 || body->movedInStep_ != clock.steps) return pose();

    const Pose& now = body->pose();
    const Vec3 position = lerp(body->lastPosition_, now.position, clock.blend);
    // A quaternion and its negative are the same turn, so the sign is flipped where needed to
    // blend the shorter way. With a blend of 0.25 the last rotation weighs 0.75 or -0.75.
    const float lastShare = std::copysign(1 - clock.blend, glm::dot(body->lastRotation_, now.rotation));
    const Quat rotation = glm::normalize(body->lastRotation_ * lastShare + now.rotation * clock.blend);
    if (body == this) return {position, rotation, now.scale};

    // The turn from the body's current rotation to its drawn one, applied to whatever it carries.
    // Without a turn, a body at x 10 drawn at 9 shows an object at 12 at 11.
    const Quat back = rotation * glm::conjugate(now.rotation);
    const Pose& own = pose();
    return {position + back * (own.position - now.position), back * own.rotation, own.scale};
}

void Object::setLocalPose(const Pose& pose) {
    if (!isFinite(pose.position) || !isFinite(pose.scale) || !isSound(pose.rotation)) return;
    // A copy, since the argument may refer to this object's own pose, which `beginPlacing` can
    // rewrite.
    const Pose wanted = pose;
    beginPlacing();
    local_ = wanted;
}

void Object::setPosition(Vec2 position) {
    setPosition3({position, pose().position.z});
}

void Object::setPosition3(Vec3 position) {
    setLocalPose({parent_->pose().toLocal(position), localPose().rotation, local_.scale});
}

void Object::setLocalPosition(Vec2 position) {
    const Pose& local = localPose();
    setLocalPose({{position, local.position.z}, local.rotation, local.scale});
}

void Object::setRotation(const Quat& rotation) {
    setLocalRotation(parent_->pose().toLocal(Pose{.rotation = rotation}).rotation);
}

void Object::setLocalRotation(const Quat& rotation) {
    // Saved because `setLocalPose` resets it.
    const std::uint64_t moved = movedInStep_;
    setLocalPose({localPose().position, rotation, local_.scale});
    if (moved == 0) return;
    // A body that is only turned, such as an arrow along its flight, still glides between its steps.
    movedInStep_ = moved;
    // The new rotation becomes the last one too, so the turn shows at once while the position
    // still glides.
    lastRotation_ = parent_->pose().toWorld(local_).rotation;
}

void Object::setLocalScale(Vec3 scale) {
    if (scale != local_.scale) setLocalPose({localPose().position, localPose().rotation, scale});
}

void Object::face(Vec3 forward) {
    if (unit(forward) != Vec3(0)) setRotation(facing(forward));
}

}  // namespace kb

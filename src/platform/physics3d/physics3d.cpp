/*
 * Describes the 3D components' fields and passes their coming and going on to the `World3D`, which
 * is made when the first of them needs it. Bodies and colliders report their object as changed,
 * while a hinge adds itself. Stepping and ray casts use the world only if it exists already.
 */
#include "platform/physics3d/physics3d.h"

#include "platform/engine.h"
#include "platform/physics3d/world3d.h"
#include "platform/scene/registry.h"

namespace kb {

void Body3D::describe(Type<Body3D>& type) {
    // `kinematic` goes through its setter, so that a change reaches a running body; the solid
    // reads the other three when it is rebuilt.
    type.field("mass", &Body3D::mass_)
        .property("kinematic", &Body3D::kinematic, &Body3D::setKinematic)
        .field("gravityScale", &Body3D::gravityScale_)
        .field("damping", &Body3D::damping_);
}

bool Body3D::kinematic() const {
    return kinematic_;
}

void Body3D::setKinematic(bool kinematic) {
    // The new value is stored before `onAttach` runs, which reads it.
    if (std::exchange(kinematic_, kinematic) != kinematic && running()) onAttach();
}

void Body3D::onAttach() {
    // A kinematic body follows its object, so the object does not count as simulated.
    object().setSimulated(!kinematic_);
    engine().physics3d().world().changed(object());
}

void Body3D::onDetach() {
    object().setSimulated(false);
    engine().physics3d().world().changed(object());
}

void MeshCollider3D::describe(Type<MeshCollider3D>& type) {
    type.field("points", &MeshCollider3D::points_).field("size", &MeshCollider3D::size_);
}

void MeshCollider3D::onAttach() {
    engine().physics3d().world().changed(object());
}

void MeshCollider3D::onDetach() {
    engine().physics3d().world().changed(object());
}

void HingeJoint3D::describe(Type<HingeJoint3D>& type) {
    type.field("connectedBody", &HingeJoint3D::connectedBody_)
        .field("anchor", &HingeJoint3D::anchor_)
        .field("axis", &HingeJoint3D::axis_)
        .field("limits", &HingeJoint3D::limits)
        .field("spring", &HingeJoint3D::spring)
        .field("damper", &HingeJoint3D::damper)
        .field("targetAngle", &HingeJoint3D::targetAngle);
}

void HingeJoint3D::onAttach() {
    engine().physics3d().world().add(*this);
}

Physics3D::Physics3D(Engine&) {}
Physics3D::~Physics3D() = default;

std::optional<Vec3> Physics3D::rayCast(Vec3 from, Vec3 direction, float range) {
    constexpr float longest = 1e4F;
    // A negative range becomes 0, which leaves `to` at `from` and so hits nothing; 50000 is cut to
    // 10000.
    const Vec3 to = from + unit(direction) * std::clamp(range, 0.F, longest);
    if (!world_ || !isFinite(to) || to == from) return std::nullopt;
    return world_->rayCast(from, to);
}

void Physics3D::step(float seconds) {
    if (world_ && seconds > 0) world_->step(seconds);
}

World3D& Physics3D::world() {
    if (!world_) world_ = std::make_unique<World3D>();
    return *world_;
}

void addPhysics3DComponents(Registry& registry) {
    registry.add<Body3D>("Body3D").add<MeshCollider3D>("MeshCollider3D").add<HingeJoint3D>("HingeJoint3D");
}

}  // namespace kb

/*
 * Keeps one Bullet body in step with a scene object. `readObject` carries the object's pose and,
 * after a change, its components into Bullet, and `writeObject` carries a dynamic body's pose
 * back. Both note the pose in `known_`, so that the body's own motion is not taken for a move from
 * outside.
 */
#include "platform/physics3d/solid3d.h"

namespace kb {
namespace {

constexpr float gravity = 9.81F, friction = 0.6F;
constexpr float skin = 0.01F;  ///< Round a hull, and the least half size of a box.
constexpr float lightest = 0.001F, heaviest = 1e6F;

}  // namespace

Solid3D::Solid3D(btDynamicsWorld& world, Object& object) : world_(world), object_(&object) {
    body_.setFriction(friction);
    body_.setWorldTransform(toBullet(object.pose()));
}

Solid3D::~Solid3D() {
    world_.removeRigidBody(&body_);
}

bool Solid3D::abandoned() const {
    if (!object_) return true;
    const auto running = [](const auto& component) { return component->running(); };
    // The components are searched only while `stale_` is set, and `readObject` clears it, so ask
    // before that.
    return stale_ && std::ranges::none_of(object_->all<Body3D>(), running) &&
           std::ranges::none_of(object_->all<MeshCollider3D>(), running);
}

void Solid3D::readObject() {
    const Pose pose = object_->pose();
    // The scale is baked into the shapes, so a new scale needs new ones.
    const bool rebuilt = std::exchange(stale_, false) || pose.scale != known_.scale;
    if (rebuilt) rebuild();
    if (rebuilt || pose.position != known_.position || pose.rotation != known_.rotation) {
        body_.setCenterOfMassTransform(toBullet(pose));
        world_.updateSingleAabb(&body_);
    }
    known_ = pose;
}

void Solid3D::writeObject() {
    if (body_.isStaticOrKinematicObject()) return;
    const btTransform& moved = body_.getWorldTransform();
    object_->simulateTo(fromBullet(moved.getOrigin()), fromBullet(moved.getRotation()));
    // Read back from the object because `readObject` compares exactly, and any rounding on the way
    // would look like a move.
    known_.position = object_->position3();
    known_.rotation = object_->rotation();
}

void Solid3D::rebuild() {
    // Bullet sorts a body as static or dynamic when it is added, so it is taken out while its mass
    // changes. The compound holds bare pointers into `parts_` and must let go of them before that
    // is cleared.
    world_.removeRigidBody(&body_);
    while (shape_.getNumChildShapes() > 0) shape_.removeChildShapeByIndex(0);
    shape_.recalculateLocalAabb();
    parts_.clear();
    for (const Ref<MeshCollider3D>& collider : object_->all<MeshCollider3D>())
        if (collider->running()) addShape(*collider, object_->pose().scale);

    const Ref<Body3D> settings = object_->get<Body3D>();
    const bool dynamic = settings && settings->running() && !settings->kinematic_;
    // A mass of NaN, 0 or less fails the comparison and becomes the lightest.
    const float mass = !dynamic ? 0 : settings->mass_ > lightest ? std::min(settings->mass_, heaviest) : lightest;
    // Stands for a body without shapes, which has no extent to work the inertia out from.
    btVector3 inertia(mass, mass, mass);
    if (!parts_.empty()) shape_.calculateLocalInertia(mass, inertia);
    body_.setMassProps(mass, inertia);
    body_.updateInertiaTensor();
    if (!dynamic) {
        body_.setLinearVelocity({0, 0, 0});
        body_.setAngularVelocity({0, 0, 0});
    }
    world_.addRigidBody(&body_);
    if (!dynamic) return;

    body_.forceActivationState(DISABLE_DEACTIVATION);
    // Adding a body gives it the world's gravity, so its own must be set afterwards.
    body_.setGravity({0, std::isfinite(settings->gravityScale_) ? -gravity * settings->gravityScale_ : 0, 0});
    // Bullet takes the share of speed lost in a second: a damping of 1 gives about 0.63.
    const float lostEachSecond = clamp01(1 - std::exp(-settings->damping_));
    body_.setDamping(lostEachSecond, lostEachSecond);
}

void Solid3D::addShape(const MeshCollider3D& collider, Vec3 scale) {
    if (collider.points_.empty()) {
        if (!isFinite(collider.size_ * scale)) return;
        // A size of 0 along one axis still gives a plate 0.02 thick.
        const Vec3 half = glm::max(glm::abs(collider.size_ * scale) / 2.F, skin);
        parts_.push_back(std::make_unique<btBoxShape>(toBullet(half)));
    } else {
        auto hull = std::make_unique<btConvexHullShape>();
        hull->setMargin(skin);
        // `false` puts off the bounds, which are worked out once after the last point.
        for (const Vec3& point : collider.points_)
            if (isFinite(point * scale)) hull->addPoint(toBullet(point * scale), false);
        if (hull->getNumPoints() == 0) return;
        hull->recalcLocalAabb();
        parts_.push_back(std::move(hull));
    }
    shape_.addChildShape(btTransform::getIdentity(), parts_.back().get());
}

}  // namespace kb

#pragma once

#include "platform/physics/body.h"
#include "platform/physics/solver/numbers.h"
#include "platform/physics/solver/roster.h"

namespace kb {

class Simulation;
struct ColliderState;

/// A body's settings, and its Box2D body while it runs.
struct BodyState {
    explicit BodyState(Body& body) : owner(body) {}
    ~BodyState() { detach(); }

    void attach(Simulation& world);
    void detach();
    /// The Box2D body with all pending changes made; null while it does not run.
    b2Body* current() const;
    /// Has `refresh` called before the next step or query.
    void invalidate();

    /// Makes the Box2D body, or brings it up to date with the settings and the object's pose.
    void refresh();
    /// Spreads the mass over the solid shapes.
    void weigh();

    void beforeStep(float seconds);
    void afterStep();

    Body& owner;
    Object* carried = nullptr;         ///< The owner's object, which the steps move; from the first time it runs.
    Simulation* simulation = nullptr;  ///< While it runs.
    b2Body* handle = nullptr;
    std::optional<Vec2> positionGoal;
    std::optional<float> angleGoal;  ///< Degrees.
    Vec2 velocityBefore{0};          ///< As the last step began.
    Vec2 positionBefore{0};
    float depth = 0;
    bool wasAwake = false;
    /// Round its core, where no tile map had a filled cell as of that revision of the ground.
    Bounds unburied{Vec2(infinity), Vec2(-infinity)};
    std::uint64_t unburiedAsOf = 0;

    /// A point inside its largest solid shape, and that shape's collider.
    b2Vec2 core{0, 0};
    ColliderState* coreCollider = nullptr;

    BodyType type = BodyType::Dynamic;
    float mass = 1, inertiaScale = 1, gravityScale = 1, damping = 0, angularDamping = 0.05F;
    bool fixedRotation = false, fast = false, balanced = false;
    std::optional<Surface> surface;
    Vec2 velocity{0};  ///< These two count only while there is no Box2D body.
    float spin = 0;    ///< Radians a second.

    Vec2 scale{1};  ///< Of its object in the world, as baked into the anchors.
    std::vector<ColliderState*> colliders;
    int slot = -1, staleSlot = -1, unweighedSlot = -1;

private:
    void make();
    void follow();
    void steer(float seconds);
    void leaveFilledCells();

    bool launched_ = false;  ///< The Box2D body has been given the velocities.
};

/// Null for the static bodies that the simulation makes for itself.
inline BodyState* bodyOf(b2Body& body) {
    return reinterpret_cast<BodyState*>(body.GetUserData().pointer);
}

}  // namespace kb

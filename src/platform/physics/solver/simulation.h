#pragma once

#include "platform/physics/physics.h"
#include "platform/physics/solver/body_state.h"
#include "platform/physics/solver/joint_state.h"
#include "platform/physics/solver/roster.h"
#include "platform/physics/solver/stepper.h"
#include "platform/physics/solver/tile_map_state.h"
#include "platform/physics/solver/touches.h"

namespace kb {

/// The Box2D world and all that runs in it. Components only note that they are stale; their Box2D objects are made and
/// changed when a step or a query needs them, so the order in which they are added and set up does not matter.
class Simulation final : private b2ContactFilter {
public:
    Simulation();

    /// Brings bodies and colliders up to date. Joints wait for the step.
    void refresh() {
        if (!staleBodies.empty() || !staleColliders.empty() || !unweighedBodies.empty()) refreshStale();
    }
    void step(float seconds);

    /// Puts a body somewhere at once, and wakes what that concerns.
    void place(b2Body& body, b2Vec2 position, float angle);
    /// Wakes the bodies with a solid shape on those layers in the area.
    void wake(const Bounds& area, std::uint16_t layers);

    const b2BroadPhase& tree() const { return world.GetContactManager().m_broadPhase; }
    /// Changes whenever a shape enters the tree, leaves it or moves to another place in it, and differs between
    /// worlds: while it stays the same, a search of the tree meets the same leaves in the same order.
    TreeRevision treeRevision() const;
    float stepsPerSecond() const { return stepsPerSecond_; }
    double solverSeconds() const { return stepper_.solverSeconds(); }

    Touches touches;
    b2World world;
    b2Body* anchorage;  ///< What joints to the world hold on to.
    Shapes shapes;      ///< Reused by every collider.

    // Those that run.
    Roster<BodyState, &BodyState::slot> bodies;
    Roster<ColliderState, &ColliderState::triggerSlot> triggers;
    Roster<TileMapState, &TileMapState::mapSlot> tileMaps;
    Roster<JointState, &JointState::slot> joints;
    std::uint64_t groundRevision = 1;  ///< Changes whenever a tile map's cells, place or extent may have.

    // Those with work pending.
    Roster<BodyState, &BodyState::staleSlot> staleBodies;
    Roster<BodyState, &BodyState::unweighedSlot> unweighedBodies;
    Roster<ColliderState, &ColliderState::staleSlot> staleColliders;
    Roster<JointState, &JointState::staleSlot> staleJoints;
    Roster<JointState, &JointState::idleSlot> idleJoints;  ///< Waiting for a body to run.

private:
    struct Sensed {
        ColliderState* collider;
        float fraction;  ///< Of the trigger's way in this step.
    };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void refreshStale();
    void recover(const std::vector<b2Body*>& diverged);
    void senseTriggers();

    Stepper stepper_;
    std::vector<Sensed> sensed_;
    std::vector<JointState*> overloaded_;
    float stepsPerSecond_ = 0;
    std::uint64_t serial_;  ///< Of this world among all that have been made.
};

}  // namespace kb

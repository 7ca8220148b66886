#pragma once

#include <array>

#include "platform/physics/contact.h"
#include "platform/physics/solver/collider_state.h"

namespace kb {

/// The pairs of colliders that touch. It gathers Box2D's contacts, of which a pair may have many, and the trigger
/// overlaps during a step, and tells the components afterwards. A pair ends only if it is apart when a step is over,
/// so remaking fixtures between steps goes unnoticed.
class Touches final : public b2ContactListener {
public:
    /// From here until `endSolve`, what Box2D tells is only noted.
    void beginStep() {
        ++step_;
        solving_ = true;
    }
    /// Works out, in the order Box2D told them, the pairs that began, ended and were solved in its step.
    void endSolve();
    /// A trigger overlaps another collider in this step.
    void sense(ColliderState& trigger, ColliderState& other);
    /// Decides what each pair has to tell, before any handler can change the world.
    void endStep();
    void deliver();
    /// Drops the pairs of a collider that is being destroyed.
    void forget(ColliderState& collider);

private:
    /// What one of Box2D's contacts showed when Box2D told of it.
    struct Sample {
        ColliderState* first;   ///< That of Box2D's fixture A.
        ColliderState* second;  ///< That of fixture B.
        b2WorldManifold manifold{};
        int pointCount = 0;  ///< Of the manifold.
        std::array<float, b2_maxManifoldPoints> impulses{};
        int impulseCount = 0;  ///< The solver's, which may solve one point of two.
        bool sound = true;     ///< The solver has not diverged.
    };
    /// Box2D's news of a contact. Those of its step are kept and worked out after it, so that its solver does not wait
    /// on the colliders and pairs of a crowd, which are out of the cache, one contact at a time.
    struct Heard {
        enum class Kind : std::uint8_t { Begin, End, Solved };
        Kind kind;
        Sample sample;
    };

    struct Touch {
        std::array<ColliderState*, 2> sides;
        std::array<int, 2> slots;  ///< In the sides' lists of partners.
        bool trigger;
        bool announced = false, begins = false, stays = false, ends = false;
        int contacts = 0;          ///< Box2D's, that are touching.
        std::uint64_t seenIn = 0;  ///< The step in which it was last solved or sensed.
        Vec2 relativeVelocity{0};  ///< This and the points are as the first side sees them.
        std::size_t pointCount = 0;
        std::array<ContactPoint, 4> points{};

        void record(const Sample& sample, std::span<const float> impulses);
        void addPoint(const ContactPoint& point);
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    void hear(Heard::Kind kind, b2Contact& contact, const b2ContactImpulse* impulse);
    void handle(const Heard& heard);
    Touch* find(const ColliderState& a, const ColliderState& b, bool trigger);
    Touch& open(ColliderState& a, ColliderState& b, bool trigger);
    void close(int index);
    void tellContact(const Touch& touch, const Hook<const Contact&>& hook) const;
    static void tellTrigger(const Touch& touch, const Hook<Collider&>& hook);

    std::vector<Touch> touches_;
    std::vector<int> news_;     ///< The pairs with something to tell, in rising order.
    std::vector<Heard> heard_;  ///< During Box2D's step.
    std::uint64_t step_ = 0;
    bool solving_ = false;
};

}  // namespace kb

#pragma once

#include <functional>

#include "platform/core/blocks.h"
#include "platform/physics/collider.h"
#include "platform/physics/solver/shapes.h"

namespace kb {

class Simulation;

/// A collider's settings, its Box2D fixtures while it runs, and its dealings with other colliders.
struct ColliderState {
    /// Its entry for a pair in `Touches`.
    struct Partner {
        ColliderState* other;
        int touch;
        bool trigger;
    };

    explicit ColliderState(Collider& collider) : owner(collider) {}
    virtual ~ColliderState();
    // From the pools: each step reads the colliders that touch, to tell them of their contacts.
    static void* operator new(std::size_t size) { return takeBlock(size); }
    static void operator delete(void* state, std::size_t size) noexcept { returnBlock(state, size); }

    virtual void attach(Simulation& world);
    virtual void detach();
    /// Has `refresh` called before the next step or query.
    void invalidate();
    /// The same, after a change of its outline.
    void reshape();
    /// The Box2D body that carries its fixtures is about to be destroyed.
    void loseBody();
    /// Brings the fixtures up to date with the settings, the object's pose and the bodies above it.
    virtual void refresh();

    // In the world, as of the last refresh.
    virtual std::optional<Bounds> bounds() const;
    virtual bool contains(Vec2 point) const;
    virtual std::optional<Vec2> closestPoint(Vec2 point) const;
    /// Calls back with each of its fixtures.
    virtual void forFixtures(const std::function<void(b2Fixture&)>& visit) const;

    /// Whether their layers meet and the pair is not ignored.
    bool meets(const ColliderState& other) const { return layersMet.has(other.layer) && !ignores(other); }
    bool ignores(const ColliderState& other) const {
        return std::binary_search(ignored_.begin(), ignored_.end(), &other, std::less<>());
    }
    void ignore(ColliderState& other, bool ignored);

    /// The components of its object, and then of its body's, that may hear of its contacts and overlaps. They are
    /// worked out again only once a class or the components of an object have changed, or its body has.
    struct Hearers {
        std::span<const Hearer> own, carrier;
    };
    Hearers hearers();
    /// Whether one of them listens to lasting contacts; asked once a step.
    bool wantsStay(std::uint64_t step);

    /// Asks for the lines that the pairs of contacts read of it.
    [[gnu::always_inline]] void fetchForTouch() const {
        __builtin_prefetch(&lastBegin);
        __builtin_prefetch(&askedInStep_);
    }
    /// Once those have arrived: whom it tells of a contact.
    [[gnu::always_inline]] void fetchHearers() const { __builtin_prefetch(hearers_.data()); }
    /// Once those have arrived too: the hearers themselves.
    [[gnu::always_inline]] void fetchHearersComponents() const {
        for (const Hearer& hearer : hearers_) __builtin_prefetch(hearer.component);
    }

    Collider& owner;
    Object* object = nullptr;          ///< The owner's, kept at hand for the delivery of contacts; while it runs.
    Simulation* simulation = nullptr;  ///< From the first time it runs.
    BodyState* body = nullptr;
    Layer layer = Layer::Default;
    LayerMask layersMet;
    bool running = false, trigger = false;
    bool listed = false;          ///< Marks it while a query weeds out repeats.
    std::uint64_t lastBegin = 0;  ///< The step in which one of its contacts last began.
    std::vector<Partner, BlockAllocator<Partner>> partners;
    std::vector<b2Fixture*> fixtures;  ///< All on one Box2D body. A tile map keeps its own.

    Vec2 offset{0};
    Surface surface;
    int staleSlot = -1, triggerSlot = -1;

protected:
    /// Takes over the object's layer; returns what each of its fixtures should be like.
    b2FixtureDef prepare();
    /// Makes the fixture like that. Returns whether it has become or ceased to be a trigger.
    static bool conform(b2Fixture& fixture, const b2FixtureDef& model);

private:
    b2Body& carrier();
    Frame frameOn(const b2Body& carrier) const;
    void rebuild(b2Body& carrier, b2FixtureDef model);
    void dropFixtures();
    void release();

    void listen();

    std::vector<ColliderState*> ignored_;  ///< Sorted by address, so only for looking up.
    std::uint64_t askedInStep_ = 0;
    std::uint64_t wantsRevision_ = 0;  ///< Of what objects want, when the hearers were found.
    const BodyState* wantsOfBody_ = nullptr;
    std::vector<Hearer, BlockAllocator<Hearer>> hearers_;
    std::size_t carrierHearers_ = 0;  ///< Where those of the body's object begin.
    bool wantsStay_ = false, reshaped_ = true;
    b2Body* ownBody_ = nullptr;  ///< A static one, while it belongs to no `Body`.
    Frame frame_;
};

inline ColliderState& colliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<ColliderState*>(fixture.GetUserData().pointer);
}

/// The body that a collider on this object belongs to, if any.
Ref<Body> bodyAbove(const Object& object);

}  // namespace kb

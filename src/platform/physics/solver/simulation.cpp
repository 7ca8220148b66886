#include "platform/physics/solver/simulation.h"

#include <cstdlib>

#include "platform/core/blocks.h"
#include "platform/physics/solver/probes.h"

namespace kb {
namespace {

constexpr float gravity = 9.81F;

std::uint64_t worldsMade = 0;

// Box2D counts the shapes that enter its tree, new or moved, but keeps the count to itself. An explicit instantiation
// may name a private member.
const b2DynamicTree& treeOf(const b2BroadPhase& broadPhase);
template <auto tree>
struct Tree {
    friend const b2DynamicTree& treeOf(const b2BroadPhase& broadPhase) { return broadPhase.*tree; }
};
template struct Tree<&b2BroadPhase::m_tree>;

int insertionsInto(const b2DynamicTree& tree);
template <auto count>
struct Insertions {
    friend int insertionsInto(const b2DynamicTree& tree) { return tree.*count; }
};
template struct Insertions<&b2DynamicTree::m_insertionCount>;

/// What Box2D asks for: the chunks that it cuts its bodies, shapes, joints and contacts from, and its tree's nodes lie
/// on huge pages, since a step goes over all of a crowd's and that spans megabytes. The rest comes from the heap. On
/// the game's thread only, as Box2D is.
class BoxMemory {
public:
    void* take(std::size_t size) {
        if (!pooledMemory) return std::malloc(size);
        if (size == chunkSize) return takeChunk();  // Box2D's chunks are as large as the pools'.
        if (size < largeSize) return std::malloc(size);
        void* pages = takeHugePages(size);
        large_.push_back({pages, size});
        return pages;
    }

    void give(void* memory) {
        if (!memory) return;
        if (!pooledMemory) return std::free(memory);
        if (inChunk(memory)) return freeChunks_.push_back(memory);
        const auto large = std::ranges::find(large_, memory, &Large::pages);
        if (large == large_.end()) return std::free(memory);
        returnHugePages(memory, large->size);
        *large = large_.back();
        large_.pop_back();
    }

private:
    static constexpr std::size_t largeSize = 256 * 1024;

    struct Large {
        void* pages;
        std::size_t size;
    };

    void* takeChunk() {
        if (freeChunks_.empty()) return kb::takeChunk();
        void* chunk = freeChunks_.back();
        freeChunks_.pop_back();
        return chunk;
    }

    std::vector<void*> freeChunks_;  ///< Box2D gives its chunks back only with its world; they go to the next.
    std::vector<Large> large_;
};

/// Never destroyed: a world destroyed at exit still gives its memory back.
BoxMemory& boxMemory() {
    static BoxMemory& memory = *new BoxMemory;
    return memory;
}

}  // namespace
}  // namespace kb

// Box2D takes all its memory through these two. Defined here, they stand in for its own.
void* b2Alloc_Default(int32 size) {
    return kb::boxMemory().take(static_cast<std::size_t>(size));
}
void b2Free_Default(void* memory) {
    kb::boxMemory().give(memory);
}

namespace kb {

Simulation::Simulation() : world({0, -gravity}), serial_(++worldsMade) {
    const b2BodyDef definition;
    anchorage = world.CreateBody(&definition);
    world.SetContactFilter(this);
    world.SetContactListener(&touches);
}

bool Simulation::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const b2Filter &first = a->GetFilterData(), &second = b->GetFilterData();
    return (first.maskBits & second.categoryBits) && (second.maskBits & first.categoryBits) &&
           !colliderOf(*a).ignores(colliderOf(*b));
}

// A shape that leaves the tree lowers the count of shapes; one that enters it, or moves within it, raises the count
// of insertions. Nothing else changes the tree's shape or its leaves' boxes.
TreeRevision Simulation::treeRevision() const {
    return {serial_, insertionsInto(treeOf(tree())), tree().GetProxyCount()};
}

void Simulation::refreshStale() {
    staleBodies.drain([](BodyState& body) { body.refresh(); });
    staleColliders.drain([](ColliderState& collider) { collider.refresh(); });
    unweighedBodies.drain([](BodyState& body) { body.weigh(); });
}

void Simulation::place(b2Body& body, b2Vec2 position, float angle) {
    body.SetTransform(position, angle);
    body.SetAwake(true);
    if (body.GetType() != b2_staticBody) return;
    // A static body is never awake, so it rouses no neighbours by itself.
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    for (b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) edge->other->SetAwake(true);
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
        wake(Placed(*fixture).bounds(), fixture->GetFilterData().maskBits);
}

void Simulation::wake(const Bounds& area, std::uint16_t layers) {
    if (layers == 0) return;
    forFixturesNear(*this, area, {layers}, [](b2Fixture& fixture) {
        if (!fixture.IsSensor()) fixture.GetBody()->SetAwake(true);
    });
}

void Simulation::step(float seconds) {
    refresh();
    staleJoints.drain([](JointState& joint) { joint.refresh(); });
    bodies.sweep([seconds](BodyState& body) { body.beforeStep(seconds); });
    touches.beginStep();
    const std::vector<b2Body*>& diverged = stepper_.step(world, seconds);
    touches.endSolve();
    stepsPerSecond_ = 1 / seconds;
    bodies.sweep([](BodyState& body) { body.afterStep(); }, [](const BodyState& body) __attribute__((always_inline)) {
        if (body.carried) body.carried->fetchForMove();
    });
    senseTriggers();
    touches.endStep();
    overloaded_.clear();
    joints.sweep(
        [this](JointState& joint) {
            if (joint.overloaded()) overloaded_.push_back(&joint);
        },
        [](const JointState& joint) __attribute__((always_inline)) { joint.fetchForCheck(); },
        [](const JointState& joint) __attribute__((always_inline)) { joint.fetchHandleForCheck(); });
    if (!diverged.empty()) recover(diverged);

    // From here on the game's code runs. Nothing is destroyed before the end of the frame.
    touches.deliver();
    for (JointState* joint : overloaded_) joint->snap();
}

// The joint under the worst strain is taken for the cause and breaks; the others forget their spoilt impulses.
void Simulation::recover(const std::vector<b2Body*>& diverged) {
    JointState* worst = nullptr;
    for (b2Body* body : diverged) {
        if (BodyState* state = bodyOf(*body)) unweighedBodies.add(*state);
        for (b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next) {
            JointState& joint = jointOf(*edge->joint);
            joint.remake();
            if (!worst || joint.strain() > worst->strain()) worst = &joint;
        }
    }
    // The forces of this step mean nothing.
    std::erase_if(overloaded_, [&](JointState* joint) { return joint == worst || joint->breakForce > 0; });
    if (worst) overloaded_.push_back(worst);
}

}  // namespace kb

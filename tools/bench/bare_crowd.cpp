// The yardstick for a crowd: standing figures in bare Box2D, with the work that Box2D cannot avoid and no more.

#include <array>
#include <cmath>

#include "bare_crowd.h"
#include "scenes.h"
#include "summary.h"

namespace kb {
namespace {

constexpr float stepSeconds = 0.02F, settleSeconds = 3, elbowRoom = 4, soleDepth = 3;
constexpr int velocityIterations = 8, positionIterations = 3;
constexpr float muscleRate = 20, gravityScale = 3;

/// One of the alien's parts, as its template places it, with the hinge to the part that it hangs from.
struct Part {
    b2Vec2 position, halfSize, offset;  ///< Offset of the box's middle from the part's origin.
    int parent = -1;
    b2Vec2 anchor{0, 0};              ///< On this part.
    float lower = -180, upper = 180;  ///< Degrees. The arms have no limits of their own; these never reach.
};

enum PartIndex { Head, Chest, Belly, Tail, Arm, Hand, FarArm, FarHand, Thigh, Shin, Foot, FarThigh, FarShin, FarFoot };

// The parts are mirrored, so offsets along x and the limits are turned round.
const std::array<Part, 14>& parts() {
    static const std::array<Part, 14> all{{
        {{0, 2}, {0.98F, 0.98F}, {0, 0}, Chest, {0, -0.8F}, -40, 30},
        {{0, 0.6F}, {0.6F, 0.625F}, {0, 0}, Belly, {0, -0.45F}, -25, 35},
        {{0, -0.3F}, {0.625F, 0.525F}, {0, 0}, Tail, {0, -0.1F}, -60, 10},
        {{0, -0.4F}, {0.45F, 0.2F}, {-0.55F, 0.05F}},
        {{0, 0.325F}, {0.21F, 0.6F}, {0, 0}, Chest, {0, 0.425F}},
        {{0, -0.55F}, {0.23F, 0.675F}, {0, -0.05F}, Arm, {0, 0.45F}, -145, 5},
        {{0, 0.325F}, {0.21F, 0.6F}, {0, 0}, Chest, {0, 0.425F}},
        {{0, -0.55F}, {0.23F, 0.675F}, {0, -0.05F}, FarArm, {0, 0.45F}, -145, 5},
        {{0, -1.125F}, {0.26F, 0.725F}, {0, 0}, Belly, {0, 0.525F}, -125, 50},
        {{0, -2.175F}, {0.22F, 0.675F}, {0, 0}, Thigh, {0, 0.525F}, -3, 140},
        {{0, -2.8F}, {0.5F, 0.2F}, {0.24F, 0}, Shin, {0, 0.1F}, -40, 60},
        {{0, -1.125F}, {0.26F, 0.725F}, {0, 0}, Belly, {0, 0.525F}, -125, 50},
        {{0, -2.175F}, {0.22F, 0.675F}, {0, 0}, FarThigh, {0, 0.525F}, -3, 140},
        {{0, -2.8F}, {0.5F, 0.2F}, {0.24F, 0}, FarShin, {0, 0.1F}, -40, 60},
    }};
    return all;
}

float toRadians(float degrees) {
    return degrees * b2_pi / 180;
}

}  // namespace

BareCrowd::BareCrowd(int count) : world_({0, -9.81F}) {
    world_.SetAllowSleeping(false);
    const b2BodyDef still;
    b2Body* ground = world_.CreateBody(&still);
    // Box2D does not collide bodies that a joint holds together, so the targets hold on to a body of their own.
    b2Body* anchorage = world_.CreateBody(&still);
    b2PolygonShape floor;
    const float halfWidth = (static_cast<float>(count) + 10) * elbowRoom / 2;
    floor.SetAsBox(halfWidth, 1, {0, -1}, 0);
    ground->CreateFixture(&floor, 0);

    const float first = (1 - static_cast<float>(count)) * elbowRoom / 2;
    for (int figure = 0; figure < count; ++figure)
        addFigure({first + static_cast<float>(figure) * elbowRoom, soleDepth}, static_cast<std::int16_t>(-1 - figure),
                  *anchorage);
    for (float time = 0; time < settleSeconds; time += stepSeconds) this->step();
}

void BareCrowd::addFigure(b2Vec2 origin, std::int16_t group, b2Body& anchorage) {
    std::array<b2Body*, 14> made{};
    for (std::size_t i = 0; i < parts().size(); ++i) {
        const Part& part = parts()[i];
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position = origin + part.position;
        definition.gravityScale = gravityScale;
        b2Body& body = *world_.CreateBody(&definition);
        b2PolygonShape box;
        box.SetAsBox(part.halfSize.x, part.halfSize.y, part.offset, 0);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.density = 1 / (4 * part.halfSize.x * part.halfSize.y);  // A mass of 1.
        fixture.friction = 0.4F;
        fixture.filter.groupIndex = group;
        body.CreateFixture(&fixture);
        made[i] = &body;
        bodies_.push_back(&body);
    }
    for (std::size_t i = 0; i < parts().size(); ++i) {
        const Part& part = parts()[i];
        if (part.parent < 0) continue;
        b2RevoluteJointDef hinge;
        hinge.Initialize(made[i], made[part.parent], made[i]->GetWorldPoint(part.anchor));
        hinge.enableLimit = true;
        hinge.lowerAngle = toRadians(part.lower);
        hinge.upperAngle = toRadians(part.upper);
        world_.CreateJoint(&hinge);
    }
    const auto hold = [&](b2Body& body, b2Vec2 anchor, float hertz, float maxForce) {
        b2MouseJointDef pull;
        pull.bodyA = &anchorage;
        pull.bodyB = &body;
        pull.target = body.GetWorldPoint(anchor);
        pull.maxForce = maxForce;
        b2LinearStiffness(pull.stiffness, pull.damping, hertz, 1, &anchorage, &body);  // Damped as the game's are.
        world_.CreateJoint(&pull);
    };
    hold(*made[Head], {0, -0.05F}, 8, 1000);
    hold(*made[Foot], {0, -0.2F}, 5, 200);
    hold(*made[FarFoot], {0, -0.2F}, 5, 200);
}

void BareCrowd::step() {
    for (b2Body* body : bodies_) body->SetAngularVelocity(-muscleRate * body->GetAngle());
    world_.Step(stepSeconds, velocityIterations, positionIterations);
}

int BareCrowd::touching() const {
    int count = 0;
    for (const b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext())
        count += contact->IsTouching() ? 1 : 0;
    return count;
}

float BareCrowd::lowestHead() const {
    float lowest = INFINITY;
    for (std::size_t i = Head; i < bodies_.size(); i += parts().size())
        lowest = std::min(lowest, bodies_[i]->GetPosition().y);
    return lowest;
}

void addBareCrowdScenes() {
    Summary::addScene("bareStanding20", static_cast<int>(std::lround(20 / stepSeconds)), [](benchmark::State& state) {
        BareCrowd crowd(20);
        timeEach(state, [&] { crowd.step(); });
        state.counters["lowest_head"] = crowd.lowestHead();
        state.counters["touching"] = crowd.touching();
    });
}

}  // namespace kb

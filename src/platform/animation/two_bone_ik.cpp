#include <cstring>

#include "platform/animation/animator.h"
#include "platform/engine.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

constexpr float shortest = 1e-4F;

/// The angle of a triangle between the sides a and b; 0 or 180 when the three cannot meet.
float corner(float a, float b, float opposite) {
    return toDegrees(std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.F, 1.F)));
}

/// Seen as in a mirror, whether by its scale or by being turned over.
bool mirrored(const Pose& pose) {
    return (pose.scale.x * pose.scale.y < 0) != ((pose.rotation * Vec3(0, 0, 1)).z < 0);
}

}  // namespace

void TwoBoneIk::describe(Type<TwoBoneIk>& type) {
    type.field("upper", &TwoBoneIk::upper)
        .field("lower", &TwoBoneIk::lower)
        .field("tip", &TwoBoneIk::tip)
        .field("target", &TwoBoneIk::target)
        .field("bendClockwise", &TwoBoneIk::bendClockwise)
        .field("weight", &TwoBoneIk::weight);
}

void TwoBoneIk::Bend::turn(Object& bone, const Quat& rotation, float weight) {
    const Quat& local = bone.localPose().rotation;
    if (local != bent) animated = local;
    if (weight < 1) {
        bone.setRotation(rotation);
        bone.setLocalRotation(blend(animated, bone.localPose().rotation, weight));
    } else {
        // A chain at rest often asks for the turn that its bone already has, and placing the bone again would
        // unsettle all below it for nothing.
        const Quat turned = bone.parent()->pose().toLocal(Pose{.rotation = rotation}).rotation;
        if (std::memcmp(&turned, &local, sizeof(Quat)) != 0) bone.setLocalRotation(turned);
    }
    bent = bone.localPose().rotation;
}

bool TwoBoneIk::Bend::holds(const Object& bone) const {
    return bent && bone.localPose().rotation == *bent;
}

void TwoBoneIk::Bend::undo(const Ref<Object>& bone) {
    if (bone && bone->localPose().rotation == bent) bone->setLocalRotation(animated);
    bent.reset();
}

void TwoBoneIk::onAttach() {
    engine().animation().chains_.add(*this);
}

void TwoBoneIk::onDetach() {
    upperBend_.undo(upper);
    lowerBend_.undo(lower);
}

// Poses have no shear, so in the world a bone is rigid however its parents are scaled: the triangle is solved there.
void TwoBoneIk::update() {
    if (!upper || !lower || !tip || !target || !(weight > 0)) return onDetach();
    const Chain chain = lying();
    // A chain that lies as its last turn left it has had its turn. The solution of a chain that has reached its target
    // is a rounding error, and turned in again frame after frame it would creep the bones along.
    if (std::memcmp(&chain, &turned_, sizeof(Chain)) == 0 && weight == turnedWeight_ && lowerBend_.holds(*lower) &&
        upperBend_.holds(*upper))
        return;
    const std::optional<Turns> turns = turnsFor(chain);
    if (!turns) return;
    // The lower bone first, relative to the upper one as it still lies.
    lowerBend_.turn(*lower, glm::normalize(turns->lower * lower->rotation()), weight);
    upperBend_.turn(*upper, glm::normalize(turns->upper * upper->rotation()), weight);
    turned_ = lying();
    turnedWeight_ = weight;
}

TwoBoneIk::Chain TwoBoneIk::lying() const {
    return {upper->position(), lower->position(), tip->position(), target->position(),
            bendClockwise != mirrored(upper->pose()) ? 1.F : -1.F};
}

std::optional<TwoBoneIk::Turns> TwoBoneIk::turnsFor(const Chain& chain) {
    for (const Solution& solution : solved_) {
        if (std::memcmp(&solution.chain, &chain, sizeof(Chain)) == 0) return solution.turns;
    }
    const Vec2 first = chain.middle - chain.root, second = chain.tip - chain.middle, reach = chain.target - chain.root;
    const float a = length(first), b = length(second), c = length(reach);
    if (a < shortest || b < shortest || c < shortest) return std::nullopt;

    const float firstAngle = angleOf(reach) + chain.side * corner(a, c, b);
    const float secondAngle = firstAngle - chain.side * (180 - corner(a, b, c));
    const Turns turns{rotationOf(firstAngle - angleOf(first)),
                      rotationOf(secondAngle - firstAngle - angleOf(second) + angleOf(first))};
    solved_[lastSolved_ ^= 1] = {chain, turns};
    return turns;
}

}  // namespace kb

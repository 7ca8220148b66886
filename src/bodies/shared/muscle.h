#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace kb {

class Body;
struct Clock;

/// A muscle that turns the body on its own object.
class Muscle : public Component {
public:
    float forc = 0;  ///< Its rate: the share of the gap to its goal that it closes in a second.

    static void describe(Type<Muscle>& type);

protected:
    Body& body();
    /// For `fetchForHook`: what `pullToward` and `boneAngle(bone)` read.
    void fetchForPull(int stage, const Ref<Object>& bone) const;
    /// One frame's or one step's turn toward an angle.
    void pullToward(float degrees);
    /// The angle of a bone in the world. Most bones keep still from one step to the next, so it is worked out again
    /// only once the bone has turned.
    float boneAngle(const Object& bone);

private:
    static constexpr float unknown = std::numeric_limits<float>::quiet_NaN();

    Ref<Body> body_;
    const Clock* clock_ = nullptr;  ///< The engine's, kept at hand: every muscle reads it every step.
    Quat boneRotation_{unknown, unknown, unknown, unknown};  ///< Of the bone when its angle was last worked out.
    float boneAngle_ = unknown;
};

}  // namespace kb

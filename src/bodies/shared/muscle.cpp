/*
 * Turns a body a little at a time toward an angle. The body and the engine's clock are looked up
 * on first use and then kept, as is the angle last read from a bone.
 */
#include "bodies/shared/muscle.h"

#include <cstring>

#include "bodies/shared/easing.h"
#include "platform/scene/type.h"

namespace kb {

void Muscle::describe(Type<Muscle>& type) {
    type.field("forc", &Muscle::forc);
}

Body& Muscle::body() {
    if (!body_) body_ = get<Body>();
    return *body_;
}

void Muscle::fetchForPull(int stage, const Ref<Object>& bone) const {
    if (stage == 0) {
        body_.prefetch();
        bone.prefetch();
        return;
    }
    if (const Body* body = body_.get()) body->fetchForTurning();
    if (const Object* object = bone.get()) object->fetchPose();
}

void Muscle::pullToward(float degrees) {
    if (!clock_) clock_ = &clock();
    easeToward(body(), degrees, forc, clock_->delta);
}

float Muscle::boneAngle(const Object& bone) {
    const Quat& rotation = bone.rotation();
    // Bit for bit, since the sign of a zero can carry into the angle.
    if (std::memcmp(&rotation, &boneRotation_, sizeof(Quat)) != 0) {
        // The stored rotation starts as NaNs, which match no real rotation, so a first call works
        // the angle out.
        boneRotation_ = rotation;
        boneAngle_ = angleOf(rotation);
    }
    return boneAngle_;
}

}  // namespace kb

#include "bodies/shared/muscle.h"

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

void Muscle::pullToward(float degrees) {
    easeToward(body(), degrees, forc, clock().delta);
}

}  // namespace kb

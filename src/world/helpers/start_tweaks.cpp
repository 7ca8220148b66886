/*
 * Makes one-time changes to an object in onStart: a random turn, or the removal of its sprite
 * renderer.
 */
#include "world/helpers/start_tweaks.h"

#include "platform/graphics/renderer.h"
#include "platform/scene/type.h"

namespace kb {

void randomrota::describe(Type<randomrota>& type) {
    type.field("scal", &randomrota::scal);
}

void randomrota::onStart() {
    // Multiplied onto the present rotation, so the random turn adds to it.
    object().setLocalRotation(object().localPose().rotation * rotationOf(random().turn()));
    if (scal) object().setLocalScale(Vec3(1));
}

void enabsp::onStart() {
    if (const Ref<SpriteRenderer> renderer = get<SpriteRenderer>()) renderer->remove();
}

}  // namespace kb

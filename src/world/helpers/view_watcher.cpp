/*
 * Checks each frame whether a box around the object overlaps the camera's view, and raises an
 * event only when the answer changes.
 */
#include "world/helpers/view_watcher.h"

#include "platform/graphics/camera.h"
#include "platform/scene/type.h"

namespace kb {

void ViewWatcher::describe(Type<ViewWatcher>& type) {
    type.field("reach", &ViewWatcher::reach).field("entered", &ViewWatcher::entered).field("left", &ViewWatcher::left);
}

void ViewWatcher::onFrame() {
    const bool isNear = camera().view().overlaps({position() - reach, position() + reach});
    // The exchange stores the new state and returns the old one. near_ starts false, so an object
    // that begins far away raises nothing until it has come near.
    if (std::exchange(near_, isNear) != isNear) (isNear ? entered : left).raise();
}

}  // namespace kb

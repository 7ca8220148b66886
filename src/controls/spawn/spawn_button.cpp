#include "controls/spawn/spawn_button.h"

#include "bodies/shared/world_holders.h"
#include "platform/graphics/camera.h"
#include "platform/ui/ui.h"

namespace kb {

Object& SpawnButton::world() const {
    return *find("world");
}

Vec2 SpawnButton::spawnPoint() const {
    return camera().pointer();
}

Ref<Object> SpawnButton::create(const Template& source) const {
    return spawn(source, spawnPoint(), 0, &world());
}

void SpawnButton::createFacing(const Template& source) const {
    const auto made = create(source);
    const float scale = made->localScale().x;
    made->setScaleX(facesRight() ? std::abs(scale) : -scale);
}

void SpawnButton::onDragBegin(const Pointer&) {
    setDragging(true);
}

void SpawnButton::onDragEnd(const Pointer& pointer) {
    setDragging(false);
    if (!pointer.cancelled) onDropped();
}

void SpawnButton::onDisable() {
    // A second finger can change the tab in the middle of a drag.
    if (dragging_) setDragging(false);
}

void SpawnButton::setDragging(bool dragging) {
    dragging_ = dragging;
    // There is no world when the scene ends in the middle of a drag.
    if (const auto holder = find("world")) holder->get<destroytrach>()->drag = dragging;
}

}  // namespace kb

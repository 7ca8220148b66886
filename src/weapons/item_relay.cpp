/*
 * Passes the action button on to a held item's marker. `press()` stores the marker in `pressed_`
 * for `release()`, while `hold()` looks it up afresh and so follows a change of item.
 */
#include "weapons/item_relay.h"

#include "bodies/shared/creature.h"
#include "bodies/shared/object_marker.h"
#include "platform/scene/type.h"

namespace kb {

void ItemRelay::describe(Type<ItemRelay>& type) {
    type.method("press", &ItemRelay::press).method("hold", &ItemRelay::hold).method("release", &ItemRelay::release);
    type.method("notePress", &ItemRelay::notePress);
}

void ItemRelay::press() {
    notePress();
    if (pressed_) pressed_->One();
}

void ItemRelay::hold() {
    if (const auto marker = heldMarker()) marker->Running();
}

void ItemRelay::release() {
    // Clearing `pressed_` makes a second release do nothing.
    if (const auto marker = std::exchange(pressed_, nullptr)) marker->Ofe();
}

Ref<OBJECTS> ItemRelay::heldMarker() const {
    const Ref<Object> item = get<Creature>()->wapp;
    return item && item->get<WorksInHand>() ? item->get<OBJECTS>() : nullptr;
}

}  // namespace kb

/*
 * Lets a dinosaur's hand pick up and drop items with one call. The held item is a new object, made
 * from the found one, which is then destroyed; letting go destroys the held one too.
 */
#include "bodies/dinosaur/dinosaur_hand.h"

#include "bodies/shared/object_marker.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {

void aligrabw::describe(Type<aligrabw>& type) {
    type.base<Hand>().field("_aline", &aligrabw::_aline).field("ik", &aligrabw::ik);
    type.field("grabpos", &aligrabw::grabpos).method("hand", &aligrabw::hand);
}

void aligrabw::hand() {
    if (fix) {
        _aline->wapp = nullptr;
        // Clears `fix` as well, so the next call finds the hand empty.
        std::exchange(fix, nullptr)->object().destroy();
    } else if (const Ref<Object> found = freeItemInReach()) {
        take(*found);
    }
}

void aligrabw::take(Object& found) {
    constexpr float growth = 3;
    // Needs the found object and its parent, so it comes before the destruction below.
    const Ref<Object> item = hold(Ref<Object>(&found), *_aline, found.parent());
    item->setLocalScale(item->localScale() * growth);
    if (const Ref<OBJECTS> marker = item->get<OBJECTS>()) marker->Rot = false;
    found.destroy();

    if (!isKnife(*item)) return;
    Pose reach = ik->localPose();
    // Replaces the position alone; the rotation and the rest of the pose stay.
    reach.position = {grabpos, 0};
    ik->setLocalPose(reach);
    log().info("{}", reach.position);
}

}  // namespace kb

/*
 * Clears away what was spawned in the world, and names the fields of its other holders for the
 * engine.
 */
#include "bodies/shared/world_holders.h"

#include "platform/scene/scene.h"
#include "platform/scene/type.h"

namespace kb {

void destroytrach::describe(Type<destroytrach>& type) {
    type.field("drag", &destroytrach::drag);
    type.method("delt", &destroytrach::delt).method("deltyrach", &destroytrach::deltyrach);
}

void destroytrach::delt() {
    for (const auto& child : object().children()) {
        // Children that are switched off stay.
        if (child->active()) child->destroy();
    }
    // Debris is found by its tag through the scene, so it need not be a child of this object.
    deltyrach();
}

void destroytrach::deltyrach() {
    for (const Ref<Object>& debris : scene().tagged("trash")) debris->destroy();
}

void worledvars::describe(Type<worledvars>& type) {
    type.field("wapeans", &worledvars::wapeans).field("sowrd", &worledvars::sowrd);
}

void ADMOBMANAGER::describe(Type<ADMOBMANAGER>& type) {
    type.field("ads", &ADMOBMANAGER::ads).field("dftime", &ADMOBMANAGER::dftime);
}

}  // namespace kb

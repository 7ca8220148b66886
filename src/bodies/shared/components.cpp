/*
 * Enters the shared body components in a registry, each under a string that matches its class
 * name. The bases `Creature` and `Hand` are not entered here, though `grab` builds on `Hand`.
 */
#include "bodies/shared/components.h"

#include "bodies/shared/creature.h"
#include "bodies/shared/hand.h"
#include "bodies/shared/object_marker.h"
#include "bodies/shared/self_collision.h"
#include "bodies/shared/world_holders.h"
#include "platform/scene/registry.h"

namespace kb {

void addSharedBodyComponents(Registry& registry) {
    registry.add<OBJECTS>("OBJECTS").add<IGNORCOLEDER>("IGNORCOLEDER").add<POITI>("POITI");
    registry.add<destroytrach>("destroytrach").add<worledvars>("worledvars").add<ADMOBMANAGER>("ADMOBMANAGER");
    registry.add<grab>("grab").add<ikicontoler>("ikicontoler");
}

}  // namespace kb

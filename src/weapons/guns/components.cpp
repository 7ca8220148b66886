/*
 * Registers the gun components, from the firearms and ray guns to the bow and its arrow, each
 * under a name spelled like its class, in the one registry passed in.
 */
#include "weapons/guns/components.h"

#include "platform/scene/registry.h"
#include "weapons/guns/bow.h"
#include "weapons/guns/firearms.h"
#include "weapons/guns/ray_guns.h"
#include "weapons/guns/tracer.h"

namespace kb {

void addGunComponents(Registry& registry) {
    registry.add<WEPANSMANGER>("WEPANSMANGER").add<newmodwapen>("newmodwapen").add<wapeansDes>("wapeansDes");
    registry.add<lasergunmanger>("lasergunmanger").add<begwepanes>("begwepanes").add<liserwepans>("liserwepans");
    registry.add<ARROWMANGER>("ARROWMANGER").add<ARROW>("ARROW");
    registry.add<LASERMANGER>("LASERMANGER");
}

}  // namespace kb

/*
 * Registers the launcher components under strings that match their class names; "bazokbulit" is
 * entered by name alone, through `addInert()`, with no type given.
 */
#include "weapons/launchers/components.h"

#include "platform/scene/registry.h"
#include "weapons/launchers/heavy_gun.h"
#include "weapons/launchers/launchers.h"

namespace kb {

void addLauncherComponents(Registry& registry) {
    registry.add<bazokamanger>("bazokamanger").add<bazokabolit>("bazokabolit").addInert({"bazokbulit"});
    registry.add<BIGwap>("BIGwap").add<bmng>("bmng");
    registry.add<shotgunscript>("shotgunscript")
        .add<boomeffectmanger>("boomeffectmanger")
        .add<INCIDEBOOM>("INCIDEBOOM");
}

}  // namespace kb

/*
 * Adds the component types of the powers to the registry, each under a string that matches its
 * class name.
 */
#include "powers/components.h"

#include "platform/scene/registry.h"
#include "powers/beams.h"
#include "powers/lightning.h"
#include "powers/magic_beam.h"
#include "powers/power_buttons.h"
#include "powers/power_trigger.h"
#include "powers/projectiles.h"
#include "powers/punches.h"
#include "powers/suit.h"
#include "powers/summons.h"
#include "powers/throwers.h"

namespace kb {

// The strings are separate from the C++ names, so renaming a class leaves its registered name as
// it was until the string is changed too.
void addPowerComponents(Registry& registry) {
    registry.add<powermanger>("powermanger").add<PowerRelay>("PowerRelay").add<PowerTrigger>("PowerTrigger");

    // BeamPower is not added because it is abstract and no object can carry it alone. Its fields
    // and methods reach superpowwr and litningpower through the base call in their describe
    // functions.
    registry.add<superpowwr>("superpowwr").add<litningpower>("litningpower").add<GODZELLALISER>("GODZELLALISER");
    registry.add<litninscript>("litninscript").add<litningmanger>("litningmanger");
    registry.add<PhysicalMagicBeam2D>("PhysicalMagicBeam2D");

    registry.add<onepansh>("onepansh").add<newpounsh>("newpounsh").add<gojopower>("gojopower");

    registry.add<BOLTOPER>("BOLTOPER").add<icepowr>("icepowr").add<builttrans>("builttrans");
    registry.add<newprojectailpower>("newprojectailpower");
    registry.add<gojobulit>("gojobulit").add<PowerBulet>("PowerBulet").add<nijapower>("nijapower");
    registry.add<colliderhitpower>("colliderhitpower").add<RACING>("RACING");

    registry.add<RASINGENPOWER>("RASINGENPOWER").add<treepower>("treepower").add<darihlkhab>("darihlkhab");
    registry.add<TCHIDORY>("TCHIDORY").add<animeeffectcontroler>("animeeffectcontroler").add<parmanger>("parmanger");
}

}  // namespace kb

/*
 * Enters the machine components in the registry, each under a string equal to its class name, so a
 * renamed class needs its string considered too.
 */
#include "world/machines/components.h"

#include "platform/scene/registry.h"
#include "world/machines/actuators.h"
#include "world/machines/grabber.h"
#include "world/machines/switched_machines.h"
#include "world/machines/vehicles.h"

namespace kb {

void addMachineComponents(Registry& registry) {
    registry.add<tankmanger>("tankmanger").add<Carsmangercontroler>("Carsmangercontroler").add<carspart>("carspart");
    registry.add<MechaManger>("MechaManger").add<oneMAchePress>("oneMAchePress");
    registry.add<LINMIS31D>("LINMIS31D").add<linmecha>("linmecha");
    registry.add<SliderJoint2DController>("SliderJoint2DController").add<limetscontroler>("limetscontroler");
    // The last two read the `MACKANICACTIVATER` on their own object, so they depend on the first.
    registry.add<MACKANICACTIVATER>("MACKANICACTIVATER").add<rockets>("rockets").add<flamanger>("flamanger");
    registry.add<GrabbingSensor>("GrabbingSensor").add<HingeJointTarget>("HingeJointTarget");
    // A name alone, with no type behind it.
    registry.addInert({"mechahands"});
}

}  // namespace kb

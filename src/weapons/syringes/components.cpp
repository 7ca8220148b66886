/*
 * Registers the syringe components under their class names, and adds two further names as inert,
 * with no type given for them.
 */
#include "weapons/syringes/components.h"

#include "platform/scene/registry.h"
#include "weapons/syringes/syringes.h"

namespace kb {

void addSyringeComponents(Registry& registry) {
    registry.add<INJECTNEW>("INJECTNEW").add<INJectormanger>("INJectormanger").add<injectors>("injectors");
    registry.addInert({"hellinject", "cracckinject"});
}

}  // namespace kb

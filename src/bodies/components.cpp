/*
 * Registers the components of the bodies by passing one registry to each group's own function,
 * from the shared ones to the dinosaurs. A new component in an existing group needs no change
 * here, but a new group needs its own call.
 */
#include "bodies/components.h"

#include "bodies/alien/components.h"
#include "bodies/dinosaur/components.h"
#include "bodies/human/components.h"
#include "bodies/monsters/components.h"
#include "bodies/muscles/components.h"
#include "bodies/ragdoll/components.h"
#include "bodies/shared/components.h"
#include "bodies/takeover/components.h"

namespace kb {

void addBodyComponents(Registry& registry) {
    addSharedBodyComponents(registry);
    addAlienComponents(registry);
    addTakeoverComponents(registry);
    addMuscleComponents(registry);
    addMonsterComponents(registry);
    addRagdollComponents(registry);
    addHumanComponents(registry);
    addDinosaurComponents(registry);
}

}  // namespace kb

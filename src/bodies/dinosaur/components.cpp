/*
 * Registers the dinosaur's component types by name. The names are string literals, so renaming a
 * class leaves them as they were, and both have to be changed together.
 */
#include "bodies/dinosaur/components.h"

#include "bodies/dinosaur/dinosaur.h"
#include "bodies/dinosaur/dinosaur_gait.h"
#include "bodies/dinosaur/dinosaur_hand.h"
#include "bodies/dinosaur/dinosaur_limb.h"
#include "bodies/dinosaur/dinosaur_part.h"
#include "platform/scene/registry.h"

namespace kb {

void addDinosaurComponents(Registry& registry) {
    registry.add<dainomanger>("dainomanger").add<BODYMANGER>("BODYMANGER").add<aligrabw>("aligrabw");
    registry.add<danoani>("danoani").add<fliphingjoints>("fliphingjoints").add<DAINOEFFECRS>("DAINOEFFECRS");
}

}  // namespace kb

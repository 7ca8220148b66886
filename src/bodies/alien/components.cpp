/*
 * Registers the alien's component types, each under a string equal to its class name; the string
 * does not follow a renamed class.
 */
#include "bodies/alien/components.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_muscle.h"
#include "bodies/alien/alien_part.h"
#include "bodies/alien/flying_pieces.h"
#include "platform/scene/registry.h"

namespace kb {

void addAlienComponents(Registry& registry) {
    registry.add<Aline>("Aline").add<AlineParts>("AlineParts").add<BONANIM>("BONANIM");
    registry.add<ExplosionForce>("ExplosionForce");
}

}  // namespace kb

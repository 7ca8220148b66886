/*
 * Makes the beam components known to the registry, each under a name of its own.
 */
#include "weapons/beams/components.h"

#include "platform/scene/registry.h"
#include "weapons/beams/preset_gun.h"
#include "weapons/beams/push_beams.h"
#include "weapons/beams/striking_beams.h"
#include "weapons/beams/wavy_beam.h"

namespace kb {

void addBeamComponents(Registry& registry) {
    // The names are separate strings, so renaming a class does not change what it is registered
    // as. Whatever looks a component up by name depends on them.
    registry.add<Weapon2D>("Weapon2D").add<Gun2D>("Gun2D").add<alinewapens>("alinewapens").add<laserwap>("laserwap");
    registry.add<ContinuousLaser2D>("ContinuousLaser2D").add<lasermangemntlami>("lasermangemntlami");
    registry.add<LaserPushContinuous_NoLine>("LaserPushContinuous_NoLine").addInert({"LaserPush"});
}

}  // namespace kb

/*
 * Enters the rope components in the registry. `StrungRope` and `HangingRope` are only bases and
 * are not entered themselves.
 */
#include "world/ropes/components.h"

#include "platform/scene/registry.h"
#include "world/ropes/ropes.h"
#include "world/ropes/tether.h"

namespace kb {

void addRopeComponents(Registry& registry) {
    registry.add<RopeSimulator>("RopeSimulator").add<Rope>("Rope").add<RopeBridge>("RopeBridge");
    registry.add<LaserJointConnector>("LaserJointConnector");
}

}  // namespace kb

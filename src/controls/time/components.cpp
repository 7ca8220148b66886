/*
 * Adds the components that set and show the pace of time to a registry.
 */
#include "controls/time/components.h"

#include "controls/time/time_controls.h"
#include "platform/scene/registry.h"

namespace kb {

void addTimeComponents(Registry& registry) {
    registry.add<SLOWMOTION>("SLOWMOTION").add<lowmotiongames>("lowmotiongames").add<PaceGauge>("PaceGauge");
}

}  // namespace kb

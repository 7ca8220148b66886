/*
 * Adds the exhibits, the tour between them and the event source `Cues` to a registry.
 */
#include "controls/workshop/components.h"

#include "controls/workshop/cues.h"
#include "controls/workshop/exhibit.h"
#include "platform/scene/registry.h"

namespace kb {

void addWorkshopComponents(Registry& registry) {
    registry.add<Exhibit>("Exhibit");
    registry.add<Tour>("Tour").add<Cues>("Cues");
}

}  // namespace kb

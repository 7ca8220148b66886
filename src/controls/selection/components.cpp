/*
 * Adds the components that pick objects and hold the selection to a registry, each under a string
 * spelled exactly like its class.
 */
#include "controls/selection/components.h"

#include "controls/selection/selectors.h"
#include "controls/selection/shared_state.h"
#include "platform/scene/registry.h"

namespace kb {

void addSelectionComponents(Registry& registry) {
    registry.add<selictbutosn>("selictbutosn");
    registry.add<SelectGameobjict>("SelectGameobjict");
    registry.add<pupboutons>("pupboutons");
    registry.add<inpuGUI>("inpuGUI");
    registry.add<statickvars>("statickvars");
}

}  // namespace kb

/*
 * Gathers the components of the control folders behind one call, which hands the same registry to
 * each folder's own function in turn.
 */
#include "controls/components.h"

#include "controls/camera/components.h"
#include "controls/drag/components.h"
#include "controls/interface/components.h"
#include "controls/joints/components.h"
#include "controls/joysticks/components.h"
#include "controls/popup/components.h"
#include "controls/selection/components.h"
#include "controls/spawn/components.h"
#include "controls/time/components.h"
#include "controls/workshop/components.h"

namespace kb {

// Keeps no hold of the registry. A folder whose function is not called here adds nothing through
// this entry point.
void addControlComponents(Registry& registry) {
    addCameraComponents(registry);
    addDragComponents(registry);
    addInterfaceComponents(registry);
    addJointToolComponents(registry);
    addJoystickComponents(registry);
    addPopupComponents(registry);
    addSelectionComponents(registry);
    addSpawnComponents(registry);
    addTimeComponents(registry);
    addWorkshopComponents(registry);
}

}  // namespace kb

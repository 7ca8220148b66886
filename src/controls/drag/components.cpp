/*
 * Registers the controllers that drag bodies, in chained calls on one registry.
 */
#include "controls/drag/components.h"

#include "controls/drag/direct_drag.h"
#include "controls/drag/simple_drags.h"
#include "controls/drag/smooth_drag.h"
#include "controls/drag/touch_controller.h"
#include "platform/scene/registry.h"

namespace kb {

void addDragComponents(Registry& registry) {
    // DragController is left out, being only the base whose fields they share.
    registry.add<Selicttargit>("Selicttargit").add<MouseJoint2D>("MouseJoint2D").add<DragTarget>("DragTarget");
    registry.add<DragTargetofic>("DragTargetofic").add<touchCam>("touchCam").add<touchj>("touchj");
}

}  // namespace kb

/*
 * Makes the camera components known to a registry, each under a name equal to its type's.
 */
#include "controls/camera/components.h"

#include "controls/camera/camera_controller.h"
#include "controls/camera/followers.h"
#include "controls/camera/shakers.h"
#include "platform/scene/registry.h"

namespace kb {

void addCameraComponents(Registry& registry) {
    registry.add<cameracontroler>("cameracontroler");
    // Distinct from the lower-case cameraflow below, so the case of both names matters.
    registry.add<CAMERAFLOW>("CAMERAFLOW");
    registry.add<cameraflow>("cameraflow");
    registry.add<cameramover>("cameramover");
    registry.add<shakeff>("shakeff");
    registry.add<TIATENSHAEK>("TIATENSHAEK");
}

}  // namespace kb

#include "controls/drag/components.h"

#include "controls/drag/touch_controller.h"
#include "platform/scene/registry.h"

namespace kb {

void addDragComponents(Registry& registry) {
    registry.add<Selicttargit>("Selicttargit");
}

}  // namespace kb

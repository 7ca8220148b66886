#include "app/components.h"

#include "app/scenes/loading_screen.h"
#include "app/scenes/switchers.h"
#include "platform/scene/registry.h"

namespace kb {

void addAppComponents(Registry& registry) {
    registry.add<sacensmangment>("sacensmangment").add<vedioads>("vedioads").add<Reset>("Reset");
    registry.add<LoadingScreen>("LoadingScreen").add<STARMAP>("STARMAP").add<loadinganimation>("loadinganimation");
}

}  // namespace kb

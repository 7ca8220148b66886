/*
 * Registers the small helper components under their class names, which are the same strings as the
 * types.
 */
#include "world/helpers/components.h"

#include "platform/scene/registry.h"
#include "world/helpers/fitted_collider.h"
#include "world/helpers/parent_watcher.h"
#include "world/helpers/start_tweaks.h"
#include "world/helpers/view_watcher.h"

namespace kb {

void addWorldHelperComponents(Registry& registry) {
    registry.add<DynamicPolygonCollider>("DynamicPolygonCollider").add<randomrota>("randomrota").add<enabsp>("enabsp");
    registry.add<ViewWatcher>("ViewWatcher").add<testshelder>("testshelder");
}

}  // namespace kb

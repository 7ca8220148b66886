/*
 * Registers the breakable props, walls and welded parts under their class names, and adds two
 * further names as inert, with no type given.
 */
#include "world/breakables/components.h"

#include "platform/scene/registry.h"
#include "world/breakables/breakables.h"
#include "world/breakables/welded_parts.h"

namespace kb {

void addBreakableComponents(Registry& registry) {
    registry.add<DestObjict>("DestObjict").add<EXPWAL>("EXPWAL").add<wall>("wall").add<postionforc>("postionforc");
    registry.add<carmanger>("carmanger").add<Vbons>("Vbons");
    registry.addInert({"wallsmanger", "NewBehaviourScript"});
}

}  // namespace kb

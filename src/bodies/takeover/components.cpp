/*
 * Registers the takeover components under their names. The shared bases, such as `Takeover` and
 * `ColorSpreader`, are not registered themselves; their fields arrive through the `type.base`
 * calls of the classes built on them.
 */
#include "bodies/takeover/components.h"

#include "bodies/takeover/color_spreaders.h"
#include "bodies/takeover/electric_shock.h"
#include "bodies/takeover/repeating_painters.h"
#include "bodies/takeover/takeover.h"
#include "bodies/takeover/wound_testers.h"
#include "bodies/takeover/writable_sprite.h"
#include "platform/scene/registry.h"

namespace kb {

void addTakeoverComponents(Registry& registry) {
    registry.add<addinject>("addinject").add<ignoet>("ignoet").add<asidscript>("asidscript");
    registry.add<lightelxtrsty>("lightelxtrsty").add<Electrode>("Electrode");
    registry.add<HOQANMANGER>("HOQANMANGER").add<IGNEFIRE>("IGNEFIRE");
    registry.add<autohell>("autohell").add<NEWREDBON>("NEWREDBON");
    registry.add<CircleOnClick>("CircleOnClick").add<ANTHERSPRIT>("ANTHERSPRIT").add<EDITSPRIT>("EDITSPRIT");
    // Only a name is given here, with no class behind it.
    registry.addInert({"NERADRADOL"});
}

}  // namespace kb

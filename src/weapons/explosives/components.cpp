#include "weapons/explosives/components.h"

#include "platform/scene/registry.h"
#include "weapons/explosives/bombs.h"

namespace kb {

void addExplosiveComponents(Registry& registry) {
    registry.add<explomanger>("explomanger").add<boground>("boground").add<Bomb2D>("Bomb2D").add<tokyobom>("tokyobom");
}

}  // namespace kb

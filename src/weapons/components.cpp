#include "weapons/components.h"

#include "platform/scene/registry.h"

namespace kb {

void addWeaponComponents([[maybe_unused]] Registry& registry) {}

}  // namespace kb

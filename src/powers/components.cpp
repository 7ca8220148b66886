#include "powers/components.h"

#include "platform/scene/registry.h"

namespace kb {

void addPowerComponents([[maybe_unused]] Registry& registry) {}

}  // namespace kb

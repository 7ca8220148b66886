#include "world/components.h"

#include "platform/scene/registry.h"

namespace kb {

void addWorldComponents([[maybe_unused]] Registry& registry) {}

}  // namespace kb

#include "effects/components.h"

#include "platform/scene/registry.h"

namespace kb {

void addEffectComponents([[maybe_unused]] Registry& registry) {}

}  // namespace kb

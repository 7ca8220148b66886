#include "controls/components.h"

#include "platform/scene/registry.h"

namespace kb {

void addControlComponents([[maybe_unused]] Registry& registry) {}

}  // namespace kb

#include "app/components.h"

#include "platform/scene/registry.h"

namespace kb {

void addAppComponents([[maybe_unused]] Registry& registry) {}

}  // namespace kb

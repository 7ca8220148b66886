#include "bodies/components.h"

#include "platform/scene/registry.h"

namespace kb {

void addBodyComponents([[maybe_unused]] Registry& registry) {}

}  // namespace kb

#include "skins/components.h"

#include "platform/scene/registry.h"

namespace kb {

void addSkinComponents([[maybe_unused]] Registry& registry) {}

}  // namespace kb

/*
 * Declares the call that enters the shared body components in a registry.
 */
#pragma once

namespace kb {

class Registry;

void addSharedBodyComponents(Registry& registry);

}  // namespace kb

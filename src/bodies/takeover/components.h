/*
 * Declares the call that enters the takeover components in a registry.
 */
#pragma once

namespace kb {

class Registry;

void addTakeoverComponents(Registry& registry);

}  // namespace kb

/*
 * Declares the call that enters the machine components in a registry.
 */
#pragma once

namespace kb {

class Registry;

void addMachineComponents(Registry& registry);

}  // namespace kb

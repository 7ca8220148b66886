/*
 * Declares the one call that registers the interface components with a registry.
 */
#pragma once

namespace kb {

class Registry;

void addInterfaceComponents(Registry& registry);

}  // namespace kb

/*
 * Declares the call that adds the explosive components to a registry.
 */
#pragma once

namespace kb {

class Registry;

void addExplosiveComponents(Registry& registry);

}  // namespace kb

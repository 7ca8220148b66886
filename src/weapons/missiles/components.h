/*
 * Declares the function that enters the missile components in a registry.
 */
#pragma once

namespace kb {

class Registry;

void addMissileComponents(Registry& registry);

}  // namespace kb

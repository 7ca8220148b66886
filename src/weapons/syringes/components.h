/*
 * Declares the function that adds the syringe components to a registry.
 */
#pragma once

namespace kb {

class Registry;

void addSyringeComponents(Registry& registry);

}  // namespace kb

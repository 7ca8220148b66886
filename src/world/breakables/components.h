/*
 * Declares the function that adds the breakable components to a registry.
 */
#pragma once

namespace kb {

class Registry;

void addBreakableComponents(Registry& registry);

}  // namespace kb

/*
 * Declares the one call that adds the selection components to a registry.
 */
#pragma once

namespace kb {

class Registry;

void addSelectionComponents(Registry& registry);

}  // namespace kb

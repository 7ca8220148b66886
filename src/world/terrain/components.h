/*
 * Declares the one call that adds the terrain components to a registry.
 */
#pragma once

namespace kb {

class Registry;

void addTerrainComponents(Registry& registry);

}  // namespace kb

/*
 * Declares the one call that adds the workshop components to a registry.
 */
#pragma once

namespace kb {

class Registry;

void addWorkshopComponents(Registry& registry);

}  // namespace kb

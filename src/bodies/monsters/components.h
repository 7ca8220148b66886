/*
 * Declares the one call that adds the monster components to a registry.
 */
#pragma once

namespace kb {

class Registry;

void addMonsterComponents(Registry& registry);

}  // namespace kb

/*
 * Declares the function that adds the world helpers to a registry.
 */
#pragma once

namespace kb {

class Registry;

void addWorldHelperComponents(Registry& registry);

}  // namespace kb

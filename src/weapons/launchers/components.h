/*
 * Declares the function that enters the launcher components in a registry.
 */
#pragma once

namespace kb {

class Registry;

void addLauncherComponents(Registry& registry);

}  // namespace kb

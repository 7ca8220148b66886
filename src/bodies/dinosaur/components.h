/*
 * Declares the function that adds the dinosaur's components to a registry.
 */
#pragma once

namespace kb {

class Registry;

void addDinosaurComponents(Registry& registry);

}  // namespace kb
